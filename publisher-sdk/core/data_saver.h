/*
 * Splits storage into a small virtual interface and two templates built on it. SetObject turns a
 * value into JSON text and passes it to SetString; Get reads that text through GetString and
 * parses it, so a storage class only has to supply the plain getters and setters. Failures in Get
 * end in LogUnreadable and the caller's fallback, not in an exception. PreferencesDataSaver is the
 * implementation over the stored settings.
 */
#pragma once
// IDataSaver: the SDK's key-value store. Objects are stored as JSON text (types with nlohmann JSON
// conversions); dates as the decimal text of their binary form.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/text/datetime.h"
#include "engine/core/type.h"

namespace QuenloSDK::Module::Core {

class IDataSaver {
    ENGINE_INTERFACE(IDataSaver, "QuenloSDK.Module.Core.IDataSaver", "QuenloSDK.Module.Core")

public:
    // {0} takes the key and {1} the reason, so a broken date under "bad" logs a line starting
    // "Data for key bad is unreadable".
    static constexpr const char* UnreadableDataMessage = "Data for key {0} is unreadable: {1}";

    virtual ~IDataSaver() = default;
    virtual void DeleteAll() = 0;
    virtual void DeleteKey(std::string_view prefsKey) = 0;
    virtual void Save() = 0;
    virtual bool HasKey(std::string_view prefKey) const = 0;
    virtual int GetInt(std::string_view prefKey, int noKeyValue = 0) const = 0;
    virtual float GetFloat(std::string_view prefKey, float noKeyValue = 0) const = 0;
    virtual bool GetBool(std::string_view prefKey, bool noKeyValue = false) const = 0;
    virtual std::string GetString(std::string_view prefKey, std::string_view noKeyValue = "") const = 0;
    virtual ::Engine::DateTime GetDate(std::string_view prefKey,
                                       ::Engine::DateTime noKeyValue = {}) const = 0;
    // In each setter forceSave decides when the store is written: true writes it at once, false
    // leaves the new value in memory, where it is lost if the state is dropped before a save.
    virtual void SetBool(std::string_view prefKey, bool setValue, bool forceSave = false) = 0;
    virtual void SetInt(std::string_view prefKey, int setValue, bool forceSave = false) = 0;
    virtual void SetFloat(std::string_view prefKey, float setValue, bool forceSave = false) = 0;
    virtual void SetString(std::string_view prefKey, std::string_view setValue, bool forceSave = false) = 0;
    virtual void SetDate(std::string_view prefKey, ::Engine::DateTime setValue, bool forceSave = false) = 0;

    // The stored JSON read back; noKeyResult (after a logged error) when it is missing or unreadable.
    template <class T>
    T Get(std::string_view prefKey, T noKeyResult = T{}) const {
        const std::string text = GetString(prefKey);
        try {
            // Both steps can throw: parse on text that is not JSON, get on valid JSON of another
            // shape, such as a string read as an int. Either way the caller gets noKeyResult.
            return nlohmann::json::parse(text).get<T>();
        } catch (const std::exception& e) {
            LogUnreadable(prefKey, e.what());
            return noKeyResult;
        }
    }
    template <class T>
    void SetObject(std::string_view prefKey, const T& setValue, bool forceSave = false) {
        // dump throws on strings that are not valid UTF-8. That happens before SetString runs, so
        // the old value stays in place.
        SetString(prefKey, nlohmann::json(setValue).dump(), forceSave);
    }

protected:
    // Lets the templates above report a problem without this header depending on a logger; an
    // implementation may also choose to stay silent.
    virtual void LogUnreadable(std::string_view prefKey, std::string_view reason) const = 0;
};

// Over the application's stored settings.
class PreferencesDataSaver final : public IDataSaver {
    ENGINE_RECORD_POLY(PreferencesDataSaver, void, "QuenloSDK.Module.Core.PreferencesDataSaver",
                       "QuenloSDK.Module.Core")

    void DeleteAll() override;
    void DeleteKey(std::string_view prefsKey) override;
    void Save() override;
    bool HasKey(std::string_view prefKey) const override;
    // Default arguments are picked by the static type of the call, not by the object. The
    // overrides repeat the interface's defaults so that a call gives the same result through
    // either type.
    int GetInt(std::string_view prefKey, int noKeyValue = 0) const override;
    float GetFloat(std::string_view prefKey, float noKeyValue = 0) const override;
    bool GetBool(std::string_view prefKey, bool noKeyValue = false) const override;
    std::string GetString(std::string_view prefKey, std::string_view noKeyValue = "") const override;
    ::Engine::DateTime GetDate(std::string_view prefKey, ::Engine::DateTime noKeyValue = {}) const override;
    void SetBool(std::string_view prefKey, bool setValue, bool forceSave = false) override;
    void SetInt(std::string_view prefKey, int setValue, bool forceSave = false) override;
    void SetFloat(std::string_view prefKey, float setValue, bool forceSave = false) override;
    void SetString(std::string_view prefKey, std::string_view setValue, bool forceSave = false) override;
    void SetDate(std::string_view prefKey, ::Engine::DateTime setValue, bool forceSave = false) override;

protected:
    void LogUnreadable(std::string_view prefKey, std::string_view reason) const override;
};

}  // namespace QuenloSDK::Module::Core
