#pragma once
// Registration of the tweening library's types (engines, runners, tween assets, modules, aggregators,
// records, interfaces and enumerations) and the closed generic forms content names, so that content
// can name them from the start. Call once before loading.
namespace Tarnwick::Tweening::Runtime {

void RegisterTypes();

}  // namespace Tarnwick::Tweening::Runtime
