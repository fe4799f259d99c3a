#pragma once
// CollidersIgnoreGroup: makes the colliders of its object and active descendants (fixed when the
// component is created) ignore a changing set of other colliders in the physics engine, and undoes
// it. Ignored colliders destroyed meanwhile are skipped.
#include <unordered_set>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/physics/collider.h"

namespace Game::Scripts::Runtime::Characters {

class CollidersIgnoreGroup : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(CollidersIgnoreGroup, ::Engine::ScriptBehaviour,
                      "Game.Scripts.Runtime.Characters.CollidersIgnoreGroup", "Game.Scripts")

public:
    using ColliderSet = std::unordered_set<::Engine::Ref<::Engine::Collider>>;

    void Awake() override;
    void SetCollidersIgnoreMatrix(bool ignore);
    // Adds ownerColliders to the ignored set (after restoring and emptying it with resetPrevious).
    void SetCollidersIgnoreMatrix(const std::vector<::Engine::Ref<::Engine::Collider>>& ownerColliders,
                                  bool resetPrevious);
    void ResetIgnoreMatrixAndClearColliders();
    // Between each own collider and collider; the ignored set is not changed.
    void SetColliderIgnore(const ::Engine::Ref<::Engine::Collider>& collider, bool ignore);

    const ColliderSet& OwnColliders() const { return _ownColliders; }
    const ColliderSet& IgnoredColliders() const { return _ignoredColliders; }

private:
    ColliderSet _ownColliders;
    ColliderSet _ignoredColliders;
    std::vector<::Engine::Ref<::Engine::Collider>> _ignoredOrder;  // the set in the order added
};

}  // namespace Game::Scripts::Runtime::Characters
