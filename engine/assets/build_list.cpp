/*
 * Keeps the ordered scene list in one optional that is filled from the file at the first query.
 * Lookups go through Current, which does that read, while Reload and Set replace the list
 * outright. Canonical brings paths to one form on the way in and again in IndexOf, so matching is
 * plain string equality.
 */
#include "engine/assets/build_list.h"

#include <optional>

#include "engine/assets/asset_database.h"
#include "engine/assets/content_exception.h"
#include "engine/assets/content_file.h"
#include "engine/core/base/tagged_static.h"
#include "engine/storage/file_system.h"

namespace Engine {
namespace {

constexpr const char* kFile = "build-list.json";

std::optional<std::vector<std::string>>& State() {
    struct StateTag;
    return ::Engine::TaggedStatic<std::optional<std::vector<std::string>>, StateTag>();
}

// "/scenes/Boot.scene.json" becomes "scenes/Boot". A path that is nothing but the extension is
// kept, so it does not turn into an empty one.
std::string Canonical(std::string p) {
    while (!p.empty() && p.front() == '/') p.erase(0, 1);
    while (!p.empty() && p.back() == '/') p.pop_back();
    constexpr std::string_view ext = ".scene.json";
    if (p.size() > ext.size() && p.ends_with(ext)) p.resize(p.size() - ext.size());
    return p;
}

std::vector<std::string> ReadFile() {
    std::vector<std::string> out;
    if (!FileSystem::FileExists(AssetDatabase::ContentRoot() + "/" + kFile)) return out;
    ContentJson doc = ContentFile::Parse(kFile);
    // Points at the bare array or at the "scenes" member inside doc, so doc must outlive it.
    const ContentJson* scenes = &doc;
    if (doc.is_object()) {
        auto it = doc.find("scenes");
        if (it == doc.end()) throw ContentException(kFile, "scenes", "missing");
        scenes = &*it;
    }
    if (!scenes->is_array()) throw ContentException(kFile, "scenes", "expected an array of scene paths");
    for (std::size_t i = 0; i < scenes->size(); ++i) {
        const auto& p = (*scenes)[i];
        if (!p.is_string())
            throw ContentException(kFile, "scenes[" + std::to_string(i) + "]", "a scene path must be a text");
        out.push_back(Canonical(p.get<std::string>()));
    }
    return out;
}

const std::vector<std::string>& Current() {
    auto& s = State();
    // A missing file stores an empty list, which counts as read and is not looked up again. If
    // ReadFile throws, the optional stays empty and the next query tries again.
    if (!s) s = ReadFile();
    return *s;
}

}  // namespace

int BuildList::Count() {
    return static_cast<int>(Current().size());
}

int BuildList::IndexOf(const std::string& scenePath) {
    const auto& paths = Current();
    std::string key = Canonical(scenePath);
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (paths[i] == key) return static_cast<int>(i);
    return -1;
}

std::string BuildList::PathAt(int index) {
    const auto& paths = Current();
    if (index < 0 || index >= static_cast<int>(paths.size())) return {};
    return paths[static_cast<std::size_t>(index)];
}

const std::vector<std::string>& BuildList::Paths() {
    return Current();
}

void BuildList::Reload() {
    // If the read throws, the assignment does not happen and the previous list stays.
    State() = ReadFile();
}

void BuildList::Set(std::vector<std::string> paths) {
    for (auto& p : paths) p = Canonical(p);
    State() = std::move(paths);
}

}  // namespace Engine
