#pragma once
// SafeAreaFitter: keeps a UI rectangle inside the screen's safe area by setting its anchors (the
// offsets stay). One global switch, IsUpdateBottomArea, decides whether the lower-left inset is
// honoured; when it is off the lower-left anchor is (0, 0) (the left inset is dropped as well).
// A fitter fits when created, refits on every change of the switch while enabled, and on enable
// when the switch changed since its last fit. It does not follow later screen or safe-area changes.
#include <optional>

#include "engine/core/base/event.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/ui/rect_transform.h"

namespace Tarnwick::Components::Runtime {

class SafeAreaFitter : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(SafeAreaFitter, ::Engine::ScriptBehaviour, "Tarnwick.Components.Runtime.SafeAreaFitter",
                "Tarnwick.Components.Runtime")

public:
    static bool IsUpdateBottomArea();
    // A changed value is stored, then onChangedUpdatingBottomArea is raised; the same value does nothing.
    static void set_IsUpdateBottomArea(bool value);
    static ::Engine::EventSink<>& onChangedUpdatingBottomArea();

    ::Engine::Ref<::Engine::RectTransform> Target() const { return m_target; }
    void set_Target(::Engine::Ref<::Engine::RectTransform> value) { m_target = std::move(value); }
    // The switch's value at the last fit; none before the first.
    std::optional<bool> LastUpdatedBottomArea() const { return _lastUpdatedBottomArea; }

    // Anchors the target to the safe area; nothing without a target.
    void Fit();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnValidate() override;

private:
    ::Engine::Ref<::Engine::RectTransform> m_target;
    std::optional<bool> _lastUpdatedBottomArea;
    std::optional<::Engine::EventToken> _subscription;
};

}  // namespace Tarnwick::Components::Runtime
