/*
 * Picks a value for a bone by searching a list of overrides and falling back to a default, then
 * lets the concrete class adjust the copy that is returned. An override is serialized as a list of
 * bones but searched through a set built from that list, which is refreshed on construction and
 * after loading.
 */
#pragma once
// RigConfig<T>: a per-rig value with per-bone overrides. GetConfigForBone returns ProcessConfig of
// the first override entry whose bones include the bone, else of the default; the concrete class
// decides what ProcessConfig does with `multiplier` (the character's scale).
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/assets/serialization_hooks.h"
#include "engine/core/math/humanoid_bone.h"
#include "engine/core/type.h"

namespace Game::Scripts::Runtime::Characters {

template <class T>
class RigConfig {
    ENGINE_GENERIC_RECORD(RigConfig, void, "Game.Scripts.Runtime.Characters.RigConfig`1", "Game.Scripts", T)

    struct Override : ::Engine::SerializationHooks {
        ENGINE_GENERIC_RECORD(Override, void, "Game.Scripts.Runtime.Characters.RigConfig`1+Override",
                              "Game.Scripts", T)

        Override() = default;
        Override(std::vector<::Engine::HumanoidBone> forBones, T config)
            : _forBones(std::move(forBones)), _config(std::move(config)) {
            RebuildCache();
        }
        // An entry for no bones.
        static Override Default(T config) { return Override({}, std::move(config)); }

        const T& Config() const { return _config; }
        const std::vector<::Engine::HumanoidBone>& ForBones() const { return _forBones; }
        void OnAfterDeserialize() override { RebuildCache(); }
        // The set must match _forBones. Code that edits the list directly has to call this, or
        // lookups go on using the old bones. Duplicates in the list collapse into one.
        void RebuildCache() {
            cachedBones = std::set<::Engine::HumanoidBone>(_forBones.begin(), _forBones.end());
        }

        std::vector<::Engine::HumanoidBone> _forBones;
        T _config{};
        // Derived from _forBones and not registered as a field, hence the rebuild after loading.
        std::set<::Engine::HumanoidBone> cachedBones;
    };

    RigConfig() = default;
    RigConfig(T defaultConfig, std::vector<Override> overrides)
        : _defaultConfig(std::move(defaultConfig)), _overrides(std::move(overrides)) {}
    virtual ~RigConfig() = default;

    // List order decides between overlapping entries: with {Head} first and {Head, Hips} second,
    // Head takes the first, Hips the second and Spine the default. An entry for no bones cannot
    // match.
    T GetConfigForBone(::Engine::HumanoidBone bone) const {
        for (const Override& entry : _overrides)
            if (entry.cachedBones.count(bone) != 0) return ProcessConfig(entry.Config(), bone);
        return ProcessConfig(_defaultConfig, bone);
    }

    // Receives a copy, so an adjustment made here does not pile up in the stored config over
    // repeated calls.
    virtual T ProcessConfig(T value, ::Engine::HumanoidBone bone) const = 0;

    const T& DefaultConfig() const { return _defaultConfig; }
    const std::vector<Override>& Overrides() const { return _overrides; }

    T _defaultConfig{};
    std::vector<Override> _overrides;
    float multiplier = 1.0f;
};

template <class T>
void RigConfig<T>::Describe(::Engine::TypeBuilder<RigConfig<T>>& t) {
    t.Field("_defaultConfig", &RigConfig<T>::_defaultConfig).SerializeField();
    t.Field("_overrides", &RigConfig<T>::_overrides).SerializeField();
    t.Field("multiplier", &RigConfig<T>::multiplier).Public();
}

template <class T>
void RigConfig<T>::Override::Describe(::Engine::TypeBuilder<Override>& t) {
    t.template Implements<::Engine::SerializationHooks>();
    t.Field("_forBones", &Override::_forBones).SerializeField();
    t.Field("_config", &Override::_config).SerializeField();
}

}  // namespace Game::Scripts::Runtime::Characters
