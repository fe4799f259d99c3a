/*
 * Answers questions about the device: cached preferences, safe-area margins, display scale and
 * media volume. Nothing is stored between calls, so each one asks the engine or the native bridge
 * again. Where the screen or the bridge gives no usable answer, a fixed fallback is returned
 * instead of an error.
 */
#include "publisher-sdk/core/app_utility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/native_bridge.h"
#include "engine/core/screen.h"
#include "engine/core/text/format.h"
#include "engine/storage/shared_preferences.h"

namespace QuenloSDK::Module::Core {

void AppUtility::Describe(::Engine::TypeBuilder<AppUtility>&) {}
void ScreenUtility::Describe(::Engine::TypeBuilder<ScreenUtility>&) {}

std::string AppUtility::GetCachedStringValue(std::string_view key) const {
    return ::Engine::SharedPreferences::GetString(key);
}

int AppUtility::GetCachedIntValue(std::string_view key) const {
    return ::Engine::SharedPreferences::GetInt(key);
}

std::string Insets::ToString() const {
    return ::Engine::Format("Top: {0}, Right: {1}, Bottom: {2}, Left: {3}", Top, Right, Bottom, Left);
}

Insets ScreenUtility::GetScreenInsets() const {
    const ::Engine::Rect safe = ::Engine::Screen::safeArea();
    const float width = static_cast<float>(::Engine::Screen::width());
    const float height = static_cast<float>(::Engine::Screen::height());
    // Each margin is computed in float and rounded only at the end; a safe area covering the whole
    // screen gives four zeros.
    const auto px = [](float v) { return static_cast<int>(std::lround(v)); };
    // The safe area has its origin at the bottom left.
    return Insets{px(height - (safe.y + safe.height)), px(width - (safe.x + safe.width)), px(safe.y),
                  px(safe.x)};
}

int ScreenUtility::GetScreenScale() const {
    const float dpi = ::Engine::Screen::dpi();
    // Written as a negation so that NaN also takes the fallback, as zero and negative values do.
    if (!(dpi > 0)) return 1;
    // 420 dpi is 2.625 and rounds to 3; 60 dpi would round to 0, which max lifts to 1.
    return std::max(1, static_cast<int>(std::lround(dpi / 160.0f)));
}

namespace {
// Integers sit in their own alternatives of the box, so both are tried before Real().
double NumberOf(const ::Engine::Boxed& value) {
    const auto& raw = value.Raw();
    if (auto* i = std::get_if<std::int64_t>(&raw)) return static_cast<double>(*i);
    if (auto* u = std::get_if<std::uint64_t>(&raw)) return static_cast<double>(*u);
    return value.Real();
}
}  // namespace

bool SoundUtility::IsMuted() {
    auto answer = ::Engine::NativeBridge::Call(ClassName, "isMuted");
    // No answer, or one that is not a bool, counts as not muted.
    return answer && answer->Is<bool>() && answer->Get<bool>();
}

float SoundUtility::Volume() {
    auto volume = ::Engine::NativeBridge::Call(ClassName, "getVolume");
    auto maximum = ::Engine::NativeBridge::Call(ClassName, "getMaxVolume");
    if (!volume || !maximum || volume->IsNull() || maximum->IsNull()) return 1.0f;
    const double max = NumberOf(*maximum);
    // A maximum of zero means silence, unlike a missing answer above, and must not reach the
    // division.
    if (!(max > 0)) return 0.0f;
    return static_cast<float>(std::clamp(NumberOf(*volume) / max, 0.0, 1.0));
}

}  // namespace QuenloSDK::Module::Core
