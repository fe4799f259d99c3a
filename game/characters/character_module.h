#pragma once
// CharacterModule: base of every module of a Character. Modules reach each other only through the
// owner's module container; Ragdoll and Animations are read through the owner at each use.
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "game/characters/character.h"
#include "studio/core/module_behaviour.h"

namespace Game::Scripts::Runtime::Characters {

class CharacterModule : public ::Tarnwick::Common::Runtime::ModuleBehaviour<Character> {
    using Base = ::Tarnwick::Common::Runtime::ModuleBehaviour<Character>;
    ENGINE_TYPE_PLAIN(CharacterModule, Base, "Game.Scripts.Runtime.Characters.CharacterModule",
                      "Game.Scripts")

public:
    using Base::Init;

    // The owner's; nothing before Init or when the owner has none.
    ::Engine::Ref<ActiveRagdoll> Ragdoll() const;
    ::Engine::Ref<AnimationsController> Animations() const;
    // The owner's first module of that type (nothing without an owner or such a module).
    template <class T>
    ::Engine::Ref<T> Sibling() const {
        const ::Engine::Ref<Character> owner = Owner();
        return owner ? owner->Modules().template Get<T>() : ::Engine::Ref<T>();
    }

    void Init() override = 0;
    void LateInit() override {}
    void DelayedInit() override {}
    void OnModuleEnable() override {}
    void OnModuleDisable() override {}
};

}  // namespace Game::Scripts::Runtime::Characters
