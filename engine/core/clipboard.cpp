#include "engine/core/clipboard.h"

#include "engine/core/base/statics.h"

namespace Engine {

namespace {
std::string& Buffer() {
    static auto* text = [] {
        auto* s = new std::string();
        Statics::Register([s] { s->clear(); });
        return s;
    }();
    return *text;
}
}  // namespace

const std::string& Clipboard::Text() { return Buffer(); }
void Clipboard::SetText(std::string text) { Buffer() = std::move(text); }

}  // namespace Engine
