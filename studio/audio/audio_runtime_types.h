#pragma once
// Registration of the audio types of the studio library (audio events and their data, cancellers,
// the audio manager and its channel switches, and the generics they close), so that content can
// name them from the start. Call once before loading.
namespace Tarnwick::Core::Runtime::Audio {

void RegisterTypes();

}  // namespace Tarnwick::Core::Runtime::Audio
