/*
 * Loads settings from JSON files in a temporary directory and runs the first start-up step on the
 * result. This covers what the fixture-built lists elsewhere skip: finding types by name,
 * resolving asset references and keeping nulls. ContentSubSystem reports its Init through a
 * global, because the loader creates the objects and the test cannot hand them a log.
 */
#include "studio/core/sub_systems_project_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/project_settings_loader.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/text/format.h"
#include "engine/storage/test_temp_dir.h"
#include "studio/core/sub_systems_initializer.h"
#include "studio/core/sub_systems_messages.h"
#include "studio/core/sub_systems_startup.h"

namespace Tarnwick::Common::Runtime {
namespace {

// Null means that nothing is recorded; a test points it at its own vector for the length of one
// call.
std::vector<std::string>* gInits = nullptr;

class ContentSubSystem final : public SubSystem {
    ENGINE_TYPE(ContentSubSystem, SubSystem, "Tests.ContentSubSystem", "Tests")

public:
    void Init() override {
        if (gInits) gInits->push_back(_label);
    }
    void Destory() override {}

private:
    std::string _label;
};

// The field name is the JSON key, so "_label" in the asset files below has to match it.
void ContentSubSystem::Describe(::Engine::TypeBuilder<ContentSubSystem>& t) {
    t.Field("_label", &ContentSubSystem::_label).SerializeField();
}

TEST(SubSystemsProjectSettingsTest, AnEmptyListLoadsAndStartsNothing) {
    // Comes before loading, so that the "$type" names in the files are known to the type system.
    RegisterStartup();
    ::Engine::Testing::TempDir dir;
    ::Engine::Testing::WriteFile(dir / "project-settings.json", R"({"assets": ["settings/SubSystems"]})");
    ::Engine::Testing::WriteFile(
        dir / "settings/SubSystems.asset.json",
        R"({"$type": "Tarnwick.Common.Runtime.SubSystemsProjectSettings", "_subSystems": []})");
    ::Engine::ProjectSettingsLoader::LoadAll(dir.path());
    auto settings = SubSystemsProjectSettings::Get();
    ASSERT_NE(settings, nullptr);
    // An empty list is a loaded asset all the same: Get returns it, and start-up finds nothing to
    // do.
    EXPECT_TRUE(settings->SubSystems().empty());
    EXPECT_NO_THROW(SubSystemsInitializer::InitializeSubsystems());
}

// Designer data: the list keeps its order and its null entry, and start-up stops there.
TEST(SubSystemsProjectSettingsTest, ListedSubSystemsLoadInOrderWithTheirNullEntries) {
    RegisterStartup();
    (void)::Engine::TypeOf<ContentSubSystem>();
    ::Engine::Testing::TempDir dir;
    ::Engine::Testing::WriteFile(dir / "project-settings.json", R"({"assets": ["settings/SubSystems"]})");
    ::Engine::Testing::WriteFile(dir / "subsystems/Audio.asset.json",
                                 R"({"$type": "Tests.ContentSubSystem", "_label": "audio"})");
    ::Engine::Testing::WriteFile(dir / "subsystems/Save.asset.json",
                                 R"({"$type": "Tests.ContentSubSystem", "_label": "save"})");
    ::Engine::Testing::WriteFile(dir / "settings/SubSystems.asset.json", R"({
        "$type": "Tarnwick.Common.Runtime.SubSystemsProjectSettings",
        "_subSystems": [{"asset": "subsystems/Save"}, {"asset": "subsystems/Audio"}, null, {"asset": "subsystems/Save"}]
    })");
    ::Engine::ProjectSettingsLoader::LoadAll(dir.path());
    auto settings = SubSystemsProjectSettings::Get();
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->SubSystems().size(), 4u);
    // Two references to the same asset give one object, not two copies.
    EXPECT_EQ(settings->SubSystems()[0], settings->SubSystems()[3]);

    std::vector<std::string> inits;
    gInits = &inits;
    try {
        SubSystemsInitializer::InitializeSubsystems();
        ADD_FAILURE() << "no exception";
    } catch (const ::Engine::Exception& e) {
        EXPECT_EQ(e.Message(), ::Engine::Format(SubSystemsText::NullEntry, 2));
    }
    // Cleared before inits goes out of scope, or a later Init would write through a dangling
    // pointer.
    gInits = nullptr;
    // "save" appears once although it is listed twice, because the null at index 2 stops the loop
    // before index 3.
    EXPECT_EQ(inits, (std::vector<std::string>{"save", "audio"}));
}

}  // namespace
}  // namespace Tarnwick::Common::Runtime
