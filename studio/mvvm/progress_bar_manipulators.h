#pragma once
// What a progress bar does each time it is enabled:
//   ProgressImmediateSet    shows the target progress at once;
//   ProgressStartFromZero   empties the bar at once, then fills it to the target over smoothTime.
#include "studio/mvvm/applicator_manipulator.h"
#include "studio/mvvm/progress_bar_applicator.h"

namespace Tarnwick::MVVM::Runtime {

class ProgressBarApplicatorManipulator : public ApplicatorManipulator<ProgressBarApplicator> {
    ENGINE_RECORD_POLY(ProgressBarApplicatorManipulator, ApplicatorManipulator<ProgressBarApplicator>,
                       "Tarnwick.MVVM.Runtime.ProgressBarApplicatorManipulator", "Tarnwick.MVVM.Runtime")
};

class ProgressImmediateSet final : public ProgressBarApplicatorManipulator {
    ENGINE_RECORD_POLY(ProgressImmediateSet, ProgressBarApplicatorManipulator,
                       "Tarnwick.MVVM.Runtime.ProgressImmediateSet", "Tarnwick.MVVM.Runtime")
    void Execute(ProgressBarApplicator& bar) override;
};

class ProgressStartFromZero final : public ProgressBarApplicatorManipulator {
    ENGINE_RECORD_POLY(ProgressStartFromZero, ProgressBarApplicatorManipulator,
                       "Tarnwick.MVVM.Runtime.ProgressStartFromZero", "Tarnwick.MVVM.Runtime")
    void Execute(ProgressBarApplicator& bar) override;
};

}  // namespace Tarnwick::MVVM::Runtime
