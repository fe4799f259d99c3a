/*
 * Checks parsing and playback of input scripts through the real frame loop. The playback tests
 * queue one frame's events, run a Step so that Input applies them, and record what Input then
 * reports. The failure tests compare whole exception texts, so a change to the wording in Parse
 * has to be made here as well.
 */
#include "engine/core/input_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/base/exceptions.h"
#include "engine/core/frame_loop.h"

namespace Engine {
namespace {

// The script mixes comments, a blank line, repeated blanks and a CRLF ending, so the parser's
// skipping is tested along with the timing. Eight frames run for a script of seven, to show that
// held state survives after the last event.
TEST(InputScriptTest, PlaysItsEventsAtTheirFrames) {
    const InputScript script = InputScript::Parse(
        "# tap, drag, keys\n"
        "1 down 10 20\n"
        "\n"
        "2   move 30.5 40   # trailing comment\n"
        "3 up 30.5 40\n"
        "3 key Space\n"
        "5 back\n"
        "5 touch 2 Began 7 8\r\n"
        "6 keydown A\n"
        "7 keyup A\n");
    EXPECT_EQ(script.lastFrame(), 7);
    struct Seen {
        bool mouseDown, mouseHeld, mouseUp, spaceDown, spaceHeld, escapeDown, a;
        int touches;
    };
    std::vector<Seen> seen;
    for (int frame = 1; frame <= 8; ++frame) {
        // Queueing comes before Step because the frame begin inside Step applies the queue; the
        // other way round each event would show one frame late.
        script.QueueFrame(frame);
        Step(1.0 / 60.0);
        seen.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                        Input::GetKeyDown(KeyCode::Space), Input::GetKey(KeyCode::Space),
                        Input::GetKeyDown(KeyCode::Escape), Input::GetKey(KeyCode::A), Input::touchCount()});
    }
    // The columns follow the field order of Seen. Finger 2 never gets an Ended, so the touch and
    // the held button last from frame 5 to the end.
    const Seen want[] = {
        {true, true, false, false, false, false, false, 1},    // 1 down
        {false, true, false, false, false, false, false, 1},   // 2 move
        {false, false, true, true, true, false, false, 1},     // 3 up, Space pressed
        {false, false, false, false, false, false, false, 0},  // 4 Space released
        {true, true, false, false, false, true, false, 1},     // 5 back; finger 2 is the primary touch
        {false, true, false, false, false, false, true, 1},    // 6
        {false, true, false, false, false, false, false, 1},   // 7
        {false, true, false, false, false, false, false, 1},   // 8
    };
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const Seen& g = seen[i];
        const Seen& w = want[i];
        // The fields are copied into vectors, which can be compared and printed as a whole.
        EXPECT_EQ((std::vector<int>{g.mouseDown, g.mouseHeld, g.mouseUp, g.spaceDown, g.spaceHeld,
                                    g.escapeDown, g.a, g.touches}),
                  (std::vector<int>{w.mouseDown, w.mouseHeld, w.mouseUp, w.spaceDown, w.spaceHeld,
                                    w.escapeDown, w.a, w.touches}))
            << "frame " << i + 1;
    }
    // The x comes from finger 2, which began at 7 8 as the primary touch and so replaced the 30.5
    // left by the earlier drag.
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 7);
}

// Frame 2 has two type lines whose texts must join in file order. Frame 3 presses Backspace, which
// must leave the input string empty.
TEST(InputScriptTest, TypedTextIsTheInputStringOfItsFrameOnly) {
    const InputScript script = InputScript::Parse(
        "2 type  hello  w\xC3\xB6rld   # greeting\n"
        "2 type !\n"
        "3 key Backspace\n");
    std::vector<std::string> typed;
    for (int frame = 1; frame <= 4; ++frame) {
        script.QueueFrame(frame);
        Step(1.0 / 60.0);
        typed.push_back(Input::inputString());
    }
    // Inner blanks stay, outer ones and the comment go; one frame's texts join.
    EXPECT_EQ(typed, (std::vector<std::string>{"", "hello  w\xC3\xB6rld!", "", ""}));
}

// Lines before the bad one are valid, so the number in the message also proves that lines are
// counted correctly.
TEST(InputScriptTest, BadLinesFailWithSourceLineAndReason) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The UTF-8 case is a lead byte followed by "(", which cannot continue it. The nan case parses
    // as a float and is stopped by the finite check.
    const Case cases[] = {
        {"1 down 1 2\nx up 1 2", "level.txt:2: a line starts with a frame number >= 1, not 'x'"},
        {"0 back", "level.txt:1: a line starts with a frame number >= 1, not '0'"},
        {"3 back\n2 back", "level.txt:2: frame 2 comes after frame 3"},
        {"1", "level.txt:1: a command follows the frame number"},
        {"1 jump",
         "level.txt:1: unknown command 'jump' (down, move, up, key, keydown, keyup, back, touch, scroll, "
         "type)"},
        {"1 type", "level.txt:1: expected '<frame> type TEXT'"},
        {"1 type   # only a comment", "level.txt:1: expected '<frame> type TEXT'"},
        {"1 type \xC3(", "level.txt:1: the typed text is not UTF-8"},
        {"1 down 1", "level.txt:1: expected '<frame> down X Y'"},
        {"1 down 1 2 3", "level.txt:1: expected '<frame> down X Y'"},
        {"1 down 1 nan", "level.txt:1: 'nan' is not a number"},
        {"1 down 1 y", "level.txt:1: 'y' is not a number"},
        {"1 down 1 2\n2 down 1 2", "level.txt:2: the pointer is already down"},
        {"1 up 1 2", "level.txt:1: the pointer is not down"},
        {"1 down 1 2\n2 up 1 2\n3 move 1 2", "level.txt:3: the pointer is not down"},
        {"1 key Esc", "level.txt:1: unknown key 'Esc'"},
        {"1 key 27", "level.txt:1: unknown key '27'"},
        {"1 key None", "level.txt:1: unknown key 'None'"},
        {"1 back now", "level.txt:1: expected '<frame> back'"},
        {"1 touch -1 Began 1 2", "level.txt:1: finger id '-1' is not a whole number >= 0"},
        {"1 touch 1 Pressed 1 2",
         "level.txt:1: unknown touch phase 'Pressed' (Began, Moved, Stationary, Ended or Canceled)"},
    };
    for (const auto& c : cases) {
        try {
            InputScript::Parse(c.text, "level.txt");
            // Reached only when Parse returns without throwing. It does not end the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const FormatException& e) {
            EXPECT_STREQ(e.what(), c.message) << c.text;
        }
    }
}

TEST(InputScriptTest, LoadNamesTheFileItReads) {
    // The process id in the directory name keeps test processes running at the same time out of
    // each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("input-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "play.txt").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(path) << "1 back\n2 dance\n";
    try {
        InputScript::Load(path);
        ADD_FAILURE() << "accepted";
    } catch (const FormatException& e) {
        EXPECT_EQ(std::string(e.what()), path +
                                             ":2: unknown command 'dance' (down, move, up, key, keydown, "
                                             "keyup, back, touch, scroll, type)");
    }
    // A missing file has to raise an error of its own and not pass as an empty script.
    EXPECT_THROW(InputScript::Load((dir / "missing.txt").string()), IOException);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Engine
