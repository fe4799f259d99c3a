#pragma once
// AimInputPanel: the full-screen, invisible aim surface. Pointer down, move and up become the
// class-wide PointerDown, PointerMove, PointerDrag (a move while pressed) and PointerUp events,
// handlers called in the order they were added. Down sets the pressed flag before raising, up
// raises before clearing it. Only one live panel at a time: a second one throws at creation; a
// destroyed one no longer counts.
// The interface's event system delivers the pointer to it: it sits on a full-screen raycast-target
// graphic of a canvas, so a touch anywhere on the screen that no other element takes aims.
#include "engine/core/base/event.h"
#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/ui/pointer_event_data.h"

namespace Game::Scripts::Runtime::UI {

class AimInputPanel : public ::Engine::ScriptBehaviour,
                      public ::Engine::IPointerDownHandler,
                      public ::Engine::IPointerMoveHandler,
                      public ::Engine::IInitializePotentialDragHandler,
                      public ::Engine::IDragHandler,
                      public ::Engine::IPointerUpHandler {
    ENGINE_TYPE(AimInputPanel, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.UI.AimInputPanel",
                "Game.Scripts")

public:
    static constexpr const char* SecondPanelMessage = "Another AimInputPanel is already alive";

    struct PointerEventData {
        ::Engine::Vector2 position;  // screen pixels, bottom-left origin
        ::Engine::Vector2 delta;     // since the previous pointer event
    };
    using PointerEventCallback = ::Engine::Event<const PointerEventData&>;
    using PointerEventCallbackSink = ::Engine::EventSink<const PointerEventData&>;

    static PointerEventCallbackSink& PointerDown();
    static PointerEventCallbackSink& PointerMove();
    static PointerEventCallbackSink& PointerDrag();
    static PointerEventCallbackSink& PointerUp();
    static ::Engine::Ref<AimInputPanel> sInstance();

    void Awake() override;
    void OnDestroy() override;

    void OnPointerDown(::Engine::PointerEventData& data) override {
        OnPointerDown(PointerEventData{data.position, data.delta});
    }
    void OnPointerMove(::Engine::PointerEventData& data) override {
        OnPointerMove(PointerEventData{data.position, data.delta});
    }
    void OnPointerUp(::Engine::PointerEventData& data) override {
        OnPointerUp(PointerEventData{data.position, data.delta});
    }
    // A move while pressed arrives as a drag, from the first pixel on.
    void OnInitializePotentialDrag(::Engine::PointerEventData& data) override {
        data.useDragThreshold = false;
    }
    void OnDrag(::Engine::PointerEventData& data) override {
        OnPointerMove(PointerEventData{data.position, data.delta});
    }
    void OnPointerDown(const PointerEventData& data);
    void OnPointerMove(const PointerEventData& data);
    void OnPointerUp(const PointerEventData& data);

    bool Pressed() const { return _pressed; }

private:
    bool _pressed = false;
    bool _registered = false;
};

}  // namespace Game::Scripts::Runtime::UI
