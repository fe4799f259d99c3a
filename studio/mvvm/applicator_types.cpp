/*
 * Gathers the applicator types into one registration call: the shared settings and base types
 * first, then the progress-bar family, then the text family. It keeps no state of its own.
 */
#include "studio/mvvm/applicator_types.h"

#include "studio/mvvm/applicator_lerp_settings.h"
#include "studio/mvvm/data_model_applicator.h"
#include "studio/mvvm/dynamic_text_string_selector.h"
#include "studio/mvvm/progress_bar_applicator.h"
#include "studio/mvvm/progress_bar_manipulators.h"
#include "studio/mvvm/text_applicator.h"
#include "studio/mvvm/text_applicator_manipulators.h"

namespace Tarnwick::MVVM::Runtime {
// Each instantiation of a template is a separate C++ type, so ApplicatorManipulator appears once
// per applicator, next to its concrete kinds and picker. Another applicator or manipulator kind
// needs its own entry in these lists.
void RegisterApplicatorTypes() {
    ::Engine::RegisterTypesOf<ApplicatorLerpSettings, DataModelApplicator, IDynamicTextStringSelector>();
    ::Engine::RegisterTypesOf<ProgressBarApplicator, ProgressBarApplicatorMode,
                              ApplicatorManipulator<ProgressBarApplicator>, ProgressBarApplicatorManipulator,
                              ProgressImmediateSet, ProgressStartFromZero,
                              ProgressBarApplicator::ManipulatorPicker>();
    ::Engine::RegisterTypesOf<TextApplicator, TextApplicatorEntry, ApplicatorManipulator<TextApplicator>,
                              TextApplicatorManipulator, TextImmediateSet, TextStartFromZero,
                              TextApplicator::ManipulatorPicker>();
}

}  // namespace Tarnwick::MVVM::Runtime
