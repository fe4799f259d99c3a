#pragma once
// Level tutorial pieces:
// - LevelElementTutorialPoint: a point a pointer hint can aim at, registered while enabled, under
//   an identifier when it has one (identifiers are unique among enabled points: a second one is
//   refused with an error, and its disable leaves the first one's entry alone).
// - WorldTargetTutorial: a world-space hint on a level element, shown on Activate unless the
//   current level is past its last level.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"

namespace Game::Scripts::Runtime::Level {

class LevelElementTutorialPoint : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(LevelElementTutorialPoint, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Tutorial.LevelElementTutorialPoint", "Game.Scripts")

public:
    // In enabling order.
    static const std::vector<::Engine::Ref<LevelElementTutorialPoint>>& CurrentPoints();
    static const std::map<std::string, ::Engine::Ref<LevelElementTutorialPoint>>& CurrentPointsByID();

    void OnEnable() override;
    void OnDisable() override;
    ::Engine::Vector3 Position() const;
    void set_StoreByID(std::optional<std::string> id) { _soreByID = std::move(id); }

private:
    ::Engine::Ref<::Engine::Transform> _overridePosition;
    std::optional<std::string> _soreByID;
    std::string _term = "tutorial/target";
};

class WorldTargetTutorial : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(WorldTargetTutorial, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Tutorial.WorldTargetTutorial", "Game.Scripts")

public:
    void Awake() override;
    void Activate();
    void Deactivate();
    bool Shown() const;
    void set_Canvas(::Engine::Ref<::Engine::GameObject> canvas) { _canvas = std::move(canvas); }
    void set_MaxLevelForShow(std::optional<int> level) { _maxLevelForShow = level; }

private:
    ::Engine::Ref<::Engine::GameObject> _canvas;
    bool _activateAtStart = false;
    std::optional<int> _maxLevelForShow;
};

}  // namespace Game::Scripts::Runtime::Level
