#pragma once
// Reading and writing content JSON files by content-relative path.
#include <cstddef>
#include <string>

#include "engine/assets/content_json.h"

namespace Engine {

struct ContentFile {
    // Deepest nesting of objects and arrays a content file may have.
    static constexpr std::size_t MaxDepth = 256;
    // Larger content files are refused unread.
    static constexpr std::size_t MaxFileBytes = 256u << 20;

    // The parsed file; ContentException for a missing file or malformed JSON (with line and column),
    // nesting deeper than MaxDepth, or a number out of range, naming the file and the field.
    static ContentJson Parse(const std::string& file);
    // Parses text that came from file (named in errors).
    static ContentJson ParseText(const std::string& file, const std::string& text);
    // Writes the value indented by two spaces, atomically; the folder is created when missing.
    static void Write(const std::string& file, const ContentJson& value);
};

}  // namespace Engine
