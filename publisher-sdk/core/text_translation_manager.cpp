/*
 * Stores texts by language and key, and answers lookups with a fallback to the default language
 * and then to the key itself.
 */
#include "publisher-sdk/core/text_translation_manager.h"

#include "engine/core/text/format.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Core {

void TextTranslationManager::Describe(::Engine::TypeBuilder<TextTranslationManager>& t) {
    t.Implements<ITextTranslationManager>();
}

void TextTranslationManager::AddTranslation(std::string_view language, std::string_view key,
                                            std::string_view text) {
    // Creates the language on first use; adding the same key again replaces its text.
    _texts[std::string(language)].insert_or_assign(std::string(key), std::string(text));
}

// The pointer refers to the stored string, so it must not be kept after that entry is changed or
// removed.
const std::string* TextTranslationManager::Find(std::string_view language, std::string_view key) const {
    auto lang = _texts.find(language);
    if (lang == _texts.end()) return nullptr;
    auto text = lang->second.find(key);
    return text == lang->second.end() ? nullptr : &text->second;
}

std::string TextTranslationManager::GetText(std::string_view key, std::string_view language) const {
    if (const std::string* text = Find(language, key)) return *text;
    // Logged before the fallback, so a text found only in the default language still leaves a
    // warning.
    Quenlo::Logger()->LogWarning(
        ::Engine::Format(MissingTextMessage, std::string(key), std::string(language)));
    if (language != _defaultLanguage)
        if (const std::string* text = Find(_defaultLanguage, key)) return *text;
    return std::string(key);
}

}  // namespace QuenloSDK::Module::Core
