#include "publisher-sdk/core/app_utility.h"

#include <cmath>

#include "engine/core/screen.h"
#include "engine/core/text/format.h"
#include "engine/storage/shared_preferences.h"

namespace QuenloSDK::Module::Core {

void AppUtility::Describe(::Engine::TypeBuilder<AppUtility>&) {}
void ScreenUtility::Describe(::Engine::TypeBuilder<ScreenUtility>&) {}

std::string AppUtility::GetCachedStringValue(std::string_view key) const {
    return ::Engine::SharedPreferences::GetString(key);
}

int AppUtility::GetCachedIntValue(std::string_view key) const { return ::Engine::SharedPreferences::GetInt(key); }

std::string Insets::ToString() const {
    return ::Engine::Format("Top: {0}, Right: {1}, Bottom: {2}, Left: {3}", Top, Right, Bottom, Left);
}

Insets ScreenUtility::GetScreenInsets() const {
    const ::Engine::Rect safe = ::Engine::Screen::safeArea();
    const float width = static_cast<float>(::Engine::Screen::width());
    const float height = static_cast<float>(::Engine::Screen::height());
    const auto px = [](float v) { return static_cast<int>(std::lround(v)); };
    // The safe area has its origin at the bottom left.
    return Insets{px(height - (safe.y + safe.height)), px(width - (safe.x + safe.width)), px(safe.y), px(safe.x)};
}

}  // namespace QuenloSDK::Module::Core
