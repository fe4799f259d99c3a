#pragma once
// Test binaries that include this run in an empty folder, so the default content root ("content")
// finds nothing unless a test sets its own, and the bundled content (whose SDK settings name the
// game's prefabs) never leaks into them. Paths to the sources come from TW_SOURCE_DIR.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

namespace QuenloSDK::Module::Core::Testing {

class HermeticContent final : public ::testing::Environment {
public:
    void SetUp() override {
        _root = std::filesystem::temp_directory_path() / ("sdk-empty-content-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_root);
        _previous = std::filesystem::current_path();
        std::filesystem::current_path(_root);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::current_path(_previous, ignored);
        std::filesystem::remove_all(_root, ignored);
    }

private:
    std::filesystem::path _root;
    std::filesystem::path _previous;
};

inline ::testing::Environment* const HermeticContentEnvironment =
    ::testing::AddGlobalTestEnvironment(new HermeticContent());

}  // namespace QuenloSDK::Module::Core::Testing
