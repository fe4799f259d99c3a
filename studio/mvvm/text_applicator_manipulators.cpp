/*
 * Both manipulators fetch the applicator's entry members once and write values back by position,
 * so an index in that list must mean the same entry in SetValue. Their last argument asks for the
 * value at once, without counting.
 */
#include "studio/mvvm/text_applicator_manipulators.h"

#include <cstdint>

#include "engine/core/base/exceptions.h"
#include "studio/mvvm/mvvm_extensions.h"

namespace Tarnwick::MVVM::Runtime {

void TextApplicatorManipulator::Describe(::Engine::TypeBuilder<TextApplicatorManipulator>&) {}
void TextImmediateSet::Describe(::Engine::TypeBuilder<TextImmediateSet>&) {}
void TextStartFromZero::Describe(::Engine::TypeBuilder<TextStartFromZero>&) {}

void TextImmediateSet::Execute(TextApplicator& text) {
    const auto members = text.GetEntriesMembers();
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Entries before the missing member have already been set when this throws; later ones are
        // not reached.
        if (!members[i]) throw ::Engine::NullReferenceException(::Engine::BoxText::NullReference);
        text.SetValue(static_cast<int>(i), members[i]->State(), true);
    }
}

void TextStartFromZero::Execute(TextApplicator& text) {
    const auto members = text.GetEntriesMembers();
    for (std::size_t i = 0; i < members.size(); ++i)
        if (MVVMExtensions::IsNumberProperty(members[i].Get()))
            text.SetValue(static_cast<int>(i), ::Engine::Boxed::From(std::int32_t{0}), true);
    // Has to follow the loop: with 40 in the model, the 0 is set first and this send then gives 40
    // as the new value to count to.
    text.SendValuesToDynamicText();
}

}  // namespace Tarnwick::MVVM::Runtime
