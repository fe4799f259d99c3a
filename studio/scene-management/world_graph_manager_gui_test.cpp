// The world graph debug overlay: its log lines and its buttons and status lines.
#include "studio/scene-management/world_graph_manager_gui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/immediate_gui.h"
#include "studio/scene-management/scene_flow_test_support.h"

namespace SceneManagementTest {
namespace {

using ::testing::ElementsAre;
using WGM = SM::WorldGraphManager;
using Gui = ::Engine::GUI;
using GuiControl = ::Engine::GUIControl;

// Each test runs a two-level chain, A then B, through one manager named Main. The overlay's log
// lines and controls are then compared with text built by the helpers below.
class WorldGraphGuiTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ::Engine::SceneManager::LoadScene("scenes/Boot");
        env = Handle("levels/Env", "Env");
        a = Handle("levels/L1", "A");
        b = Handle("levels/L2", "B");
        // Only A has an environment, so the environment lines of the overlay are filled while A is
        // loaded.
        a->set_Environment(env);
        manager = MakeManager("Main", Chain({a, b}), progress);
        auto go = ::Engine::GameObject::Create("world_graph_gui");
        ::Engine::Object::DontDestroyOnLoad(go);
        gui = go->AddComponent<SM::Debug::WorldGraphManagerGUI>();
    }
    // Start is separate from SetUp so that a test can change the overlay first, as the disabled
    // test does. Eight frames bring both the environment and A to the loaded state.
    void Start() {
        MakeSettings({manager});
        SM::SceneManager::Init();
        Frame(8);
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (const auto& c : Gui::Controls()) out.push_back(c.text);
        return out;
    }
    static std::string Line(const std::string& text) { return "<b><color=yellow>Main</color></b>: " + text; }
    // Gives the form in which a handle appears in a log line: its name, then its type name in
    // brackets.
    static std::string H(const std::string& name) {
        return name + " (Tarnwick.SceneManagement.Runtime.SceneHandle)";
    }

    Progress progress;
    Ref<SM::SceneHandle> env, a, b;
    Ref<WGM> manager;
    Ref<SM::Debug::WorldGraphManagerGUI> gui;
};

TEST_F(WorldGraphGuiTest, LogsEveryLevelFlowEventWhileEnabled) {
    Start();
    // A superset match leaves the order of the lines, and other log lines, unchecked.
    EXPECT_THAT(Logs(), ::testing::IsSupersetOf({
                            Line("Before environment loaded. Handle " + H("Env")),
                            Line("After environment loaded. Handle " + H("Env") + ", scene Env"),
                            Line("Before level loaded. Handle " + H("A")),
                            Line("After level loaded. Handle " + H("A") + ", scene L1"),
                        }));
    ::Engine::Debug::ClearCaptured();
    // Both calls run without a frame between them, so the reload has not yet unloaded L1 and the
    // completion events still carry that scene.
    WGM::TryReloadLevel();
    WGM::TryCompleteLevel();
    auto logs = Logs();
    EXPECT_THAT(logs, ::testing::Contains(Line("Before level reload. Handle " + H("A") + ", scene L1")));
    EXPECT_THAT(logs, ::testing::Contains(Line("Before level completed. Handle " + H("A") + ", scene L1")));
    EXPECT_THAT(logs, ::testing::Contains(Line("After level completed. Handle " + H("A") + ", scene L1")));
    for (const auto& e : ::Engine::Debug::Captured()) EXPECT_TRUE(e.stackTrace.empty());
}

TEST_F(WorldGraphGuiTest, DisabledItNeitherLogsNorDraws) {
    // Disabled before start-up, so the component is already silent when the first load events are
    // raised.
    gui->set_enabled(false);
    Start();
    for (const auto& line : Logs()) EXPECT_EQ(line.find("<color=yellow>"), std::string::npos) << line;
    EXPECT_TRUE(Gui::Controls().empty());
}

TEST_F(WorldGraphGuiTest, OverlayStacksButtonsAndStatusLines) {
    Start();
    EXPECT_THAT(Texts(), ElementsAre("Load next", "Reload", "Complete", "Loaded level scene: L1",
                                     "Loaded level handle: A", "Loaded environment scene: Env",
                                     "Loaded environment handle: Env", "Current graph manager: Main"));
    // Eight controls at a step of 110 from 160 put the last one at 160 + 7 * 110 = 930.
    float y = 160.0f;
    for (const auto& c : Gui::Controls()) {
        EXPECT_FLOAT_EQ(c.rect.y, y) << c.text;
        EXPECT_FLOAT_EQ(c.rect.x, 50.0f);
        EXPECT_FLOAT_EQ(c.rect.width, 800.0f);
        EXPECT_EQ(c.fontSize, 36);
        y += 110.0f;
    }
    Gui::ClickGuiButton("Complete");
    // The frame after a click lets the overlay draw again and act on it.
    Frame();
    EXPECT_EQ(progress.completed->Value(), 1);
    Gui::ClickGuiButton("Load next");
    Frame();
    while (!WGM::Level().Loading()) Frame();
    auto texts = Texts();  // drawn at the end of the frame the load began in
    EXPECT_EQ(texts[3], "Loaded level scene: ") << "no scene while the level loads";
    EXPECT_EQ(texts[4], "Loaded level handle: B") << "the handle already names the new level";
    Frame(8);
    EXPECT_EQ(WGM::Level().SceneOrDefault().path(), "levels/L2");
    EXPECT_EQ(Texts()[3], "Loaded level scene: L2");
}

}  // namespace
}  // namespace SceneManagementTest
