/*
 * Keeps terms and their texts in one shared table, so a text stored by one caller is seen by the
 * next lookup.
 */
#include "engine/core/text/localization_terms.h"

#include "engine/core/base/statics.h"

namespace Engine {

namespace {
struct Table {
    std::unordered_map<std::string, std::string> terms;
};
Table& Terms() {
    return Statics::Instance<Table>();
}
}  // namespace

void LocalizationTerms::Set(const std::string& term, const std::string& text) {
    Terms().terms[term] = text;
}

// On a missing term this leaves text untouched, while a stored empty text still counts as found.
bool LocalizationTerms::TryGetTranslation(const std::string& term, std::string& text) {
    auto it = Terms().terms.find(term);
    if (it == Terms().terms.end()) return false;
    text = it->second;
    return true;
}

std::string LocalizationTerms::Translate(const std::string& term) {
    std::string text;
    return TryGetTranslation(term, text) ? text : term;
}

void LocalizationTerms::Clear() {
    Terms().terms.clear();
}

}  // namespace Engine
