#pragma once
// Members stored with a scene handle: passages (connection points of world graphs) and typed
// properties attached to the handle.
#include "engine/core/config_asset.h"
#include "engine/core/ref.h"

namespace Tarnwick::SceneManagement::Runtime {

class SceneHandle;

class SceneHandleMember : public ::Engine::ConfigAsset {
    ENGINE_TYPE(SceneHandleMember, ::Engine::ConfigAsset,
                "Tarnwick.SceneManagement.Runtime.SceneHandleMember", "Tarnwick.SceneManagement.Runtime")

public:
    ::Engine::Ref<SceneHandle> Handle() const { return _handle; }
    // Authoring (tools and tests): the owning handle.
    void set_Handle(::Engine::Ref<SceneHandle> handle) { _handle = std::move(handle); }

private:
    ::Engine::Ref<SceneHandle> _handle;
};

// A named connection point of a scene; world graph connections join passages of two handles.
class SceneHandlePassage : public SceneHandleMember {
    ENGINE_TYPE_PLAIN(SceneHandlePassage, SceneHandleMember,
                      "Tarnwick.SceneManagement.Runtime.SceneHandlePassage",
                      "Tarnwick.SceneManagement.Runtime")

public:
    static constexpr const char* DefaultName = "Entry";
    // A new passage owned by the handle, named "Entry" (not added to the handle's list).
    static ::Engine::Ref<SceneHandlePassage> CreateDefault(::Engine::Ref<SceneHandle> handle);
};

// Base of the typed properties a handle carries (a boss marker and the like).
class SceneHandleProperty : public SceneHandleMember {
    ENGINE_TYPE_PLAIN(SceneHandleProperty, SceneHandleMember,
                      "Tarnwick.SceneManagement.Runtime.SceneHandleProperty",
                      "Tarnwick.SceneManagement.Runtime")

public:
    ~SceneHandleProperty() override = 0;
};

inline SceneHandleProperty::~SceneHandleProperty() = default;

}  // namespace Tarnwick::SceneManagement::Runtime
