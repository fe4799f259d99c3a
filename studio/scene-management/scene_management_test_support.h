#pragma once
// Test helpers: a build list of stand-in scenes (each scene one root object named after it),
// scene handles with "Entry" and "Exit" passages, graphs chained exit to entry, and frames.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/build_list.h"
#include "engine/core/config_asset.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/scenes/scene_manager.h"
#include "studio/scene-management/scene_handle.h"
#include "studio/scene-management/scene_management_types.h"
#include "studio/scene-management/world_graph.h"

namespace SceneManagementTest {

namespace SM = ::Tarnwick::SceneManagement::Runtime;
using ::Engine::Ref;

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        SM::RegisterTypes();
        ::Engine::Debug::ClearCaptured();
        ::Engine::BuildList::Set({"scenes/Boot", "scenes/Preload", "scenes/Menu", "levels/L1", "levels/L2",
                                  "levels/L3", "levels/Env"});
        ::Engine::SceneManager::SetObjectLoader([](const std::string& path, ::Engine::Scene target) {
            ::Engine::Lifecycle::ActivationBatch batch;
            ::Engine::GameObject::Create(path.substr(path.find('/') + 1) + "_root", target);
        });
    }

    // A handle of a build path, GUID given as its user-defined id, with "Entry" and "Exit" passages.
    static Ref<SM::SceneHandle> Handle(const std::string& path, const std::string& guid,
                                       bool hasReference = true) {
        auto h = ::Engine::ConfigAsset::CreateInstance<SM::SceneHandle>();
        h->set_name(guid);
        h->GUIDFieldValue().SetUserDefinedID(guid);
        h->SetBuild(path, hasReference);
        h->AddPassage(SM::SceneHandlePassage::CreateDefault(h));
        auto exit = ::Engine::ConfigAsset::CreateInstance<SM::SceneHandlePassage>();
        exit->set_name("Exit");
        exit->set_Handle(h);
        h->AddPassage(exit);
        return h;
    }
    static Ref<SM::SceneHandlePassage> Entry(const Ref<SM::SceneHandle>& h) { return h->Passages().at(0); }
    static Ref<SM::SceneHandlePassage> Exit(const Ref<SM::SceneHandle>& h) { return h->Passages().at(1); }
    // The connection from a's exit to b's entry.
    static SM::Connection Link(const Ref<SM::SceneHandle>& a, const Ref<SM::SceneHandle>& b) {
        return SM::Connection(Exit(a), Entry(b));
    }

    // A graph entered at the first handle; each node's only connection leads to the next, and the
    // last one to loopTo when given.
    static Ref<SM::WorldGraph> Chain(const std::vector<Ref<SM::SceneHandle>>& handles,
                                     const Ref<SM::SceneHandle>& loopTo = {}) {
        auto g = ::Engine::ConfigAsset::CreateInstance<SM::WorldGraph>();
        g->set_name("Graph");
        if (!handles.empty()) g->SetEntry(Entry(handles.front()));
        for (std::size_t i = 0; i < handles.size(); ++i) {
            std::vector<SM::Connection> c;
            if (i + 1 < handles.size())
                c.push_back(Link(handles[i], handles[i + 1]));
            else if (loopTo != nullptr)
                c.push_back(Link(handles[i], loopTo));
            g->AddNode(handles[i], c);
        }
        return g;
    }

    static void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) ::Engine::Step(1.0 / 60.0);
    }
    static std::vector<std::string> LoadedPaths() {
        std::vector<std::string> paths;
        for (int i = 0; i < ::Engine::SceneManager::sceneCount(); ++i)
            paths.push_back(::Engine::SceneManager::GetSceneAt(i).path());
        return paths;
    }
    static std::vector<std::string> Logs(::Engine::LogType type = ::Engine::LogType::Log) {
        return ::Engine::Debug::CapturedMessages(type);
    }
    static std::vector<std::string> Names(const std::vector<Ref<SM::SceneHandle>>& handles) {
        std::vector<std::string> names;
        for (const auto& h : handles) names.push_back(h != nullptr ? h->name() : "null");
        return names;
    }
    template <class G>
    static std::vector<std::string> Take(G&& generator, std::size_t most) {
        std::vector<std::string> names;
        for (const auto& h : generator) {
            if (names.size() == most) break;
            names.push_back(h != nullptr ? h->name() : "null");
        }
        return names;
    }
};

}  // namespace SceneManagementTest
