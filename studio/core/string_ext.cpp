/*
 * Builds rich-text strings by putting an opening and a closing tag around the caller's text. Every
 * wrapper ends in Wrap; the named colours first go through the Engine::Color overload, which turns
 * the value into hex and hands it to the string_view overload. The text goes in unescaped, so tags
 * it already holds stay in place and calls can be nested.
 */
#include "studio/core/string_ext.h"

#include "engine/core/text/number_text.h"
#include "engine/core/text/string_util.h"
#include "studio/core/color_ext.h"

namespace Tarnwick::Core::Runtime {

namespace {
std::string Wrap(std::string_view open, std::string_view str, std::string_view close) {
    std::string out;
    out.reserve(open.size() + str.size() + close.size());
    out += open;
    out += str;
    out += close;
    return out;
}
}  // namespace

std::string StringExt::Bold(std::string_view str) {
    return Wrap("<b>", str, "</b>");
}

std::string StringExt::Italic(std::string_view str) {
    return Wrap("<i>", str, "</i>");
}

std::string StringExt::Size(std::string_view str, int size) {
    return Wrap("<size=" + Engine::ToString(size) + ">", str, "</size>");
}

std::string StringExt::Color(std::string_view str, std::string_view color) {
    return Wrap("<color=" + std::string(color) + ">", str, "</color>");
}

std::string StringExt::Color(std::string_view str, ::Engine::Color color) {
    // The false leaves alpha out. The result is a std::string, so this call picks the string_view
    // overload and does not recurse.
    return Color(str, Engine::ToLowerInvariant(ColorExt::ToHexString(color, false)));
}

std::string StringExt::Green(std::string_view str) {
    return Color(str, ::Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
}
std::string StringExt::Red(std::string_view str) {
    return Color(str, ::Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
}
std::string StringExt::Blue(std::string_view str) {
    return Color(str, ::Engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
}
std::string StringExt::Yellow(std::string_view str) {
    // 0.92156863 is 235/255 and 0.015686275 is 4/255, which gives eb and 04.
    return Color(str, ::Engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
}
std::string StringExt::Magenta(std::string_view str) {
    return Color(str, ::Engine::Color(1.0f, 0.0f, 1.0f, 1.0f));
}
std::string StringExt::Orange(std::string_view str) {
    // 0.5 * 255 is 127.5, which comes out as 128, or 80 in hex.
    return Color(str, ::Engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
}
std::string StringExt::Cyan(std::string_view str) {
    return Color(str, ::Engine::Color(0.0f, 1.0f, 1.0f, 1.0f));
}

}  // namespace Tarnwick::Core::Runtime
