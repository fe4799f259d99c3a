#pragma once
// HostageAnimationController: fires the hostage's animator triggers (help, happy, run). The animator
// is the first one among the object's descendants unless one is configured.
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "game/characters/character_module.h"

namespace Game::Scripts::Runtime::Characters {

class HostageAnimationController : public CharacterModule {
    ENGINE_TYPE(HostageAnimationController, CharacterModule,
                "Game.Scripts.Runtime.Characters.HostageAnimationController", "Game.Scripts")

public:
    void Awake() override;
    void Init() override {}

    void StartHelp() { SetTrigger(_helpTrigger); }
    void StartHappy() { SetTrigger(_happyTrigger); }
    void StartRun() { SetTrigger(_runTrigger); }
    // Nothing without an animator.
    void SetTrigger(const std::string& key);

    const ::Engine::Ref<::Engine::Animator>& Controller() const { return _controller; }
    void set_Controller(::Engine::Ref<::Engine::Animator> value) { _controller = std::move(value); }

private:
    ::Engine::Ref<::Engine::Animator> _controller;
    std::string _helpTrigger = "Help";
    std::string _happyTrigger = "Happy";
    std::string _runTrigger = "Run";
};

}  // namespace Game::Scripts::Runtime::Characters
