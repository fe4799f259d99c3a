/*
 * Offers two ways to start a bar when it is enabled, both built on its target and SetProgress:
 * show the target at once, or empty the bar and let it fill.
 */
#include "studio/mvvm/progress_bar_manipulators.h"

namespace Tarnwick::MVVM::Runtime {

void ProgressBarApplicatorManipulator::Describe(::Engine::TypeBuilder<ProgressBarApplicatorManipulator>&) {}
void ProgressImmediateSet::Describe(::Engine::TypeBuilder<ProgressImmediateSet>&) {}
void ProgressStartFromZero::Describe(::Engine::TypeBuilder<ProgressStartFromZero>&) {}

void ProgressImmediateSet::Execute(ProgressBarApplicator& bar) {
    bar.SetProgress(bar.TargetProgress(), true);
}

void ProgressStartFromZero::Execute(ProgressBarApplicator& bar) {
    // The jump to 0 must come first, because the animated call starts from the progress shown at
    // that moment.
    bar.SetProgress(0.0f, true);
    bar.SetProgress(bar.TargetProgress(), false);
}

}  // namespace Tarnwick::MVVM::Runtime
