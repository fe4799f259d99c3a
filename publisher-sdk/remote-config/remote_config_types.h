#pragma once
// Registration of every type the remote configuration module describes. Call once before loading.
namespace QuenloSDK::Module::RemoteConfig {

void RegisterTypes();

}  // namespace QuenloSDK::Module::RemoteConfig
