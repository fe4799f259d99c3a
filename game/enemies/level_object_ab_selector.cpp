/*
 * Turns the remote string and the current level number into a SetActive call on the visual point.
 * Enabling subscribes to the string and to the level start, then evaluates once; the level start
 * drops the string subscription, and disabling removes whatever is left.
 */
#include "game/enemies/level_object_ab_selector.h"

#include "studio/scene-management/world_graph_manager.h"

namespace Game::Scripts::Runtime::Characters {

void LevelObjectAbSelector::Describe(::Engine::TypeBuilder<LevelObjectAbSelector>& t) {
    t.Field("_gameEvents", &LevelObjectAbSelector::_gameEvents).SerializeField();
    t.Field("_rawParams", &LevelObjectAbSelector::_rawParams).SerializeField();
    t.Field("_isSpecialGroup", &LevelObjectAbSelector::_isSpecialGroup).SerializeField();
    t.Field("_visualPoint", &LevelObjectAbSelector::_visualPoint).SerializeField();
}

void LevelObjectAbSelector::OnEnable() {
    if (_gameEvents.Model())
        _levelStartedToken = _gameEvents.LevelStarted().Invoked().Add([this] { StopFollowing(); });
    if (_rawParams.HasReference())
        _paramsToken = _rawParams.ValueChanged().Add(
            [this](const std::optional<std::string>&, const std::optional<std::string>&) { UpdateParams(); });
    // The events report only later changes, so the present value is evaluated here.
    UpdateParams();
}

void LevelObjectAbSelector::StopFollowing() {
    // Token 0 means not subscribed, so OnDisable after a level start removes nothing twice.
    if (_paramsToken && _rawParams.HasReference()) _rawParams.ValueChanged().Remove(_paramsToken);
    _paramsToken = 0;
}

void LevelObjectAbSelector::OnDisable() {
    if (_levelStartedToken && _gameEvents.Model())
        _gameEvents.LevelStarted().Invoked().Remove(_levelStartedToken);
    _levelStartedToken = 0;
    StopFollowing();
}

void LevelObjectAbSelector::UpdateParams() {
    if (!_rawParams.HasReference() || !_visualPoint) return;
    // Outside input: a malformed string is logged by TryParse and changes nothing here.
    if (!_params.TryParse(_rawParams.Value().value_or(std::string()))) return;
    // "-1;-1;false" hides the object for every selector, "0;-1;true" only for those in the special
    // group.
    if (_params.StartLevel() < 0 || (_isSpecialGroup && _params.IsDisableSpecialGroup())) {
        _visualPoint->SetActive(false);
        return;
    }
    const auto manager = ::Tarnwick::SceneManagement::Runtime::WorldGraphManager::CurrentManager();
    const int level = manager ? manager->Data().CurrentLevelNumber.Value() : 0;
    _visualPoint->SetActive(_params.ValidateByLevel(level));
}

}  // namespace Game::Scripts::Runtime::Characters
