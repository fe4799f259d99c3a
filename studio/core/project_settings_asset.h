#pragma once
// Base of project-wide settings assets. The engine loads each settings asset at start-up; enabling
// it makes it the static instance of its type (a later loaded asset of the type replaces it).
#include <string>
#include <string_view>

#include "engine/core/base/tagged_static.h"
#include "engine/core/config_asset.h"

namespace Tarnwick::ProjectSettings::Runtime {

// Labels a settings asset for editor tooling; nothing reads it at run time.
struct ProjectSettingsAttribute {
    std::string name;
    bool HideInEditor = false;
};

template <class T = void>
class ProjectSettingsAsset;

// The non-generic base: ProjectSettingsAsset<>.
template <>
class ProjectSettingsAsset<void> : public ::Engine::ConfigAsset {
    ENGINE_TYPE_PLAIN(ProjectSettingsAsset, ::Engine::ConfigAsset,
                      "Tarnwick.ProjectSettings.Runtime.ProjectSettingsAsset",
                      "Tarnwick.ProjectSettings.Runtime")

public:
    static constexpr bool LOG = false;
    // Writes nothing while LOG is false.
    static void Log(std::string_view message);
};

template <class T>
class ProjectSettingsAsset : public ProjectSettingsAsset<void> {
public:
    // The loaded settings asset of T, or null when none has been loaded.
    static ::Engine::Ref<T> Get() { return instance(); }

    // Engine asset-loaded hook.
    void OnEnable() override {
        Log("Assigning instance for " + name());
        instance() = ::Engine::Ref<T>(static_cast<T*>(this));
        OnLoad();
    }
    virtual void OnLoad() {}

protected:
    static ::Engine::Ref<T>& instance() {
        return ::Engine::TaggedStatic<::Engine::Ref<T>, ProjectSettingsAsset>();
    }
};

}  // namespace Tarnwick::ProjectSettings::Runtime

namespace Dovecrest::ProjectSettings::Runtime {
using Tarnwick::ProjectSettings::Runtime::ProjectSettingsAsset;
using Tarnwick::ProjectSettings::Runtime::ProjectSettingsAttribute;
}  // namespace Dovecrest::ProjectSettings::Runtime
