#pragma once
// AnchorPoint: the small body a rope end holds on to, with a default model that a custom model can
// replace. The default model's object is active exactly when no custom model is set.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"

namespace Game::Scripts::Runtime::Ropes {

class AnchorPoint : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(AnchorPoint, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Ropes.AnchorPoint",
                "Game.Scripts")

public:
    void Awake() override;

    const ::Engine::Ref<::Engine::Transform>& Model() const { return _model; }
    void set_Model(::Engine::Ref<::Engine::Transform> value) { _model = std::move(value); }
    const ::Engine::Ref<::Engine::Rigidbody>& Rigidbody() const { return _rigidbody; }
    // The custom model when set, else the default model's object (none without one).
    ::Engine::Ref<::Engine::GameObject> DisplayModel() const;
    // Destroys the previous custom model; the new one (may be none) is placed on the anchor.
    void SetCustomModel(const ::Engine::Ref<::Engine::GameObject>& model);

private:
    ::Engine::Ref<::Engine::Transform> _model;
    ::Engine::Ref<::Engine::GameObject> _customModel;
    ::Engine::Ref<::Engine::Rigidbody> _rigidbody;
};

}  // namespace Game::Scripts::Runtime::Ropes
