#pragma once
// Registration of every type the SDK core describes, so that content can name them from the start.
// Call once before loading.
namespace QuenloSDK::Module::Core {

void RegisterTypes();

}  // namespace QuenloSDK::Module::Core
