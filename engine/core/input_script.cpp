/*
 * Turns the text of an input script into a list of events and replays that list against Input.
 * Parse goes through the text line by line, lets a LineParser convert the words of each line, and
 * throws at the first bad one, so a caller gets a whole script or none. Since Parse rejects a
 * falling frame number, the list is sorted by frame, and QueueFrame relies on that to find a
 * frame's events by binary search. QueueFrame only queues calls on Input; they take effect at the
 * next frame begin, so it must run before the frame it names.
 */
#include "engine/core/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/base/exceptions.h"
#include "engine/core/text/utf.h"

namespace Engine {
namespace {

using Kind = InputScriptEvent::Kind;

// The words are views into line, not copies, so they last only as long as the script text; the
// type command also relies on their addresses. A carriage return counts as a blank, which lets
// CRLF files parse.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Succeeds only when from_chars consumes the whole text: as an int "12" passes, while "12px" and
// "1.5" fail. An out-of-range value fails too.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

struct LineParser {
    const std::string& source;
    int line;
    std::vector<std::string_view> words;

    [[noreturn]] void Fail(const std::string& reason) const {
        throw FormatException(source + ":" + std::to_string(line) + ": " + reason);
    }
    // args counts the words after the command; the 2 covers the frame and the command itself. "1
    // down 10 20" has args 2 and needs 4 words.
    void Expect(std::size_t args, const char* usage) const {
        if (words.size() != args + 2) Fail(std::string("expected '<frame> ") + usage + "'");
    }
    // from_chars reads "nan" and "inf" as valid floats, so the finite check is what turns them
    // away.
    float Coordinate(std::size_t i) const {
        float v = 0;
        if (!ParseNumber(words[i], v) || !std::isfinite(v))
            Fail("'" + std::string(words[i]) + "' is not a number");
        return v;
    }
    // A braced list is evaluated left to right, so a bad X is reported before a bad Y.
    Vector2 Position(std::size_t i) const { return {Coordinate(i), Coordinate(i + 1)}; }
    KeyCode Key(std::size_t i) const {
        KeyCode k = KeyCode::None;
        int asNumber = 0;
        // A plain number is refused before TryParse sees it, so "27" is an unknown key whatever
        // TryParse would make of it.
        if (ParseNumber(words[i], asNumber) || !Enum::TryParse(words[i], k) || k == KeyCode::None)
            Fail("unknown key '" + std::string(words[i]) + "'");
        return k;
    }
};

}  // namespace

InputScript InputScript::Parse(std::string_view text, const std::string& source) {
    InputScript script;
    // Follows down, move and up only; a finger begun with the touch command does not count here.
    bool pointerDown = false;
    int line = 0;
    std::size_t pos = 0;
    // The end position itself is still visited, so an empty text is one blank line; a last line
    // without a newline sets pos to size + 1, which ends the loop.
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::string_view raw =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++line;
        // The comment is cut before the split, so even typed text cannot contain a "#".
        if (auto hash = raw.find('#'); hash != std::string_view::npos) raw = raw.substr(0, hash);
        LineParser p{source, line, Split(raw)};
        if (p.words.empty()) continue;

        InputScriptEvent e;
        e.line = line;
        if (!ParseNumber(p.words[0], e.frame) || e.frame < 1)
            p.Fail("a line starts with a frame number >= 1, not '" + std::string(p.words[0]) + "'");
        // Equal frames pass, which lets several events share one frame; a lower one would break
        // the order QueueFrame searches by.
        if (!script._events.empty() && e.frame < script._events.back().frame)
            p.Fail("frame " + std::to_string(e.frame) + " comes after frame " +
                   std::to_string(script._events.back().frame));
        if (p.words.size() < 2) p.Fail("a command follows the frame number");
        const std::string_view cmd = p.words[1];
        if (cmd == "down" || cmd == "move" || cmd == "up") {
            p.Expect(2, (std::string(cmd) + " X Y").c_str());
            e.kind = cmd == "down" ? Kind::Down : cmd == "move" ? Kind::Move : Kind::Up;
            e.position = p.Position(2);
            if (e.kind == Kind::Down && pointerDown) p.Fail("the pointer is already down");
            if (e.kind != Kind::Down && !pointerDown) p.Fail("the pointer is not down");
            pointerDown = e.kind != Kind::Up;
        } else if (cmd == "key" || cmd == "keydown" || cmd == "keyup") {
            p.Expect(1, (std::string(cmd) + " NAME").c_str());
            e.kind = cmd == "key" ? Kind::Key : cmd == "keydown" ? Kind::KeyDown : Kind::KeyUp;
            e.key = p.Key(2);
        } else if (cmd == "back") {
            p.Expect(0, "back");
            e.kind = Kind::Back;
        } else if (cmd == "scroll") {
            p.Expect(2, "scroll DX DY");
            e.kind = Kind::Scroll;
            e.position = p.Position(2);
        } else if (cmd == "touch") {
            p.Expect(4, "touch ID PHASE X Y");
            e.kind = Kind::Touch;
            if (!ParseNumber(p.words[2], e.fingerId) || e.fingerId < 0)
                p.Fail("finger id '" + std::string(p.words[2]) + "' is not a whole number >= 0");
            int asNumber = 0;
            if (ParseNumber(p.words[3], asNumber) || !Enum::TryParse(p.words[3], e.phase))
                p.Fail("unknown touch phase '" + std::string(p.words[3]) +
                       "' (Began, Moved, Stationary, Ended or Canceled)");
            e.position = p.Position(4);
        } else if (cmd == "type") {
            if (p.words.size() < 3) p.Fail("expected '<frame> type TEXT'");
            // Both pointers lie in the same line, so the span from the first text word to the end
            // of the last keeps inner blanks as written: two blanks between words stay two.
            const char* from = p.words[2].data();
            const char* to = p.words.back().data() + p.words.back().size();
            e.kind = Kind::Type;
            e.text.assign(from, to);
            if (!IsValidUtf8(e.text)) p.Fail("the typed text is not UTF-8");
        } else {
            p.Fail("unknown command '" + std::string(cmd) +
                   "' (down, move, up, key, keydown, keyup, back, touch, scroll, type)");
        }
        script._events.push_back(e);
    }
    return script;
}

// Binary mode hands the bytes to Parse unchanged, and the path serves as the source name in its
// messages. The temporary text may die after the call, since events own their strings.
InputScript InputScript::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IOException("Input script '" + path + "' cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

// Starts at the first event of the frame and stops at the first later one; a frame without events
// queues nothing. The script is not consumed, so it can be played again.
void InputScript::QueueFrame(int frame) const {
    auto it = std::lower_bound(_events.begin(), _events.end(), frame,
                               [](const InputScriptEvent& e, int f) { return e.frame < f; });
    for (; it != _events.end() && it->frame == frame; ++it) {
        switch (it->kind) {
            case Kind::Down:
                Input::PointerDown(it->position);
                break;
            case Kind::Move:
                Input::PointerMove(it->position);
                break;
            case Kind::Up:
                Input::PointerUp(it->position);
                break;
            case Kind::Key:
                Input::KeyPress(it->key);
                break;
            case Kind::KeyDown:
                Input::KeyDown(it->key);
                break;
            case Kind::KeyUp:
                Input::KeyUp(it->key);
                break;
            case Kind::Back:
                Input::Back();
                break;
            case Kind::Touch:
                Input::Touch(it->fingerId, it->phase, it->position);
                break;
            case Kind::Scroll:
                Input::Scroll(it->position);
                break;
            case Kind::Type:
                Input::TypeText(it->text);
                break;
        }
    }
}

}  // namespace Engine
