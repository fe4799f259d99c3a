/*
 * Holds the clipboard text in one shared string, which SetText replaces and Text hands out by
 * reference.
 */
#include "engine/core/clipboard.h"

#include "engine/core/base/tagged_static.h"

namespace Engine {

namespace {
std::string& Buffer() {
    struct TextTag;
    return ::Engine::TaggedStatic<std::string, TextTag>();
}
}  // namespace

const std::string& Clipboard::Text() {
    return Buffer();
}
void Clipboard::SetText(std::string text) {
    Buffer() = std::move(text);
}

}  // namespace Engine
