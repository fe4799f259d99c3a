#pragma once
// The build list (content/build-list.json): {"scenes": ["scenes/Boot", ...]} (or the bare array),
// content-relative scene paths without extension; a scene's build index is its position. Read on first use
// from the content root; Reload reads it again (after the root changed).
#include <string>
#include <vector>

namespace Engine {

class BuildList {
public:
    static int Count();
    // The position of a path (extension and surrounding slashes ignored), or -1.
    static int IndexOf(const std::string& scenePath);
    // "" outside 0..Count()-1.
    static std::string PathAt(int index);
    static const std::vector<std::string>& Paths();

    // Reads the file again; a missing file is an empty list, a malformed one throws ContentException.
    static void Reload();
    // Replaces the list (tests, tools).
    static void Set(std::vector<std::string> paths);
};

}  // namespace Engine
