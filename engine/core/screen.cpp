/*
 * Holds the current screen values and swaps in whole device profiles, at once or at frame begin.
 * Getters and setters work on the live copy, while SetProfile and SetResolution only store a
 * pending profile that ApplyPending later hands to ApplyProfile. Profiles are validated before any
 * state changes, so a rejected one leaves everything as it was.
 */
#include "engine/core/screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/application.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/core/device_step.h"
#include "engine/core/input.h"

namespace Engine {
namespace {

struct DeviceState {
    DeviceProfile applied;
    DeviceProfile live;  // the applied profile with the Screen setters' changes
    std::optional<DeviceProfile> pending;
};

DeviceState& S() {
    return Statics::Instance<DeviceState>();
}

// Shortens std::to_string output for messages: "1.500000" becomes "1.5" and "420.000000" becomes
// "420". The decimal point stops the stripping, so zeros of the whole part stay.
std::string Num(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

void DeviceProfile::Validate() const {
    if (width <= 0 || height <= 0)
        throw ArgumentException(
            "Screen size must be positive, not " + std::to_string(width) + "x" + std::to_string(height),
            "profile");
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // too; the brightness check does the same.
    if (!(dpi > 0.0f) || !std::isfinite(dpi))
        throw ArgumentException("Screen dpi must be positive, not " + Num(dpi), "profile");
    if (!(brightness >= 0.0f && brightness <= 1.0f))
        throw ArgumentException("Screen brightness must lie in 0..1, not " + Num(brightness), "profile");
    if (safeArea) {
        const Rect& r = *safeArea;
        // Touching the screen edge is allowed. A NaN in the rectangle makes a comparison false and
        // so counts as outside.
        bool inside = r.width >= 0 && r.height >= 0 && r.x >= 0 && r.y >= 0 &&
                      r.x + r.width <= float(width) && r.y + r.height <= float(height);
        if (!inside)
            throw ArgumentException("Safe area (" + Num(r.x) + ", " + Num(r.y) + ", " + Num(r.width) + ", " +
                                        Num(r.height) + ") must lie inside the " + std::to_string(width) +
                                        "x" + std::to_string(height) + " screen",
                                    "profile");
    }
}

int Screen::width() {
    return S().live.width;
}
int Screen::height() {
    return S().live.height;
}
float Screen::dpi() {
    return S().live.dpi;
}
Rect Screen::safeArea() {
    return S().live.SafeAreaRect();
}
ScreenOrientation Screen::orientation() {
    return S().live.orientation;
}
void Screen::set_orientation(ScreenOrientation value) {
    S().live.orientation = value;
}
bool Screen::fullScreen() {
    return S().live.fullScreen;
}
void Screen::set_fullScreen(bool value) {
    S().live.fullScreen = value;
}
FullScreenMode Screen::fullScreenMode() {
    return S().live.fullScreenMode;
}
void Screen::set_fullScreenMode(FullScreenMode value) {
    S().live.fullScreenMode = value;
}
float Screen::brightness() {
    return S().live.brightness;
}
void Screen::set_brightness(float value) {
    // std::clamp would let NaN through, so the old value is kept.
    if (std::isnan(value)) return;
    S().live.brightness = std::clamp(value, 0.0f, 1.0f);
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    auto& s = S();
    // Building on a pending profile lets changes made in the same frame add up: a queued dpi of
    // 320 survives a following SetResolution. Without one, the live values carry setter changes
    // over.
    DeviceProfile p = s.pending ? *s.pending : s.live;
    p.width = width;
    p.height = height;
    p.fullScreen = fullScreen;
    // The old area may not fit the new size and would then fail validation.
    p.safeArea.reset();
    Device::SetProfile(p);
}

const DeviceProfile& Device::profile() {
    return S().applied;
}

void Device::SetProfile(const DeviceProfile& profile) {
    profile.Validate();
    DeviceStep::EnsureWired();
    // Replaces a profile still waiting, so the last one queued before the frame wins.
    S().pending = profile;
}

void Device::ApplyProfile(const DeviceProfile& profile) {
    profile.Validate();
    auto& s = S();
    s.applied = profile;
    s.live = profile;
    // Also drops a queued profile, which would otherwise overwrite this one at the next frame.
    s.pending.reset();
    Input::set_multiTouchEnabled(profile.multiTouch);
    Application::set_targetFrameRate(profile.targetFrameRate);
}

void Device::ApplyPending() {
    auto& s = S();
    if (!s.pending) return;
    // A copy is needed because ApplyProfile resets pending and still reads its argument
    // afterwards.
    DeviceProfile p = *s.pending;
    ApplyProfile(p);
}

}  // namespace Engine
