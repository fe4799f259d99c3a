#pragma once
// SceneHandle: the asset by which the rest of the system names a scene: a stable GUID, the scene's
// build path, its passages, typed properties, and an optional environment scene loaded before a
// level that names it. Read-only at run time; the authoring setters are for tools and tests.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/config_asset.h"
#include "engine/core/ref.h"
#include "studio/core/guid_field.h"
#include "studio/scene-management/scene_handle_member.h"

namespace Tarnwick::SceneManagement::Runtime {

class SceneHandle : public ::Engine::ConfigAsset {
    ENGINE_TYPE(SceneHandle, ::Engine::ConfigAsset, "Tarnwick.SceneManagement.Runtime.SceneHandle",
                "Tarnwick.SceneManagement.Runtime")

public:
    using PassageList = std::vector<::Engine::Ref<SceneHandlePassage>>;
    using PropertyList = std::vector<::Engine::Ref<SceneHandleProperty>>;

    const PassageList& Passages() const { return _passages; }
    // The GUID, or the user-defined id when the field uses it.
    const std::string& GUID() const { return _guid.Value(); }
    const std::string& Path() const { return _buildPath; }
    bool HasReference() const { return _buildHasRefernece; }

    // The first property that is a T, in list order.
    template <class T>
    bool TryGetProperty(::Engine::Ref<T>& property) const {
        for (const auto& p : _properties)
            if (auto* t = dynamic_cast<T*>(p.Get())) {
                property = ::Engine::Ref<T>(t);
                return true;
            }
        property = {};
        return false;
    }
    // Every property that is a T, in list order, into a fresh list (empty when none matched).
    template <class T>
    bool TryGetProperties(std::vector<::Engine::Ref<T>>& properties) const {
        properties.clear();
        for (const auto& p : _properties)
            if (auto* t = dynamic_cast<T*>(p.Get())) properties.emplace_back(t);
        return !properties.empty();
    }
    bool TryGetEnvironment(::Engine::Ref<SceneHandle>& environment) const {
        environment = _environment;
        return environment != nullptr;
    }

    // Asset-loaded hook: members listed without their handle get this one.
    void OnEnable() override {
        for (const auto& p : _passages)
            if (p != nullptr && p->Handle() == nullptr) p->set_Handle(::Engine::Ref<SceneHandle>(this));
        for (const auto& p : _properties)
            if (p != nullptr && p->Handle() == nullptr) p->set_Handle(::Engine::Ref<SceneHandle>(this));
    }

    // --- authoring ---
    ::Tarnwick::Core::Runtime::GUIDField& GUIDFieldValue() { return _guid; }
    void SetBuild(std::string path, bool hasReference = true) {
        _buildPath = std::move(path);
        _buildHasRefernece = hasReference;
    }
    void AddPassage(::Engine::Ref<SceneHandlePassage> passage) { _passages.push_back(std::move(passage)); }
    void AddProperty(::Engine::Ref<SceneHandleProperty> property) {
        _properties.push_back(std::move(property));
    }
    void set_Environment(::Engine::Ref<SceneHandle> environment) { _environment = std::move(environment); }

private:
    ::Tarnwick::Core::Runtime::GUIDField _guid = ::Tarnwick::Core::Runtime::GUIDField::Default();
    std::string _buildPath;
    bool _buildHasRefernece = false;
    PassageList _passages;
    PropertyList _properties;
    ::Engine::Ref<SceneHandle> _environment;
};

}  // namespace Tarnwick::SceneManagement::Runtime
