/*
 * Lets tests drive the watchdog code without a real monitor: RecordingPlatform notes control calls
 * as text and exposes its events, and AnrCheckerFixture installs a factory that gives such
 * recorders to AnrChecker. SetUp registers the types, sets the folders, writes the SDK log
 * settings and installs the factory; Restart does the same again after resetting the engine's
 * statics.
 */
#pragma once
// Test helpers: a recording platform watchdog and a fixture that boots the SDK's content and logging.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/test_temp_dir.h"
#include "publisher-sdk/anr-checker/anr_checker.h"
#include "publisher-sdk/anr-checker/anr_checker_data.h"
#include "publisher-sdk/anr-checker/anr_checker_types.h"
#include "publisher-sdk/core/sdk_core_types.h"

namespace QuenloSDK::Module::AnrChecker::Testing {

class RecordingPlatform final : public IAnrCheckerPlatform {
public:
    explicit RecordingPlatform(AnrCheckerPlatformArguments arguments = {}) : arguments(arguments) {}
    // The two event getters add nothing to calls, so subscribing does not disturb the lists that
    // tests compare.
    JsonEventSink& OnPossibleAnrDetected() override { return possible; }
    JsonEventSink& OnFalseAnrDetected() override { return falseAnr; }
    void StartChecking() override { calls.push_back("start"); }
    void StopChecking() override { calls.push_back("stop"); }
    void GenerateTestAnr() override { calls.push_back("generateTestAnr"); }
    // Reads cachedTrace at each call, so a test may set it after the checker is built.
    bool WasAnrInPreviousSession(std::string& stackTrace) override {
        calls.push_back("getCashedStackTrace");
        stackTrace = cachedTrace;
        return !stackTrace.empty();
    }
    void SetStackTraceMaxLinesNumber(int number) override {
        calls.push_back("setStackTraceMaxLinesNumber " + std::to_string(number));
    }
    void SetLogAllThreads(bool b) override {
        calls.push_back(std::string("setLogAllThreads ") + (b ? "true" : "false"));
    }

    AnrCheckerPlatformArguments arguments;
    std::string cachedTrace;
    std::vector<std::string> calls;
    // Public so that a test can raise it directly, as in platforms[0]->possible(json); the
    // handlers then run on the calling thread.
    JsonEvent possible;
    JsonEvent falseAnr;
};

// Content and data in temporary folders, SDK logging at the info level, platforms made as recorders.
class AnrCheckerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ::QuenloSDK::Module::Core::RegisterTypes();
        // This is the watchdog module's own function; both registrations must come before an asset
        // is loaded.
        RegisterTypes();
        ::Engine::AssetDatabase::SetContentRoot(_content.path());
        ::Engine::DataDirectory::Set(_data.path());
        ::Engine::Debug::ClearCaptured();
        // A test that wants another level overwrites this file, as the initializer's table does
        // after each Restart.
        WriteSdkSettings("Info");
        // The fixture keeps a second reference to each recorder, so its calls can still be read
        // after the checker is gone. The lambda captures the fixture and must not be used after
        // it.
        AnrChecker::SetPlatformFactory([this](const AnrCheckerPlatformArguments& a) {
            auto platform = std::make_shared<RecordingPlatform>(a);
            platforms.push_back(platform);
            return platform;
        });
    }
    void TearDown() override { ::Engine::DataDirectory::Set(""); }
    // A fresh process state for the next case of a table.
    void Restart() {
        ::Engine::Statics::ResetAll();
        // Makes platforms[0] and the size speak of the new case alone. The folders are not
        // emptied: an asset file stays until it is overwritten.
        platforms.clear();
        SetUp();
    }
    void WriteSdkSettings(const std::string& releaseLogLevel) {
        ::Engine::Testing::WriteFile(_content.path() + "/resources/QuenloSDKSettings.asset.json",
                                     R"({"$type": "QuenloSDK.Module.Core.Settings",
                                         "_loggingSettings": {"_releaseBuildLogLevel": ")" +
                                         releaseLogLevel + R"("}})");
    }
    // The members are raw JSON placed after the $type entry, so the comma is added only when there
    // are some.
    void WriteAnrSettings(const std::string& members) {
        ::Engine::Testing::WriteFile(_content.path() + "/resources/AnrCheckerSettings.asset.json",
                                     R"({"$type": "QuenloSDK.Module.AnrChecker.AnrCheckerSettings")" +
                                         (members.empty() ? "" : ", " + members) + "}");
    }
    static std::vector<std::string> Logs(::Engine::LogType type) {
        return ::Engine::Debug::CapturedMessages(type);
    }

    ::Engine::Testing::TempDir _content;
    ::Engine::Testing::TempDir _data;
    std::vector<std::shared_ptr<RecordingPlatform>> platforms;
};

}  // namespace QuenloSDK::Module::AnrChecker::Testing
