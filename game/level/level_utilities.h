#pragma once
// Level design helpers:
//   CollisionSoundInvoker: plays its sound when its body hits something, only from one frame after
//   it starts, while inside a section volume, more than _playSelfDelay s after its own last play,
//   more than _playDelay s after the same sound event was last played by anyone (shared for the
//   whole run, keyed by the event's member GUID) and, when set, at a body speed of _minSpeed or more.
//   ObjectResizer: applies the chosen set of local scales when enabled; an index outside the sets
//   throws ArgumentOutOfRangeException and changes nothing.
//   RaycastLenghtAdapter: when enabled, stretches its local z to the nearest surface ahead (at most
//   10 hits considered, the owner body's colliders skipped); no hit leaves the scale as it was.
#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "engine/physics/collision.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "game/section-actors/section_actor.h"
#include "game/weapons/audio_simulator.h"
#include "studio/core/optional.h"

namespace Game::Scripts::Runtime::Level {

class CollisionSoundInvoker : public ::Engine::ScriptBehaviour, public ISectionActor {
    ENGINE_TYPE(CollisionSoundInvoker, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Level.CollisionSoundInvoker", "Game.Scripts")

public:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(::Engine::Collision& collision) override;

    void OnSectionEnter(LevelSection&) override { _inSection = true; }
    void OnSectionExit(LevelSection&) override { _inSection = false; }
    void OnActorDeactivated() override { _inSection = false; }

    void set_Sound(AudioEventReference sound) { _sound = std::move(sound); }
    void set_Body(::Engine::Ref<::Engine::Rigidbody> body) { _rigidbody = std::move(body); }
    void set_MinSpeed(float v) {
        _minSpeed.Enabled = true;
        _minSpeed.Value = v;
    }
    static std::map<std::string, float>& sLastPlayTimes();

private:
    ::Engine::Ref<::Engine::Rigidbody> _rigidbody;
    ::Tarnwick::Core::Runtime::Optional<float> _minSpeed;
    float _playDelay = 0.01f;
    float _playSelfDelay = 0.1f;
    AudioEventReference _sound;
    bool _started = false;
    int _startFrame = -1;
    bool _inSection = false;
    float _lastOwnPlayTime = 0.0f;
};

struct ResizeElement {
    ENGINE_RECORD(ResizeElement, void, "Game.Scripts.Runtime.Level.ObjectResizer+ResizeElement",
                  "Game.Scripts")
    ::Engine::Ref<::Engine::Transform> _target;
    ::Engine::Vector3 _size{1, 1, 1};
    void Apply() const;
};

struct SizeData {
    ENGINE_RECORD(SizeData, void, "Game.Scripts.Runtime.Level.ObjectResizer+SizeData", "Game.Scripts")
    static constexpr const char* DefaultKey = "Size";
    std::string Key = DefaultKey;
    std::vector<ResizeElement> Sizes;
    void Apply() const;
};

class ObjectResizer : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(ObjectResizer, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.ObjectResizer",
                "Game.Scripts")

public:
    struct Choice {
        int Value;
        std::string Label;
    };
    void OnEnable() override { Resize(); }
    void Resize();
    std::vector<Choice> GetAllSizeVariables() const;
    void set_Sizes(std::vector<SizeData> sizes, int selected) {
        _sizes = std::move(sizes);
        _selectedSize = selected;
    }

private:
    int _selectedSize = 0;
    std::vector<SizeData> _sizes;
};

class RaycastLenghtAdapter : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(RaycastLenghtAdapter, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Level.RaycastLenghtAdapter", "Game.Scripts")

public:
    static constexpr int MaxHits = 10;
    void OnEnable() override { Adapt(); }
    void Adapt();
    void set_Owner(::Engine::Ref<::Engine::Rigidbody> v) { _ownerRigidbody = std::move(v); }
    void set_Layers(int mask) { _layers = mask; }

private:
    ::Engine::Ref<::Engine::Rigidbody> _ownerRigidbody;
    int _layers = -1;
};

}  // namespace Game::Scripts::Runtime::Level
