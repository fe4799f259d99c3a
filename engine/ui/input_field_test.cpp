/*
 * Drives input fields with simulated pointer, key and text input and checks what they hold and
 * report. The fixture builds one field with a text and a placeholder label and records what its
 * two events send in changes and ends; its helpers queue input and then step frames so that the
 * field gets to see it. The last test plays the same kind of input from a script through an
 * AppRunner instead. The selection belongs to the current event system and not to the fixture, so
 * it is cleared after each fixture test.
 */
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/app/app_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_test_support.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

void Frame() {
    Step(1.0 / 60.0);
}

// A field at the centre of a new overlay canvas: screen x 340..740, y 910..1010.
Ref<InputField> MakeField() {
    Ref<GameObject> g = GameObject::Create("field", Testing::MakeOverlayCanvas()->transform().Get());
    // Half of 400 by 100 on either side of the centre (540, 960) gives the rectangle above; the
    // tests tap that centre.
    g->AddComponent<RectTransform>()->set_sizeDelta({400, 100});
    g->AddComponent<Image>();
    return g->AddComponent<InputField>();
}

// A field with its text and placeholder, recording what it reports.
struct InputFieldTest : ::testing::Test {
    Ref<InputField> field;
    // One entry per callback, in call order, so the tests can check how often the field reports as
    // well as what.
    std::vector<std::string> changes, ends;

    void SetUp() override {
        field = MakeField();
        field->set_textComponent(Child(field->gameObject(), "text"));
        field->set_placeholder(Child(field->gameObject(), "placeholder"));
        field->onValueChanged().Add([this](std::string s) { changes.push_back(std::move(s)); });
        field->onEndEdit().Add([this](std::string s) { ends.push_back(std::move(s)); });
    }
    // Deselecting a focused field raises onEndEdit, whose listener writes to ends, so this has to
    // happen while the fixture's members still exist.
    void TearDown() override { EventSystem::current()->SetSelectedGameObject(nullptr); }

    static Ref<Text> Child(const Ref<GameObject>& parent, const std::string& name) {
        Ref<GameObject> g = GameObject::Create(name, parent->transform().Get());
        g->AddComponent<RectTransform>();
        Ref<Text> text = g->AddComponent<Text>();
        // Takes the label out of pointer hit testing, so a tap lands on the field's own object and
        // not on a label above it.
        text->set_raycastTarget(false);
        return text;
    }
    static void Tap(Vector2 at) {
        Input::PointerDown(at);
        Frame();
        Input::PointerUp(at);
        Frame();
    }
    static void Type(const std::string& text) {
        Input::TypeText(text);
        Frame();
    }
    // The second frame separates one press from the next, so repeated calls with the same key
    // count as separate presses.
    static void Press(KeyCode key) {
        Input::KeyPress(key);
        Frame();
        Frame();
    }
};

TEST_F(InputFieldTest, TakesTypedTextOnlyWhileFocused) {
    Type("early");
    EXPECT_EQ(field->text(), "") << "not focused yet";
    EXPECT_TRUE(field->placeholder()->enabled());

    Tap({540, 960});
    EXPECT_TRUE(field->isFocused());
    Type("h\xC3\xA9");
    // The tab between the words is the control character that goes; the letters around it arrive
    // together as one change.
    Type("llo\tthere");
    EXPECT_EQ(field->text(), "h\xC3\xA9llothere") << "control characters are dropped";
    EXPECT_EQ(field->textComponent()->text(), field->text());
    EXPECT_FALSE(field->placeholder()->enabled());

    Tap({100, 100});
    EXPECT_FALSE(field->isFocused()) << "a tap elsewhere takes the focus";
    Type("late");
    EXPECT_EQ(field->text(), "h\xC3\xA9llothere");
    // One entry per frame of typing, not per character, and none for the text typed without focus.
    EXPECT_EQ(changes, (std::vector<std::string>{"h\xC3\xA9", "h\xC3\xA9llothere"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"h\xC3\xA9llothere"}));

    // This tap hits the same point that focused the field before, so only the flag can make the
    // difference.
    field->set_interactable(false);
    Tap({540, 960});
    EXPECT_FALSE(field->isFocused()) << "a field that is not interactable takes no focus";
}

TEST_F(InputFieldTest, KeepsTheLimitInCodePointsAndBackspaceRemovesOne) {
    field->set_characterLimit(4);
    Tap({540, 960});
    // Seven code points meet a limit of four. The four that stay take 1 + 2 + 3 + 4 = 10 bytes, so
    // a limit counted in bytes would fail here.
    Type("a\xC3\xB1\xE2\x82\xAC\xF0\x9F\x98\x80xyz");  // a, n tilde, euro sign, emoji, xyz
    EXPECT_EQ(field->text(), "a\xC3\xB1\xE2\x82\xAC\xF0\x9F\x98\x80");
    Type("more");
    EXPECT_EQ(changes.size(), 1u) << "a full field ignores more text";
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "a\xC3\xB1\xE2\x82\xAC");
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "a\xC3\xB1");
    Press(KeyCode::Backspace);
    Press(KeyCode::Backspace);
    Press(KeyCode::Backspace);  // on an empty field: nothing
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(changes.back(), "");
    // One change from typing and four from the Backspaces that removed something; the fifth
    // Backspace reports nothing.
    EXPECT_EQ(changes.size(), 5u);

    // Without lifting the limit of 4 first, the six letters would already be cut when they are
    // set.
    field->set_characterLimit(0);
    field->SetTextWithoutNotify("abcdef");
    field->set_characterLimit(2);
    EXPECT_EQ(field->text(), "ab") << "a lower limit cuts the text";
    EXPECT_EQ(changes.back(), "ab");
}

TEST_F(InputFieldTest, EnterEndsTheEditOnceAndLetsGoOfTheFocus) {
    Tap({540, 960});
    Type("name");
    EXPECT_TRUE(ends.empty());
    Press(KeyCode::Return);
    EXPECT_EQ(ends, (std::vector<std::string>{"name"}));
    EXPECT_FALSE(field->isFocused());
    Type("x");
    EXPECT_EQ(field->text(), "name");

    field->SetTextWithoutNotify("quiet");
    EXPECT_EQ(changes, (std::vector<std::string>{"name"}));
    field->set_text("loud");
    EXPECT_EQ(changes, (std::vector<std::string>{"name", "loud"}));
    EXPECT_EQ(ends.size(), 1u) << "setting the text ends no edit";
}

// The input script's typed text reaches a field focused by the script's tap.
TEST(InputFieldScriptTest, AnInputScriptTypesIntoTheFocusedField) {
    Testing::TempDir tmp;
    // Text typed before the tap or after Return is lost. In between, Backspace takes the last of
    // four typed code points and the e is added in its place.
    AppRunner runner(
        Testing::ScriptedRun(tmp,
                             "2 type ignored\n3 down 540 960\n4 up 540 960\n5 type gr\xC3\xBC\xC3\x9F\n"
                             "6 key Backspace\n8 type e\n9 key Return\n11 type after\n",
                             12));
    Ref<InputField> field;
    std::vector<std::string> ends;
    runner.loadFirstScene = [&] {
        field = MakeField();
        field->onEndEdit().Add([&](std::string s) { ends.push_back(std::move(s)); });
    };
    std::string final;
    // Copies the text while the run is still alive, for the check after Run returns.
    runner.beforeQuit = [&] { final = field->text(); };
    std::ostringstream out, err;
    ASSERT_EQ(runner.Run(out, err), 0) << err.str();
    // The literal is split because a hex escape takes in every hex digit that follows, and e is
    // one.
    EXPECT_EQ(final,
              "gr\xC3\xBC"
              "e");
    EXPECT_EQ(ends, (std::vector<std::string>{"gr\xC3\xBC"
                                              "e"}));
}

}  // namespace
}  // namespace Engine
