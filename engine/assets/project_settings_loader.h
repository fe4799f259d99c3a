#pragma once
// Project settings: content/project-settings.json lists asset paths ({"assets": ["settings/Foo", ...]}
// or the bare array). At start-up, before the first run-on-load phase, the app loads them in list
// order; each configuration asset is enabled as it loads, so a later asset of a type replaces an earlier
// one as that type's instance.
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class ProjectSettingsLoader {
public:
    // Sets the content root, then loads every listed asset in order. A missing list file loads nothing.
    // A bad entry (missing or malformed asset) does not keep the rest from loading; then the first
    // such error is thrown as ContentException (any later ones are logged), which stops the boot.
    static std::vector<Ref<Object>> LoadAll(const std::string& contentRoot);
    // The listed paths, in order.
    static std::vector<std::string> ListedPaths();
};

}  // namespace Engine
