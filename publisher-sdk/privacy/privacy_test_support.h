/*
 * Lets tests walk through the privacy flow step by step and check the order of calls from the
 * journal. The fake manager's answers come from two flags given to its constructor, and its
 * coroutines suspend as a real platform would. An open form stays open until the test calls
 * CloseForm, which clears the flag that ShowInitialConsentForm is waiting on.
 */
#pragma once
// Test doubles for the privacy module's tests: a scripted consent manager and a recording web
// presenter, both writing what happens to them into the core test journal.
#include <string>
#include <vector>

#include "engine/core/waits.h"
#include "publisher-sdk/core/sdk_test_modules.h"
#include "publisher-sdk/core/web_presenter.h"
#include "publisher-sdk/privacy/iconsent_manager.h"

namespace QuenloSDK::Module::PrivacyPolicy::Testing {

using ::QuenloSDK::Module::Core::Testing::Journal;

class FakeConsentManager final : public IConsentManager {
public:
    // mutableConsent: the consent platform applies; required: the initial form is due.
    FakeConsentManager(bool mutableConsent, bool required) : _mutable(mutableConsent), _required(required) {}

    ::Engine::EventSink<>& OnConsentStatusUpdate() override { return _statusUpdate; }
    ::Engine::EventSink<>& OnConsentFormShowed() override { return _showed; }
    ::Engine::EventSink<>& OnConsentFormClosed() override { return _closed; }
    std::string PluginVersion() const override { return "test"; }
    bool IsUserConsentRequired() const override { return _required; }
    bool IsUserConsentMutable() const override { return _mutable; }
    bool IsConsentFormAvailable() const override { return _formLoaded; }
    ::Engine::Routine Initialize() override {
        // Written before the frame wait, so the entry marks the start of the call, not its end.
        Journal().push_back("consent init");
        ::Engine::NextFrame frame;
        co_await frame;
    }
    ::Engine::Routine LoadConsentForm() override {
        Journal().push_back("consent load");
        ::Engine::NextFrame frame;
        co_await frame;
        // Set only once the frame wait is over; until then IsConsentFormAvailable reports false
        // although the load has begun.
        _formLoaded = true;
    }
    ::Engine::Routine ShowInitialConsentForm() override {
        Journal().push_back("consent initial form");
        // The journal entry is written even when no form is due, but no event fires and the caller
        // goes on without a wait.
        if (!_required) co_return;
        // Set before the event: if a listener calls CloseForm from it, the flag is false again and
        // the wait below has nothing to wait for.
        _formOpen = true;
        _showed();
        ::Engine::WaitWhile open{[this] { return _formOpen; }};
        co_await open;
    }
    void TryShowUpdateConsentForm() override { Journal().push_back("consent update form"); }
    void ResetConsentStatus() override { Journal().push_back("consent reset"); }

    bool IsFormOpen() const { return _formOpen; }
    // The user closes the open form.
    void CloseForm() {
        // Both flags change before the events, so listeners already see a closed form and consent
        // no longer required. A later ShowInitialConsentForm then returns without opening
        // anything.
        _formOpen = false;
        _required = false;
        _closed();
        _statusUpdate();
    }
    // Changes the manager's answer in mid-flow. Passing false ends a ShowGdpr wait that lacked
    // only the TCF acceptance.
    void SetMutable(bool value) { _mutable = value; }

private:
    bool _mutable;
    bool _required;
    bool _formLoaded = false;
    bool _formOpen = false;
    ::Engine::Event<> _statusUpdate;
    ::Engine::Event<> _showed;
    ::Engine::Event<> _closed;
};

class RecordingWebPresenter final : public ::QuenloSDK::Module::Core::IWebPresenter {
public:
    void Show(std::string_view url) override { Journal().push_back("web " + std::string(url)); }
};

}  // namespace QuenloSDK::Module::PrivacyPolicy::Testing
