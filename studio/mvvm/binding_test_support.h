/*
 * Gives binding tests a content folder of their own and writes small JSON models into it, which
 * are then loaded through the asset database like any other content. SetUp registers the types and
 * points the database at the folder, so it has to run before a load; the write helpers come next,
 * then the load helpers. The content root and the captured log are global, and SetUp resets both
 * for each test.
 */
#pragma once
// Test helpers for the binding side: a fresh content folder per test with small model files, and a
// component member whose value is a Transform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/content_exception.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/storage/test_temp_dir.h"
#include "studio/mvvm/data_model.h"
#include "studio/mvvm/data_model_property.h"
#include "studio/mvvm/mvvm_types.h"

namespace BindingTest {

// A named, non-template subclass, so that a model file can give "BindingTest.TransformProperty" as
// a member's type.
class TransformProperty : public Tarnwick::MVVM::Runtime::DataModelProperty<Engine::Ref<Engine::Transform>> {
    ENGINE_TYPE_PLAIN(TransformProperty,
                      Tarnwick::MVVM::Runtime::DataModelProperty<Engine::Ref<Engine::Transform>>,
                      "BindingTest.TransformProperty", "Tests")
};

// One member of a model file: its file name, class and GUID, and extra JSON fields ("" for none).
struct MemberFile {
    std::string name;
    std::string type;
    std::string guid;
    // Pasted as raw JSON after a comma that WriteModel adds, so it must not begin with one;
    // "_value": 3 is a fitting form.
    std::string fields;
};

class ContentFixture : public ::testing::Test {
protected:
    // A derived fixture that overrides this must call it first, or its loads run without these
    // types and this content root.
    void SetUp() override {
        Tarnwick::MVVM::Runtime::MVVMTypes::Register();
        (void)Engine::TypeOf<TransformProperty>();
        Engine::AssetDatabase::SetContentRoot(_dir.path());
        Engine::Debug::ClearCaptured();
    }

    void Write(const std::string& file, const std::string& text) {
        Engine::Testing::WriteFile(_dir / file, text);
    }

    // models/<model>.asset.json and models/<model>/<member>.asset.json.
    void WriteModel(const std::string& model, const std::string& guid,
                    const std::vector<MemberFile>& members) {
        // Collects the links to the members while their files are written. For model Player with
        // member Hp, the list holds {"asset": "models/Player/Hp"}; asset paths leave out the
        // .asset.json ending.
        std::string list;
        for (const MemberFile& m : members) {
            if (!list.empty()) list += ", ";
            list += R"({"asset": "models/)" + model + "/" + m.name + R"("})";
            // Member and model point at each other: this file names the model in _model, and the
            // model file lists the member in _members. The texts are inserted without escaping, so
            // names and GUIDs must be valid inside JSON strings.
            Write(
                "models/" + model + "/" + m.name + ".asset.json",
                R"({"$type": ")" + m.type + R"(", "_guid": {"_guid": ")" + m.guid +
                    R"(", "_userDefinedId": "NO_ID", "_usingUserDefinedId": false}, "_model": {"asset": "models/)" +
                    model + R"("})" + (m.fields.empty() ? "" : ", " + m.fields) + "}");
        }
        // Written even when members is empty, which leaves _members as an empty array.
        Write("models/" + model + ".asset.json",
              R"({"$type": "Tarnwick.MVVM.Runtime.DataModel", "_guid": {"_guid": ")" + guid +
                  R"(", "_userDefinedId": "NO_ID", "_usingUserDefinedId": false}, "_members": [)" + list +
                  "]}");
    }
    Engine::Ref<Tarnwick::MVVM::Runtime::DataModel> LoadModel(const std::string& model) {
        return Engine::RefCast<Tarnwick::MVVM::Runtime::DataModel>(
            Engine::AssetDatabase::Load("models/" + model));
    }
    template <class M>
    Engine::Ref<M> LoadMember(const std::string& model, const std::string& member) {
        // The caller picks M to match the type written in the member's file, since the loaded
        // asset is cast to it.
        return Engine::RefCast<M>(Engine::AssetDatabase::Load("models/" + model + "/" + member));
    }
    Engine::Ref<Engine::GameObject> LoadPrefab(const std::string& path) {
        return Engine::RefCast<Engine::GameObject>(Engine::AssetDatabase::Load(path));
    }

    // Covers errors logged since SetUp cleared the capture, unless the test clears it again.
    static std::vector<std::string> Errors() {
        return Engine::Debug::CapturedMessages(Engine::LogType::Error);
    }

private:
    Engine::Testing::TempDir _dir;
};

}  // namespace BindingTest
