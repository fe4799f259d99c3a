/*
 * Supplies modules and services whose hooks write short text entries to one shared journal, so a
 * test can compare the order of calls across objects. The module template does the recording, and
 * the concrete classes add a module type and a type record of their own. Services work the same
 * way, but their outcome is reported only when the test calls Report.
 */
#pragma once
// Test modules and services for the SDK core's tests: each records what happens to it in one journal.
#include <string>
#include <vector>

#include "engine/core/waits.h"
#include "publisher-sdk/core/abstract_module_installer.h"
#include "publisher-sdk/core/iinitializable.h"

namespace QuenloSDK::Module::Core::Testing {

// An inline function has one static for the whole program, so files that include this header share
// the vector. Entries outlive the test that wrote them; the reference returned lets a test clear
// it first.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A module whose start takes `frames` frames.
template <ModuleType M>
class TestModule : public AbstractModuleInstaller {
public:
    explicit TestModule(int frames = 1) : _frames(frames) {}
    ModuleType Module() const override { return M; }
    ::Engine::Routine Initialize() override {
        Journal().push_back("start " + ::Engine::Enum::ToString(M));
        ::Engine::WaitForFrames wait{_frames};
        // The wait is a local of the coroutine, so it lives in the coroutine frame and survives
        // the suspension.
        co_await wait;
        // Set before the end entry is written, so whoever sees that entry also finds the module
        // initialized.
        set_IsInitialized(true);
        Journal().push_back("end " + ::Engine::Enum::ToString(M));
    }
    void PostInitialize() override { Journal().push_back("post " + ::Engine::Enum::ToString(M)); }

protected:
    void InstallModule() override { Journal().push_back("install " + ::Engine::Enum::ToString(M)); }

private:
    int _frames;
};

class PrivacyModule final : public TestModule<ModuleType::PrivacyPolicy> {
    // The record names AbstractModuleInstaller as base, passing over TestModule, which has no
    // record itself.
    ENGINE_RECORD_POLY(PrivacyModule, AbstractModuleInstaller, "Tests.Sdk.PrivacyModule", "Tests")
    using TestModule::TestModule;
};
class AnalyticsModule final : public TestModule<ModuleType::Analytics> {
    ENGINE_RECORD_POLY(AnalyticsModule, AbstractModuleInstaller, "Tests.Sdk.AnalyticsModule", "Tests")
    using TestModule::TestModule;
};
class RemoteConfigModule final : public TestModule<ModuleType::RemoteConfig> {
    ENGINE_RECORD_POLY(RemoteConfigModule, AbstractModuleInstaller, "Tests.Sdk.RemoteConfigModule", "Tests")
    using TestModule::TestModule;
};
class AdvertisingModule final : public TestModule<ModuleType::Advertising> {
    ENGINE_RECORD_POLY(AdvertisingModule, AbstractModuleInstaller, "Tests.Sdk.AdvertisingModule", "Tests")
    using TestModule::TestModule;
};
// A module that declines to install.
class DecliningModule final : public TestModule<ModuleType::Att> {
    ENGINE_RECORD_POLY(DecliningModule, AbstractModuleInstaller, "Tests.Sdk.DecliningModule", "Tests")

protected:
    // The recording hooks are still inherited, so a journal entry for Att shows that the module
    // was run despite its refusal.
    bool IsModuleNeedToBeInstalled() const override { return false; }
};
// The types have no fields to describe, so the bodies are empty. They are inline because this
// header may be included by several source files.
inline void PrivacyModule::Describe(::Engine::TypeBuilder<PrivacyModule>&) {}
inline void AnalyticsModule::Describe(::Engine::TypeBuilder<AnalyticsModule>&) {}
inline void RemoteConfigModule::Describe(::Engine::TypeBuilder<RemoteConfigModule>&) {}
inline void AdvertisingModule::Describe(::Engine::TypeBuilder<AdvertisingModule>&) {}
inline void DecliningModule::Describe(::Engine::TypeBuilder<DecliningModule>&) {}

// A service that reports when told to.
class TestService : public AbstractInitializable {
public:
    explicit TestService(int priority = 0) : _priority(priority) {}
    int Priority() const override { return _priority; }
    void Initialize(bool isTrackingEnabled) override {
        AbstractInitializable::Initialize(isTrackingEnabled);
        // Written once the base call has returned, so anything the base does, including a throw,
        // comes before this entry.
        Journal().push_back("init " + GetType()->Name() + (isTrackingEnabled ? " tracked" : ""));
    }
    // Lets the test choose both the moment and the status, so it can finish services in an order
    // unlike the one they were started in.
    void Report(InitializationStatus status) { InvokeOnServiceInitialized(status); }

private:
    int _priority;
};
// The three services differ only in run-time type, which keeps their init entries apart.
class AlphaService final : public TestService {
    ENGINE_RECORD_POLY(AlphaService, AbstractInitializable, "Tests.Sdk.AlphaService", "Tests")
    using TestService::TestService;
};
class BetaService final : public TestService {
    ENGINE_RECORD_POLY(BetaService, AbstractInitializable, "Tests.Sdk.BetaService", "Tests")
    using TestService::TestService;
};
class GammaService final : public TestService {
    ENGINE_RECORD_POLY(GammaService, AbstractInitializable, "Tests.Sdk.GammaService", "Tests")
    using TestService::TestService;
};
inline void AlphaService::Describe(::Engine::TypeBuilder<AlphaService>&) {}
inline void BetaService::Describe(::Engine::TypeBuilder<BetaService>&) {}
inline void GammaService::Describe(::Engine::TypeBuilder<GammaService>&) {}

}  // namespace QuenloSDK::Module::Core::Testing
