#pragma once
// A save system over a fresh data directory, with two saves ("score", "wallet"), and a way to start
// the next run over the same files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/storage/file_system.h"
#include "engine/storage/test_temp_dir.h"
#include "studio/mvvm/mvvm_types.h"
#include "studio/saving/save_system.h"
#include "studio/saving/saving_test_support.h"

namespace SavingTest {

using Engine::FileSystem;
using Engine::LogType;

class SaveSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tarnwick::MVVM::Runtime::MVVMTypes::Register();
        Engine::Application::set_persistentDataPath(dir.path());
        root = dir.path() + "/saves/";
        NewRun();
    }

    // A fresh save system asset and saves, as the next launch would have them (not yet started).
    void NewRun() {
        system = Engine::ConfigAsset::CreateInstance<SaveSystem>();
        score = MakeSave<IntSave>("score");
        score->defaults = -1;
        wallet = MakeSave<WalletSave>("wallet");
        system->saves() = {score, wallet};
        Engine::Debug::ClearCaptured();
    }

    std::string File(const std::string& slot, const std::string& key) const {
        return root + slot + "/" + key + ".save";
    }
    static std::vector<std::string> Messages(LogType type) { return Engine::Debug::CapturedMessages(type); }

    Engine::Testing::TempDir dir;
    std::string root;
    Ref<SaveSystem> system;
    Ref<IntSave> score;
    Ref<WalletSave> wallet;
};

}  // namespace SavingTest
