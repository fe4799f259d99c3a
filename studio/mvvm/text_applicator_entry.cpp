/*
 * Registers the entry's four members under the names that content uses as keys, so renaming a
 * string here breaks the prefabs that set it.
 */
#include "studio/mvvm/text_applicator_entry.h"

namespace Tarnwick::MVVM::Runtime {

void TextApplicatorEntry::Describe(::Engine::TypeBuilder<TextApplicatorEntry>& t) {
    t.Field("property", &TextApplicatorEntry::property).Public();
    t.Field("wildcard", &TextApplicatorEntry::wildcard).Public();
    t.Field("smooth", &TextApplicatorEntry::smooth).Public();
    t.Field("maxDigitsAfterPoint", &TextApplicatorEntry::maxDigitsAfterPoint).Public();
}

}  // namespace Tarnwick::MVVM::Runtime
