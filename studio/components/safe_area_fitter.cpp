/*
 * Turns the screen's safe area from pixels into anchor fractions and writes them to the target. A
 * single shared switch and its event drive the refits: enabled fitters subscribe Fit to the event,
 * and each remembers the switch value it last used to tell on enable whether it missed a change.
 */
#include "studio/components/safe_area_fitter.h"

#include "engine/core/base/statics.h"
#include "engine/core/screen.h"

namespace Tarnwick::Components::Runtime {
namespace {

struct BottomAreaSwitch {
    bool value = true;
    ::Engine::Event<> changed;
    void Reset() {
        value = true;
        changed.Clear();
    }
};

BottomAreaSwitch& Switch() {
    return ::Engine::Statics::Instance<BottomAreaSwitch>();
}

}  // namespace

void SafeAreaFitter::Describe(::Engine::TypeBuilder<SafeAreaFitter>& t) {
    t.Field("m_target", &SafeAreaFitter::m_target).SerializeField();
}

bool SafeAreaFitter::IsUpdateBottomArea() {
    return Switch().value;
}

void SafeAreaFitter::set_IsUpdateBottomArea(bool value) {
    if (Switch().value == value) return;
    Switch().value = value;
    Switch().changed.Raise();
}

::Engine::EventSink<>& SafeAreaFitter::onChangedUpdatingBottomArea() {
    return Switch().changed;
}

void SafeAreaFitter::Fit() {
    // Leaves before the switch value is recorded, so a later enable tries the fit again.
    if (!m_target) return;
    const ::Engine::Rect area = ::Engine::Screen::safeArea();
    const float w = static_cast<float>(::Engine::Screen::width());
    const float h = static_cast<float>(::Engine::Screen::height());
    const bool bottom = IsUpdateBottomArea();
    // Anchors are fractions of the screen: an inset of 40 on a width of 1000 gives 0.04.
    m_target->set_anchorMin(bottom ? ::Engine::Vector2(area.x / w, area.y / h)
                                   : ::Engine::Vector2(0.0f, 0.0f));
    m_target->set_anchorMax(::Engine::Vector2((area.x + area.width) / w, (area.y + area.height) / h));
    _lastUpdatedBottomArea = bottom;
}

void SafeAreaFitter::Awake() {
    Fit();
}

void SafeAreaFitter::OnEnable() {
    // The stored token keeps a fitter from subscribing twice. Awake has already fitted when a
    // target was present, so the first enable then does no second fit.
    if (!_subscription) _subscription = onChangedUpdatingBottomArea().Add(this, &SafeAreaFitter::Fit);
    if (!_lastUpdatedBottomArea || *_lastUpdatedBottomArea != IsUpdateBottomArea()) Fit();
}

void SafeAreaFitter::OnDisable() {
    if (_subscription) onChangedUpdatingBottomArea().Remove(*_subscription);
    _subscription.reset();
}

void SafeAreaFitter::OnValidate() {
    // Fills only an empty target, so an assigned one is kept.
    if (!m_target) m_target = GetComponent<::Engine::RectTransform>();
}

}  // namespace Tarnwick::Components::Runtime
