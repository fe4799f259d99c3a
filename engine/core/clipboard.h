#pragma once
// Clipboard: the system copy buffer, kept in memory on this platform.
#include <string>

namespace Engine {

struct Clipboard {
    static const std::string& Text();
    static void SetText(std::string text);
};

}  // namespace Engine
