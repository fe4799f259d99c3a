#pragma once
// Registration of the pooling types (configs, pool objects, containers, the settings asset, pool
// elements), so that content can name them. Call once before loading; RegisterStartup calls it too.
namespace Tarnwick::Pooling::Runtime {

void RegisterTypes();

}  // namespace Tarnwick::Pooling::Runtime
