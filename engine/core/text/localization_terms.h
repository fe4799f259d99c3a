#pragma once
// LocalizationTerms: the stand-in for a localization service: one table of terms to their text in
// the current language. An unknown term translates to itself, so a missing entry shows its key.
#include <string>
#include <unordered_map>

namespace Engine {

class LocalizationTerms {
public:
    static void Set(const std::string& term, const std::string& text);
    static bool TryGetTranslation(const std::string& term, std::string& text);
    static std::string Translate(const std::string& term);
    static void Clear();
};

}  // namespace Engine
