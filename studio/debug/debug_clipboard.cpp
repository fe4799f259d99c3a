/*
 * Holds one text buffer shared by the whole program, created at first use and never deleted, with
 * a clearing callback registered in the engine's statics.
 */
#include "studio/debug/debug_clipboard.h"

#include "engine/core/base/statics.h"

namespace Tarnwick::Core::Runtime::Debugging {

namespace {
std::string& Buffer() {
    static auto* text = [] {
        auto* s = new std::string();
        ::Engine::Statics::Register([s] { s->clear(); });
        return s;
    }();
    return *text;
}
}  // namespace

const std::string& Clipboard::Text() { return Buffer(); }
void Clipboard::SetText(std::string text) { Buffer() = std::move(text); }

}  // namespace Tarnwick::Core::Runtime::Debugging
