/*
 * Gives a test control over when the panel initialises. SetUp prepares an inactive object with a
 * panel and its default layout, the test then adds providers and changes settings, and Start
 * activates everything together. Providers made by AddProvider write to one shared journal, so the
 * order of their enable and disable calls can be compared.
 */
#pragma once
// Test helpers: a scriptable provider and a panel on an inactive object that the test activates.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "studio/debug/content_provider.h"
#include "studio/debug/debug_panel.h"

namespace DebugTest {

namespace Dbg = Tarnwick::Core::Runtime::Debugging;

class ScriptedProvider : public Dbg::ContentProvider {
    ENGINE_TYPE_PLAIN(ScriptedProvider, Dbg::ContentProvider, "DebugTest.ScriptedProvider", "Tests")

public:
    std::string tabName = "Tab";
    int priority = 0;
    std::function<void(ScriptedProvider&)> populate;
    std::vector<std::string>* journal = nullptr;

    int GetTabPriority() const override { return priority; }
    std::string GetTabName() const override { return tabName; }
    void PopulateContent() override {
        // Calling an empty std::function throws, so a provider without a script simply adds no
        // content.
        if (populate) populate(*this);
    }
    using Dbg::ContentProvider::AddElement;

protected:
    void OnPanelEnabled() override { Note("enabled"); }
    void OnPanelDisabled() override { Note("disabled"); }

private:
    void Note(const char* what) {
        // The journal is optional, since a provider created outside the fixture has none. An entry
        // reads like "A enabled".
        if (journal) journal->push_back(tabName + " " + what);
    }
};

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Engine::Debug::SetStderrEnabled(false);
        object = ::Engine::GameObject::Create("debug_panel");
        // Deactivated before the panel is added, so that initialisation waits for Start.
        object->SetActive(false);
        panel = object->AddComponent<Dbg::DebugPanel>();
        Dbg::BuildDefaultLayout(panel->Document());
    }

    ::Engine::Ref<ScriptedProvider> AddProvider(const std::string& name, int priority) {
        auto p = object->AddComponent<ScriptedProvider>();
        p->tabName = name;
        p->priority = priority;
        p->journal = &journal;
        return p;
    }

    void Start() { object->SetActive(true); }
    static void Frame() { ::Engine::Step(1.0 / 60.0); }
    std::vector<std::string> TabNames() const {
        // These are element names, so provider "A" appears as "TabA".
        std::vector<std::string> names;
        for (auto* t : panel->Tabs()) names.push_back(t->name());
        return names;
    }

    ::Engine::Ref<::Engine::GameObject> object;
    ::Engine::Ref<Dbg::DebugPanel> panel;
    std::vector<std::string> journal;
};

}  // namespace DebugTest
