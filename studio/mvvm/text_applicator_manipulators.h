#pragma once
// What a text applicator does each time it is enabled:
//   TextImmediateSet    shows every entry's current value at once (every entry needs a member);
//   TextStartFromZero   sets every number entry to 0 at once, then sends all values, so smooth
//                       numbers count up from 0.
#include "studio/mvvm/applicator_manipulator.h"
#include "studio/mvvm/text_applicator.h"

namespace Tarnwick::MVVM::Runtime {

class TextApplicatorManipulator : public ApplicatorManipulator<TextApplicator> {
    ENGINE_RECORD_POLY(TextApplicatorManipulator, ApplicatorManipulator<TextApplicator>,
                       "Tarnwick.MVVM.Runtime.TextApplicatorManipulator", "Tarnwick.MVVM.Runtime")
};

class TextImmediateSet final : public TextApplicatorManipulator {
    ENGINE_RECORD_POLY(TextImmediateSet, TextApplicatorManipulator, "Tarnwick.MVVM.Runtime.TextImmediateSet",
                       "Tarnwick.MVVM.Runtime")
    void Execute(TextApplicator& text) override;
};

class TextStartFromZero final : public TextApplicatorManipulator {
    ENGINE_RECORD_POLY(TextStartFromZero, TextApplicatorManipulator,
                       "Tarnwick.MVVM.Runtime.TextStartFromZero", "Tarnwick.MVVM.Runtime")
    void Execute(TextApplicator& text) override;
};

}  // namespace Tarnwick::MVVM::Runtime
