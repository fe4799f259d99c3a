#pragma once
// Registration of every type the watchdog module describes. Call once before loading.
namespace QuenloSDK::Module::AnrChecker {

void RegisterTypes();

}  // namespace QuenloSDK::Module::AnrChecker
