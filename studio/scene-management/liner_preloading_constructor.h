#pragma once
// LinerPreloadingConstructor: a preloading chain of step templates run one after another. Before
// each step's Load its purpose is written to _activePurpose; after it, the finish purpose when
// enabled. An empty list ends at once.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "studio/core/optional.h"
#include "studio/mvvm/value_provider.h"
#include "studio/scene-management/preloading_module.h"
#include "studio/scene-management/preloading_modules_constructor.h"

namespace Tarnwick::Scripts::Runtime {

class LinerPreloadingConstructor : public ::Tarnwick::SceneManagement::Runtime::PreloadingModulesConstructor,
                                   public ::Tarnwick::SceneManagement::Runtime::IPreloadingPurposeSetter {
    ENGINE_TYPE(LinerPreloadingConstructor,
                ::Tarnwick::SceneManagement::Runtime::PreloadingModulesConstructor,
                "Tarnwick.Scripts.Runtime.LinerPreloadingConstructor", "Tarnwick.Scripts.Runtime")

public:
    using ModuleList = std::vector<::Engine::Ref<::Tarnwick::SceneManagement::Runtime::PreloadingModule>>;
    // Purpose texts may be none when the provider points at a text property of a model.
    using PurposeProvider = ::Tarnwick::MVVM::Runtime::ValueProvider<std::optional<std::string>>;

    ::Engine::Routine LoadingBehavior(
        ::Engine::Ref<::Tarnwick::SceneManagement::Runtime::PreloadingModulesManager> manager) override;
    std::string GetDefaultPurpose() override { return _defaultPurpose; }
    void SetPurpose(const std::string& purpose) override { _activePurpose.set_Value(purpose); }

    // --- authoring ---
    void Setup(PurposeProvider activePurpose, std::string defaultPurpose,
               ::Tarnwick::Core::Runtime::Optional<std::string> finishPurpose, ModuleList modules) {
        _activePurpose = std::move(activePurpose);
        _defaultPurpose = std::move(defaultPurpose);
        _finishPurpose = std::move(finishPurpose);
        _modules = std::move(modules);
    }

private:
    PurposeProvider _activePurpose;
    std::string _defaultPurpose;
    ::Tarnwick::Core::Runtime::Optional<std::string> _finishPurpose;
    ModuleList _modules;
};

}  // namespace Tarnwick::Scripts::Runtime
