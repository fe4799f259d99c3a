#pragma once
// Test helpers: models and members made at run time, and a journal of notifications.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/config_asset.h"
#include "engine/core/debug.h"
#include "studio/mvvm/data_model.h"
#include "studio/mvvm/mvvm_types.h"

namespace MVVMTest {

using Tarnwick::MVVM::Runtime::DataModel;
using Tarnwick::MVVM::Runtime::DataModelMember;

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tarnwick::MVVM::Runtime::MVVMTypes::Register();
        Engine::Debug::ClearCaptured();
        model = Engine::ConfigAsset::CreateInstance<DataModel>();
        model->set_name("TestModel");
    }

    // A member of the model with the given GUID text (as its user-defined id).
    template <class M>
    Engine::Ref<M> Add(const std::string& guid, bool saves = false) {
        Engine::Ref<M> m = Engine::ConfigAsset::CreateInstance<M>();
        m->set_name(guid);
        m->GUIDFieldValue().SetUserDefinedID(guid);
        if constexpr (requires { m->set_SaveStateFlag(true); }) m->set_SaveStateFlag(saves);
        model->AddMember(m);
        return m;
    }

    static std::vector<std::string> Errors() {
        return Engine::Debug::CapturedMessages(Engine::LogType::Error);
    }

    Engine::Ref<DataModel> model;
    std::vector<std::string> journal;
};

}  // namespace MVVMTest
