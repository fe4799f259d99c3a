#pragma once
// Registration of every type the analytics folder describes. Call once before loading.
namespace QuenloSDK::Module::Analytics {

void RegisterTypes();

}  // namespace QuenloSDK::Module::Analytics
