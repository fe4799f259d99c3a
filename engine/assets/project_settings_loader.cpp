/*
 * Reads a JSON list of asset paths and loads each one through AssetDatabase. LoadAll sets the
 * content root before it asks ListedPaths for the list, because the check for the list file builds
 * its path from that root. Errors in the list itself are thrown before any asset loads, while
 * errors in single assets are held back until the loop ends.
 */
#include "engine/assets/project_settings_loader.h"

#include <exception>
#include <optional>

#include "engine/assets/asset_database.h"
#include "engine/assets/content_exception.h"
#include "engine/assets/content_file.h"
#include "engine/core/debug.h"
#include "engine/storage/file_system.h"

namespace Engine {
namespace {
constexpr const char* kFile = "project-settings.json";
}

std::vector<std::string> ProjectSettingsLoader::ListedPaths() {
    std::vector<std::string> out;
    if (!FileSystem::FileExists(AssetDatabase::ContentRoot() + "/" + kFile)) return out;
    ContentJson doc = ContentFile::Parse(kFile);
    const ContentJson* list = &doc;
    if (doc.is_object()) {
        auto it = doc.find("assets");
        if (it == doc.end()) throw ContentException(kFile, "assets", "missing");
        list = &*it;
    }
    if (!list->is_array()) throw ContentException(kFile, "assets", "expected an array of asset paths");
    // The index goes into the error, so ["a", 3] fails at assets[1] and no partial list is
    // returned.
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (!(*list)[i].is_string())
            throw ContentException(kFile, "assets[" + std::to_string(i) + "]",
                                   "an asset path must be a text");
        out.push_back((*list)[i].get<std::string>());
    }
    return out;
}

std::vector<Ref<Object>> ProjectSettingsLoader::LoadAll(const std::string& contentRoot) {
    AssetDatabase::SetContentRoot(contentRoot);
    std::vector<Ref<Object>> loaded;
    std::optional<ContentException> first;
    for (const std::string& path : ListedPaths()) {
        // Only ContentException is held back; any other exception leaves at once, and the paths
        // after it stay unloaded.
        try {
            loaded.push_back(AssetDatabase::Load(path));
        } catch (const ContentException& e) {
            // The first error is thrown once the others are loaded; the later ones are logged.
            if (!first)
                first = e;
            else
                Debug::LogError(e.Message());
        }
    }
    if (first) throw *first;
    return loaded;
}

}  // namespace Engine
