#pragma once
// LevelObjectAbSelector: a remote A-B parameter string ("start level;level step;disable special
// group") shows or hides an optional level object for the current level number. It follows the
// string's changes while enabled until the level starts; then the choice holds for that level. A
// malformed string is logged and leaves the object as it was.
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "game/integrations/remote_params.h"
#include "game/models/game_events_interface.h"
#include "studio/mvvm/property_reference.h"

namespace Game::Scripts::Runtime::Characters {

class LevelObjectAbSelector : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(LevelObjectAbSelector, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Characters.LevelObjectAbSelector", "Game.Scripts")

public:
    using RawParams = ::Tarnwick::MVVM::Runtime::Property<std::optional<std::string>>;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateParams();
    const Integrations::LevelObjectAbParams& Params() const { return _params; }

    void set_GameEvents(::Tarnwick::MVVM::Runtime::GameEventsInterface events) {
        _gameEvents = std::move(events);
    }
    void set_RawParams(RawParams value) { _rawParams = std::move(value); }
    void set_IsSpecialGroup(bool value) { _isSpecialGroup = value; }
    void set_VisualPoint(::Engine::Ref<::Engine::GameObject> value) { _visualPoint = std::move(value); }

private:
    void StopFollowing();

    ::Tarnwick::MVVM::Runtime::GameEventsInterface _gameEvents;
    RawParams _rawParams;
    bool _isSpecialGroup = false;
    ::Engine::Ref<::Engine::GameObject> _visualPoint;
    Integrations::LevelObjectAbParams _params;
    ::Engine::EventToken _levelStartedToken = 0;
    ::Engine::EventToken _paramsToken = 0;
};

}  // namespace Game::Scripts::Runtime::Characters
