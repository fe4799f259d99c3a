#pragma once
// Input scripts for the runner: timed simulator calls, one a line.
//
//   <frame> down X Y        the pointer touches (primary finger)
//   <frame> move X Y        the held pointer moves
//   <frame> up X Y          the pointer lifts
//   <frame> key NAME        a key press: down in that frame, up in the next
//   <frame> keydown NAME    a key goes down (and stays down)
//   <frame> keyup NAME      a held key goes up
//   <frame> back            the phone's back button (Escape pressed for one frame)
//   <frame> touch ID PHASE X Y   any finger: PHASE is Began, Moved, Stationary, Ended or Canceled
//   <frame> scroll DX DY    the scroll wheel turns (mouseScrollDelta for that frame)
//   <frame> type TEXT       types TEXT (UTF-8, to the end of the line or a "#", outer blanks
//                           dropped): that frame's Input::inputString
//
// Frames count from 1 (the first frame the runner runs) and never decrease; positions are pixels
// from the bottom-left corner; key names are KeyCode names ("Escape", "Space", "A", "Alpha1").
// "#" starts a comment; blank lines are skipped.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/input.h"

namespace Engine {

struct InputScriptEvent {
    enum class Kind { Down, Move, Up, Key, KeyDown, KeyUp, Back, Touch, Scroll, Type };
    int frame = 1;
    int line = 0;
    Kind kind = Kind::Down;
    Vector2 position;
    KeyCode key = KeyCode::None;
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    std::string text;  // Type
};

class InputScript {
public:
    // Throws FormatException "<source>:<line>: <reason>" at the first bad line; a pointer pressed
    // twice, or moved or lifted while up, is a bad line too.
    static InputScript Parse(std::string_view text, const std::string& source = "input");
    // Throws IOException when the file cannot be read, FormatException as Parse.
    static InputScript Load(const std::string& path);

    const std::vector<InputScriptEvent>& events() const { return _events; }
    int lastFrame() const { return _events.empty() ? 0 : _events.back().frame; }

    // Hands the events of one frame to the simulator, in file order (to apply at that frame's begin).
    void QueueFrame(int frame) const;

private:
    std::vector<InputScriptEvent> _events;
};

}  // namespace Engine
