/*
 * Turns the level number and the settings string into a theme, applies it and publishes its icons,
 * the progress and the levels per theme to bound values. A level load and a changed string both
 * end in UpdateTheme, but _levelStarted holds the second path back during play. Fog is split off
 * into a coroutine, since the scene it belongs to may still be loading.
 */
#include "game/level-themes/level_theme_processor.h"

#include <cmath>

#include "engine/core/type_of.h"
#include "engine/core/waits.h"
#include "studio/scene-management/world_graph_manager.h"

namespace Game::Scripts::Runtime::Level {

using WGM = ::Tarnwick::SceneManagement::Runtime::WorldGraphManager;

void LevelThemeProcessor::LevelThemeContainer::Describe(::Engine::TypeBuilder<LevelThemeContainer>& t) {
    t.Field("Group", &LevelThemeContainer::Group).Public();
    t.Field("LevelThemes", &LevelThemeContainer::LevelThemes).Public();
}

void LevelThemeProcessor::Describe(::Engine::TypeBuilder<LevelThemeProcessor>& t) {
    t.Field("_levelNumber", &LevelThemeProcessor::_levelNumber).SerializeField();
    t.Field("_rawParams", &LevelThemeProcessor::_rawParams).SerializeField();
    t.Field("_setPointsCount", &LevelThemeProcessor::_setPointsCount).SerializeField();
    t.Field("_progressValue", &LevelThemeProcessor::_progressValue).SerializeField();
    t.Field("_currentThemeIcon", &LevelThemeProcessor::_currentThemeIcon).SerializeField();
    t.Field("_nextThemeIcon", &LevelThemeProcessor::_nextThemeIcon).SerializeField();
    t.Field("_levelThemes", &LevelThemeProcessor::_levelThemes).SerializeField();
}

void LevelThemeProcessor::OnEnable() {
    // Change events exist only in property mode; otherwise the value is read just once, by the
    // call below.
    if (_rawParams.InPropertyMode())
        _rawToken = _rawParams.VoidValueChanged().Add([this] { UpdateThemeParams(); });
    UpdateThemeParams();
}

void LevelThemeProcessor::OnDisable() {
    if (_rawToken && _rawParams.InPropertyMode()) _rawParams.VoidValueChanged().Remove(_rawToken);
    // Zero stands for no subscription, so a repeated OnDisable removes nothing twice.
    _rawToken = 0;
}

void LevelThemeProcessor::OnAfterLevelLoad() {
    _levelStarted = false;
    UpdateTheme();
}

// A missing value is parsed as an empty string. During play Params() already shows the new
// settings while the old theme stays up.
void LevelThemeProcessor::UpdateThemeParams() {
    (void)_themeParams.TryParse(_rawParams.Value().value_or(std::string()));
    if (!_levelStarted) UpdateTheme();
}

// Levels count from 1. Level 7, every 3, of 2 themes: 6 / 3 is step 2, which wraps to 0. Level 0,
// every 1, of 3: step -1 has floor(-1/3) = -1, so -1 + 3 gives 2. The result is -1 only when there
// are no themes.
int LevelThemeProcessor::ThemeIndex(int levelNumber, int changeAfter, int themes) {
    if (themes <= 0) return -1;
    const float step =
        changeAfter == 0 ? 0.0f
                         : std::trunc(static_cast<float>(levelNumber - 1) / static_cast<float>(changeAfter));
    const float n = static_cast<float>(themes);
    const float repeated = std::clamp(step - std::floor(step / n) * n, 0.0f, n);
    // The clamp lets n itself through, so the minimum keeps the index inside the group.
    return std::min(static_cast<int>(std::floor(repeated)), themes - 1);
}

void LevelThemeProcessor::UpdateTheme() {
    const int changeAfter = _themeParams.ChangeAfter();
    // This and the switching off come before the early returns, so they happen even when no theme
    // can be applied.
    _setPointsCount.set_Value(changeAfter);
    ThemeAnchorObject::DisableAllRegistered();
    if (_levelThemes.empty()) return;
    const std::string group = _themeParams.Group();
    // An unknown group name falls back to the first container.
    const LevelThemeContainer* container = &_levelThemes.front();
    for (const auto& c : _levelThemes)
        if (c.Group == group) {
            container = &c;
            break;
        }
    const int n = static_cast<int>(container->LevelThemes.size());
    if (n == 0) return;
    const int levelNumber = _levelNumber.Value();
    const int index = ThemeIndex(levelNumber, changeAfter, n);
    const ::Engine::Ref<LevelTheme> theme = container->LevelThemes[static_cast<std::size_t>(index)];
    if (!theme) return;
    LevelTheme::Action fog;
    theme->ApplyTheme(_themeParams.SkinsGroup(), fog);
    _progressValue.set_Value(levelNumber - 1);
    _currentThemeIcon.set_Value(theme->Icon());
    // Wraps like the levels do: after index 1 of 2 comes 0, and a lone theme is its own successor.
    const ::Engine::Ref<LevelTheme> next = container->LevelThemes[static_cast<std::size_t>((index + 1) % n)];
    _nextThemeIcon.set_Value(next ? next->Icon() : ::Engine::Ref<::Engine::Sprite>());
    // A wait still running from an earlier update would otherwise bring the older theme's fog in
    // over the new one.
    if (_fogRoutine) StopCoroutine(_fogRoutine);
    _fogRoutine = StartCoroutine(WaitLoadingActiveScene(std::move(fog)));
}

::Engine::Routine LevelThemeProcessor::WaitLoadingActiveScene(LevelTheme::Action onLoaded) {
    WGM::SceneWorkflow& workflow = WGM::Environment().Handle() ? WGM::Environment() : WGM::Level();
    // Tested before the first wait, so a scene that is already loaded costs no extra frame.
    while (!(workflow.Handle() && workflow.Scene() && !workflow.Loading()))
        co_await ::Engine::WaitForEndOfFrame{};
    if (onLoaded) onLoaded();
}

void RegisterLevelThemeObjectTypes() {
    ::Engine::RegisterTypesOf<ThemeAnchor, ThemeAnchorObject, LevelTheme, LevelTheme::AnchorData,
                              LevelTheme::SkinContainerPicker, LevelThemeProcessor,
                              LevelThemeProcessor::LevelThemeContainer>();
}

}  // namespace Game::Scripts::Runtime::Level
