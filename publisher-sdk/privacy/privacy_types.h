#pragma once
// Registration of every type the privacy and tracking-permission modules describe. Call once before loading.
namespace QuenloSDK::Module::PrivacyPolicy {

void RegisterTypes();

}  // namespace QuenloSDK::Module::PrivacyPolicy
