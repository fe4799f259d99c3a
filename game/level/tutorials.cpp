/*
 * Keeps a shared registry of enabled tutorial points and switches the canvas of world-space hints.
 * Points enter the registry in OnEnable and leave it in OnDisable, going to a list when they have
 * no identifier and to a map when they have one. WorldTargetTutorial does not use the registry;
 * its state is simply whether its canvas is active.
 */
#include "game/level/tutorials.h"

#include <algorithm>

#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "studio/scene-management/world_graph_manager.h"

namespace Game::Scripts::Runtime::Level {

using ::Engine::Ref;

void LevelElementTutorialPoint::Describe(::Engine::TypeBuilder<LevelElementTutorialPoint>& t) {
    t.Field("_overridePosition", &LevelElementTutorialPoint::_overridePosition).SerializeField();
    t.Field("_soreByID", &LevelElementTutorialPoint::_soreByID).SerializeField();
    t.Field("_term", &LevelElementTutorialPoint::_term).SerializeField();
}

namespace {
struct Points {
    std::vector<Ref<LevelElementTutorialPoint>> unnamed;
    std::map<std::string, Ref<LevelElementTutorialPoint>> byId;
};
Points& Registry() {
    return ::Engine::Statics::Instance<Points>();
}
}  // namespace

const std::vector<Ref<LevelElementTutorialPoint>>& LevelElementTutorialPoint::CurrentPoints() {
    return Registry().unnamed;
}
const std::map<std::string, Ref<LevelElementTutorialPoint>>& LevelElementTutorialPoint::CurrentPointsByID() {
    return Registry().byId;
}

void LevelElementTutorialPoint::OnEnable() {
    Ref<LevelElementTutorialPoint> self(this);
    if (!_soreByID) {
        // The search keeps a point from being listed twice if it is enabled again while still
        // registered.
        if (std::find(Registry().unnamed.begin(), Registry().unnamed.end(), self) == Registry().unnamed.end())
            Registry().unnamed.push_back(self);
        return;
    }
    // emplace leaves an existing entry untouched and returns it, so the first point keeps the
    // identifier. Finding itself there is no error; another point, or a reference that is no
    // longer alive, is logged.
    auto [it, added] = Registry().byId.emplace(*_soreByID, self);
    if (!added && it->second != self)
        ::Engine::Debug::LogError("LevelElementTutorialPoint: the identifier '" + *_soreByID +
                                  "' is already used by " +
                                  (it->second ? it->second->name() : std::string("a destroyed point")));
}

// Looks in the collection that the current _soreByID points to, so the identifier must not change
// between enable and disable; the setter does not move the entry.
void LevelElementTutorialPoint::OnDisable() {
    Ref<LevelElementTutorialPoint> self(this);
    if (!_soreByID) {
        std::erase(Registry().unnamed, self);
        return;
    }
    // Only this point's own entry: a refused duplicate must not drop the first point.
    auto it = Registry().byId.find(*_soreByID);
    if (it != Registry().byId.end() && it->second == self) Registry().byId.erase(it);
}

::Engine::Vector3 LevelElementTutorialPoint::Position() const {
    return _overridePosition ? _overridePosition->position() : transform()->position();
}

void WorldTargetTutorial::Describe(::Engine::TypeBuilder<WorldTargetTutorial>& t) {
    t.Field("_canvas", &WorldTargetTutorial::_canvas).SerializeField();
    t.Field("_activateAtStart", &WorldTargetTutorial::_activateAtStart).SerializeField();
    t.Field("_maxLevelForShow", &WorldTargetTutorial::_maxLevelForShow).SerializeField();
}

void WorldTargetTutorial::Awake() {
    // Hiding comes first so that a canvas left active in the scene does not show. The start
    // activation still goes through the level check.
    Deactivate();
    if (_activateAtStart) Activate();
}

void WorldTargetTutorial::Activate() {
    if (_maxLevelForShow) {
        auto manager = ::Tarnwick::SceneManagement::Runtime::WorldGraphManager::CurrentManager();
        const int level = manager ? manager->Data().CurrentLevelNumber.Value() : 0;
        // The limit is inclusive: 5 still shows on level 5 but not on level 6. Returning here
        // leaves the canvas as it was rather than hiding it. With no limit set, the level is not
        // looked up at all.
        if (*_maxLevelForShow < level) return;
    }
    if (_canvas) _canvas->SetActive(true);
}

void WorldTargetTutorial::Deactivate() {
    if (_canvas) _canvas->SetActive(false);
}

bool WorldTargetTutorial::Shown() const {
    // Read from the canvas itself, so a change made elsewhere shows up here too.
    return _canvas && _canvas->activeSelf();
}

}  // namespace Game::Scripts::Runtime::Level
