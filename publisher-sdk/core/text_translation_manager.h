#pragma once
// Translations of the SDK's own texts by key and language, with a default language to fall back on.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/type.h"

namespace QuenloSDK::Module::Core {

class ITextTranslationManager {
    ENGINE_INTERFACE(ITextTranslationManager, "QuenloSDK.Module.Core.ITextTranslationManager",
                     "QuenloSDK.Module.Core")

public:
    virtual ~ITextTranslationManager() = default;
    virtual const std::string& DefaultLanguage() const = 0;
    virtual void SetDefaultLanguage(std::string_view language) = 0;
    virtual void AddTranslation(std::string_view language, std::string_view key, std::string_view text) = 0;
    // The text in language; else (with a warning) in the default language; else the key itself.
    virtual std::string GetText(std::string_view key, std::string_view language) const = 0;
};

class TextTranslationManager final : public ITextTranslationManager {
    ENGINE_RECORD_POLY(TextTranslationManager, void, "QuenloSDK.Module.Core.TextTranslationManager",
                       "QuenloSDK.Module.Core")

    static constexpr const char* MissingTextMessage = "Text with key:{0} in not presented in {1}";

    const std::string& DefaultLanguage() const override { return _defaultLanguage; }
    void SetDefaultLanguage(std::string_view language) override { _defaultLanguage = language; }
    void AddTranslation(std::string_view language, std::string_view key, std::string_view text) override;
    std::string GetText(std::string_view key, std::string_view language) const override;

private:
    const std::string* Find(std::string_view language, std::string_view key) const;

    std::string _defaultLanguage = "en";
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> _texts;
};

}  // namespace QuenloSDK::Module::Core
