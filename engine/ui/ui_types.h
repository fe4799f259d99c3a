#pragma once
// Registration of the UI layer's types (rect transforms, graphics, canvas groups, layout groups and
// their records and enumerations), so that content can name them from the start. Call once before loading.
namespace Engine {

void RegisterUITypes();

}  // namespace Engine
