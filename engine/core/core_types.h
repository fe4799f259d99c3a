#pragma once
// Registration of the engine core's types, so that content and saves can name them from the start:
// the built-ins and the closed lists data uses, the math and date values, the scene-object and
// configuration-asset bases, and the core's enumerations and records. Call once before loading.
namespace Engine {

void RegisterCoreTypes();

}  // namespace Engine
