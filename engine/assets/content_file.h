#pragma once
// Reading and writing content JSON files by content-relative path.
#include <string>

#include "engine/assets/content_json.h"

namespace Engine {

struct ContentFile {
    // The parsed file; ContentException for a missing file or malformed JSON (with line and column).
    static ContentJson Parse(const std::string& file);
    // Parses text that came from file (named in errors).
    static ContentJson ParseText(const std::string& file, const std::string& text);
    // Writes the value indented by two spaces, atomically; the folder is created when missing.
    static void Write(const std::string& file, const ContentJson& value);
};

}  // namespace Engine
