#pragma once
// ConfigAsset: base of configuration assets (designer data objects that live outside scenes).
// The asset registry (engine/assets) owns them: it enables an asset when it is loaded or created and
// disables it when the asset is destroyed or unloaded. Hook exceptions are logged, never thrown.
#include "engine/core/lifecycle.h"
#include "engine/core/object.h"

namespace Engine {

class ConfigAsset : public Object {
    ENGINE_TYPE_PLAIN(ConfigAsset, Object, "Engine.ConfigAsset", "Engine")

public:
    // OnEnable once loaded or created; OnDisable, then OnDestroy, when destroyed or unloaded.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // A fresh asset with constructor defaults and OnEnable run, owned by the asset registry.
    template <class T>
    static Ref<T> CreateInstance() {
        return RefCast<T>(CreateInstance(TypeOf<T>()));
    }
    // Null (logged) unless type is a creatable ConfigAsset type. Defined with the registry (engine_assets).
    static Ref<ConfigAsset> CreateInstance(const Type* type);

    // --- engine internals (the asset registry) ---
    bool IsAssetEnabled() const { return _assetEnabled; }
    void RunEnable() {
        if (_assetEnabled || IsDestroyed()) return;
        _assetEnabled = true;
        Lifecycle::detail::Guarded(this, [this] { OnEnable(); });
    }
    void RunDisable() {
        if (!_assetEnabled) return;
        _assetEnabled = false;
        Lifecycle::detail::Guarded(this, [this] { OnDisable(); });
    }

protected:
    void DestroyNow() override {
        if (IsDestroyed()) return;
        bool wasEnabled = _assetEnabled;
        RunDisable();
        if (wasEnabled) Lifecycle::detail::Guarded(this, [this] { OnDestroy(); });
        MarkDestroyed();
    }

private:
    bool _assetEnabled = false;
};

}  // namespace Engine
