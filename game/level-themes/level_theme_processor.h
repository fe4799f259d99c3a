#pragma once
// LevelThemeProcessor: the observer that themes each level after its scene loads. The remote
// settings string gives how many levels a theme lasts, the theme group and the skins group; the
// theme advances every ChangeAfter levels and wraps around its group (ChangeAfter 0 keeps theme 0).
// From the level start until the next load a changed string is parsed but not applied. A string
// that does not parse leaves the settings on their defaults, with a logged error. The fog waits
// until the environment scene (or, without one, the level scene) has loaded.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type.h"
#include "engine/render/sprite.h"
#include "game/integrations/remote_params.h"
#include "game/level-themes/level_theme.h"
#include "game/observers/game_observer.h"
#include "studio/mvvm/value_provider.h"

namespace Game::Scripts::Runtime::Level {

class LevelThemeProcessor : public Observers::GameObserver {
    ENGINE_TYPE(LevelThemeProcessor, Observers::GameObserver,
                "Game.Scripts.Runtime.Level.LevelThemeProcessor", "Game.Scripts")

public:
    struct LevelThemeContainer {
        ENGINE_RECORD(LevelThemeContainer, void,
                      "Game.Scripts.Runtime.Level.LevelThemeProcessor+LevelThemeContainer", "Game.Scripts")
        std::string Group;
        std::vector<::Engine::Ref<LevelTheme>> LevelThemes;
    };
    template <class T>
    using Value = ::Tarnwick::MVVM::Runtime::ValueProvider<T>;

    void Init() override {}
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelStarted() override { _levelStarted = true; }
    void OnAfterLevelLoad() override;
    void UpdateThemeParams();
    void UpdateTheme();

    // The theme index for a level number, ChangeAfter and group size.
    static int ThemeIndex(int levelNumber, int changeAfter, int themes);
    const Integrations::LevelThemeParams& Params() const { return _themeParams; }

    void set_Models(Value<int> levelNumber, Value<std::optional<std::string>> rawParams,
                    Value<int> setPointsCount, Value<int> progressValue,
                    Value<::Engine::Ref<::Engine::Sprite>> currentIcon,
                    Value<::Engine::Ref<::Engine::Sprite>> nextIcon) {
        _levelNumber = std::move(levelNumber);
        _rawParams = std::move(rawParams);
        _setPointsCount = std::move(setPointsCount);
        _progressValue = std::move(progressValue);
        _currentThemeIcon = std::move(currentIcon);
        _nextThemeIcon = std::move(nextIcon);
    }
    void set_Themes(std::vector<LevelThemeContainer> themes) { _levelThemes = std::move(themes); }

private:
    ::Engine::Routine WaitLoadingActiveScene(LevelTheme::Action onLoaded);

    Value<int> _levelNumber{1};
    Value<std::optional<std::string>> _rawParams{std::optional<std::string>()};
    Value<int> _setPointsCount{0};
    Value<int> _progressValue{0};
    Value<::Engine::Ref<::Engine::Sprite>> _currentThemeIcon{::Engine::Ref<::Engine::Sprite>()};
    Value<::Engine::Ref<::Engine::Sprite>> _nextThemeIcon{::Engine::Ref<::Engine::Sprite>()};
    std::vector<LevelThemeContainer> _levelThemes;
    Integrations::LevelThemeParams _themeParams;
    bool _levelStarted = false;
    ::Engine::EventToken _rawToken = 0;
    ::Engine::RoutineHandle _fogRoutine;
};

void RegisterLevelThemeObjectTypes();

}  // namespace Game::Scripts::Runtime::Level
