#pragma once
// A fresh content folder per test, set as the content root.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/assets_test_types.h"
#include "engine/assets/content_exception.h"
#include "engine/core/debug.h"
#include "engine/storage/test_temp_dir.h"

namespace AssetsTest {

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        Engine::AssetDatabase::SetContentRoot(_dir.path());
        Engine::Debug::ClearCaptured();
    }
    void Write(const std::string& file, const std::string& text) {
        Engine::Testing::WriteFile(_dir / file, text);
    }
    std::string Read(const std::string& file) { return Engine::Testing::ReadFile(_dir / file); }
    const std::string& Root() const { return _dir.path(); }

    // The message of the ContentException that f throws ("" when none).
    template <class F>
    static std::string ErrorOf(F f) {
        try {
            f();
        } catch (const Engine::ContentException& e) {
            return e.what();
        }
        return "";
    }

private:
    Engine::Testing::TempDir _dir;
};

}  // namespace AssetsTest
