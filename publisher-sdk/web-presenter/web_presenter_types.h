#pragma once
// Registration of every type the web presenter module describes. Call once before loading.
namespace QuenloSDK::Module::WebPresenter {

void RegisterTypes();

}  // namespace QuenloSDK::Module::WebPresenter
