#pragma once
// RopeCustomBehaviour: base of a skin's per-rope behaviour. A skin that uses one holds a template;
// each rope clones it under its model when the skin is applied and destroys it on the next change.
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"

namespace Game::Scripts::Runtime::Ropes {

class Rope;

class RopeCustomBehaviour : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(RopeCustomBehaviour, ::Engine::ScriptBehaviour,
                      "Game.Scripts.Runtime.Ropes.RopeCustomBehaviour", "Game.Scripts")

public:
    const ::Engine::Ref<Ropes::Rope>& Rope() const { return _rope; }
    void Init(::Engine::Ref<Ropes::Rope> rope) {
        _rope = std::move(rope);
        Init();
    }

protected:
    virtual void Init() {}

private:
    ::Engine::Ref<Ropes::Rope> _rope;
};

}  // namespace Game::Scripts::Runtime::Ropes
