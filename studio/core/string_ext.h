#pragma once
// Rich-text wrappers for the engine's text and log rendering, and the null-or-empty test.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math/color.h"

namespace Tarnwick::Core::Runtime {

struct StringExt {
    static bool IsNullOrEmpty(const std::optional<std::string>& str) { return !str || str->empty(); }
    static bool IsNullOrEmpty(const std::string& str) { return str.empty(); }
    static bool IsNullOrEmpty(std::string_view str) { return str.empty(); }
    static bool IsNullOrEmpty(const char* str) { return str == nullptr || *str == '\0'; }

    // "<b>" + str + "</b>"
    static std::string Bold(std::string_view str);
    // "<i>" + str + "</i>"
    static std::string Italic(std::string_view str);
    // "<size=12>" + str + "</size>"
    static std::string Size(std::string_view str, int size);
    // "<color=" + color + ">" + str + "</color>"
    static std::string Color(std::string_view str, std::string_view color);
    // The colour as "#rrggbb" in lower case.
    static std::string Color(std::string_view str, ::Engine::Color color);

    static std::string Green(std::string_view str);    // #00ff00
    static std::string Red(std::string_view str);      // #ff0000
    static std::string Blue(std::string_view str);     // #0000ff
    static std::string Yellow(std::string_view str);   // #ffeb04
    static std::string Magenta(std::string_view str);  // #ff00ff
    static std::string Orange(std::string_view str);   // #ff8000
    static std::string Cyan(std::string_view str);     // #00ffff
};

}  // namespace Tarnwick::Core::Runtime
