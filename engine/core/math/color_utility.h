#pragma once
// HTML colour text: "#" + 3, 4, 6 or 8 hex digits, or a colour name.
#include <string>
#include <string_view>

#include "engine/core/math/color.h"

namespace Engine {

struct ColorUtility {
    // Leaves color unchanged on failure. Names and hex digits ignore ASCII case.
    static bool TryParseHtmlString(std::string_view htmlString, Color& color);
    // "RRGGBB" / "RRGGBBAA" in upper case, no '#', from the Color32 bytes.
    static std::string ToHtmlStringRGB(Color color);
    static std::string ToHtmlStringRGBA(Color color);
};

}  // namespace Engine
