/*
 * Implements the data saver on top of the engine's StoredSettings. Integers, floats and strings
 * pass straight through, while bools are kept as integers and dates as decimal text. Setters end
 * in an optional Save, so several writes can be made first and flushed together by the last one.
 */
#include "publisher-sdk/core/data_saver.h"

#include <charconv>

#include "engine/core/text/format.h"
#include "engine/storage/stored_settings.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Core {

using ::Engine::StoredSettings;

void PreferencesDataSaver::Describe(::Engine::TypeBuilder<PreferencesDataSaver>& t) {
    t.Implements<IDataSaver>();
}

void PreferencesDataSaver::DeleteAll() {
    StoredSettings::DeleteAll();
}
void PreferencesDataSaver::DeleteKey(std::string_view prefsKey) {
    StoredSettings::DeleteKey(prefsKey);
}
void PreferencesDataSaver::Save() {
    StoredSettings::Save();
}
bool PreferencesDataSaver::HasKey(std::string_view prefKey) const {
    return StoredSettings::HasKey(prefKey);
}

int PreferencesDataSaver::GetInt(std::string_view prefKey, int noKeyValue) const {
    return StoredSettings::GetInt(prefKey, noKeyValue);
}
float PreferencesDataSaver::GetFloat(std::string_view prefKey, float noKeyValue) const {
    return StoredSettings::GetFloat(prefKey, noKeyValue);
}
bool PreferencesDataSaver::GetBool(std::string_view prefKey, bool noKeyValue) const {
    // Checked first because the integer read below passes no fallback and could not tell an absent
    // key from a stored false.
    if (!StoredSettings::HasKey(prefKey)) return noKeyValue;
    // Only 1 is true; a stored 2 reads as false.
    return StoredSettings::GetInt(prefKey) == 1;
}
std::string PreferencesDataSaver::GetString(std::string_view prefKey, std::string_view noKeyValue) const {
    return StoredSettings::GetString(prefKey, noKeyValue);
}

::Engine::DateTime PreferencesDataSaver::GetDate(std::string_view prefKey,
                                                 ::Engine::DateTime noKeyValue) const {
    const std::string text = StoredSettings::GetString(prefKey);
    // An absent key and an empty text both give the fallback, without logging an error.
    if (text.empty()) return noKeyValue;
    std::int64_t binary = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // from_chars stops at the first character that does not fit, so the end is compared too:
    // "123abc" parses as 123 but is rejected. A number too large for 64 bits sets the error code.
    if (error != std::errc() || end != text.data() + text.size()) {
        LogUnreadable(prefKey, "not a date");
        return noKeyValue;
    }
    // Reverses the ToBinary of SetDate.
    return ::Engine::DateTime::FromBinary(binary);
}

void PreferencesDataSaver::SetBool(std::string_view prefKey, bool setValue, bool forceSave) {
    // SetInt does the saving, so Save is not called here as well.
    SetInt(prefKey, setValue ? 1 : 0, forceSave);
}
void PreferencesDataSaver::SetInt(std::string_view prefKey, int setValue, bool forceSave) {
    StoredSettings::SetInt(prefKey, setValue);
    if (forceSave) Save();
}
void PreferencesDataSaver::SetFloat(std::string_view prefKey, float setValue, bool forceSave) {
    StoredSettings::SetFloat(prefKey, setValue);
    if (forceSave) Save();
}
void PreferencesDataSaver::SetString(std::string_view prefKey, std::string_view setValue, bool forceSave) {
    StoredSettings::SetString(prefKey, setValue);
    if (forceSave) Save();
}
void PreferencesDataSaver::SetDate(std::string_view prefKey, ::Engine::DateTime setValue, bool forceSave) {
    // The binary form is a 64-bit number, so it is stored as text rather than through the int
    // setter.
    SetString(prefKey, std::to_string(setValue.ToBinary()), forceSave);
}

void PreferencesDataSaver::LogUnreadable(std::string_view prefKey, std::string_view reason) const {
    // Reports the key and the reason as an error, but does not throw or remove the value; the
    // caller goes on with its fallback.
    Quenlo::Logger()->LogError(
        ::Engine::Format(UnreadableDataMessage, std::string(prefKey), std::string(reason)));
}

}  // namespace QuenloSDK::Module::Core
