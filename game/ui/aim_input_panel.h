#pragma once
// AimInputPanel: the full-screen, invisible aim surface. Pointer down, move and up become the
// class-wide PointerDown, PointerMove, PointerDrag (a move while pressed) and PointerUp events,
// handlers called in the order they were added. Down sets the pressed flag before raising, up
// raises before clearing it. Only one live panel at a time: a second one throws at creation; a
// destroyed one no longer counts.
// The pointer reaches it from the engine's input each frame (the primary finger: down, moves while
// held, up), so a touch anywhere on the screen aims.
#include "engine/core/base/event.h"
#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"

namespace Game::Scripts::Runtime::UI {

class AimInputPanel : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(AimInputPanel, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.UI.AimInputPanel",
                      "Game.Scripts")

public:
    static constexpr const char* SecondPanelMessage = "Another AimInputPanel is already alive";

    struct PointerEventData {
        ::Engine::Vector2 position;  // screen pixels, bottom-left origin
        ::Engine::Vector2 delta;     // since the previous pointer event
    };
    using PointerEventCallback = ::Engine::Event<const PointerEventData&>;

    static PointerEventCallback& PointerDown();
    static PointerEventCallback& PointerMove();
    static PointerEventCallback& PointerDrag();
    static PointerEventCallback& PointerUp();
    static ::Engine::Ref<AimInputPanel> sInstance();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void OnPointerDown(const PointerEventData& data);
    void OnPointerMove(const PointerEventData& data);
    void OnPointerUp(const PointerEventData& data);

    bool Pressed() const { return _pressed; }

private:
    bool _pressed = false;
    bool _registered = false;
    ::Engine::Vector2 _lastPosition;
};

}  // namespace Game::Scripts::Runtime::UI
