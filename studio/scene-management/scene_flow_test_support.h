/*
 * Builds world graph managers whose progress is kept in model properties, and settings that list
 * those managers, so a test can drive a start-up and read back both the stored progress and the
 * order of module calls. A Progress comes first; MakeManager wires its properties into a named
 * manager, and MakeSettings takes the finished managers. Recording managers all write to the
 * single list behind gModuleTrace, so the calls of several managers appear in one common order.
 */
#pragma once
// Test helpers for the start-up and the world graph managers: managers that record their module
// calls, progress values backed by model properties, and settings made in code.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "studio/mvvm/property_members.h"
#include "studio/mvvm/property_reference.h"
#include "studio/mvvm/value_provider.h"
#include "studio/scene-management/scene_management_test_support.h"
#include "studio/scene-management/scene_manager.h"
#include "studio/scene-management/world_graph_manager.h"
#include "studio/scene-management/world_graph_project_settings.h"

namespace SceneManagementTest {

namespace MVVM = ::Tarnwick::MVVM::Runtime;

// Not owned: a test points it at its own vector and has to reset it before that vector dies, since
// later module calls would still append to it. Null turns recording off.
inline std::vector<std::string>* gModuleTrace = nullptr;

// A manager that records each module call as "<name>.<call>" before doing its work.
class RecordingManager final : public SM::WorldGraphManager {
    ENGINE_TYPE_PLAIN(RecordingManager, SM::WorldGraphManager, "Tests.RecordingManager", "Tests")

public:
    void Init() override {
        Note("Init");
        SM::WorldGraphManager::Init();
    }
    // Paths are joined by commas in the order given: {"a", "b"} on a manager named M is noted as
    // "M.Before[a,b]", an empty list as "M.Before[]".
    void BeforeStartScenesLoad(const std::vector<std::string>& paths) override {
        std::string text;
        for (const auto& p : paths) text += (text.empty() ? "" : ",") + p;
        Note("Before[" + text + "]");
        SM::WorldGraphManager::BeforeStartScenesLoad(paths);
    }
    void AfterAllStartScenesLoaded() override {
        Note("After");
        SM::WorldGraphManager::AfterAllStartScenesLoaded();
    }
    void Destruct() override { Note("Destruct"); }

private:
    // The name is read at each call, so a manager needs its name before its first module call;
    // MakeManager sets it.
    void Note(const std::string& call) {
        if (gModuleTrace) gModuleTrace->push_back(name() + "." + call);
    }
};

// The three progress values on model properties, as the game stores them.
struct Progress {
    Ref<MVVM::Members::StringProperty> nextGuid =
        ::Engine::ConfigAsset::CreateInstance<MVVM::Members::StringProperty>();
    Ref<MVVM::Members::IntProperty> completed =
        ::Engine::ConfigAsset::CreateInstance<MVVM::Members::IntProperty>();
    Ref<MVVM::Members::IntProperty> current =
        ::Engine::ConfigAsset::CreateInstance<MVVM::Members::IntProperty>();

    // Each call makes new providers around the same three property objects, so managers made from
    // one Progress share their progress, and a test sees it through the fields.
    SM::WorldGraphManager::References References() const {
        SM::WorldGraphManager::References r;
        r.NextLevelGUID = MVVM::ValueProvider<std::optional<std::string>>(
            std::make_shared<MVVM::Property<std::optional<std::string>>>(nextGuid));
        r.CompletedLevelsCount = MVVM::ValueProvider<int>(std::make_shared<MVVM::Property<int>>(completed));
        r.CurrentLevelNumber = MVVM::ValueProvider<int>(std::make_shared<MVVM::Property<int>>(current));
        return r;
    }
};

// M lets a test ask for a RecordingManager. Init is not called here.
template <class M = SM::WorldGraphManager>
Ref<M> MakeManager(const std::string& name, const Ref<SM::WorldGraph>& graph, const Progress& progress,
                   bool loadFromSave = true) {
    auto m = ::Engine::ConfigAsset::CreateInstance<M>();
    m->set_name(name);
    m->set_WorldGraph(graph);
    m->set_LoadFromSave(loadFromSave);
    m->set_References(progress.References());
    return m;
}

inline Ref<SM::WorldGraphProjectSettings> MakeSettings(std::vector<Ref<SM::WorldGraphManager>> managers,
                                                       const Ref<SM::WorldGraph>& initGraph = {}) {
    auto settings = ::Engine::ConfigAsset::CreateInstance<SM::WorldGraphProjectSettings>();
    settings->set_ExecuteInitSequence(true);
    settings->set_InitGraph(initGraph);
    settings->SetManagers(true, std::move(managers));
    return settings;
}

}  // namespace SceneManagementTest
