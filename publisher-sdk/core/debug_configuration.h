#pragma once
// The SDK debug module's configuration hook, run before the first scene loads. It has nothing to
// configure in this build.
namespace QuenloSDK::Module::Debug {

struct DebugConfiguration {
    static constexpr const char* RunOnLoadName = "QuenloSDK.DebugConfiguration.Configure";
    static void Configure() {}
    // Adds Configure to the engine's before-first-scene start-up step.
    static void RegisterRunOnLoad();
};

}  // namespace QuenloSDK::Module::Debug
