#pragma once
// Registration of every type the advertising folder describes. Call once before loading.
namespace QuenloSDK::Module::AdNetwork {

void RegisterTypes();

}  // namespace QuenloSDK::Module::AdNetwork
