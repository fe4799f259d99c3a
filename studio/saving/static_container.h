#pragma once
// StaticContainer: the run's free-form key-value save ("STATIC_CONTAINER"). Values are stored boxed;
// reading a value back as another type than it was stored with is an InvalidCastException (a stored
// Int32 is no Single). With no file to load (a new slot, a first run) the store starts empty.
#include <string>

#include "studio/saving/adaptable_save.h"

namespace Tarnwick::Saving::Runtime {

class StaticContainer : public AdaptableSave {
    ENGINE_TYPE_PLAIN(StaticContainer, AdaptableSave, "Tarnwick.Saving.Runtime.StaticContainer",
                      "Tarnwick.Saving.Runtime")

public:
    static constexpr const char* Identifier = "STATIC_CONTAINER";

    std::string ID() const override { return Identifier; }
    void LoadDefault() override { _runtimeData.Clear(); }
    Entries Serialize() override { return _runtimeData.ToSave(); }
    void Deserialize(Entries entries) override;

    bool HasValue(const std::string& key) const { return _runtimeData.ContainsKey(key); }
    bool DeleteValue(const std::string& key) { return _runtimeData.Remove(key); }

    template <class T>
    T GetValue(const std::string& key, T defaultValue) const {
        const ::Engine::Boxed* value = _runtimeData.Find(key);
        return value ? value->template Get<T>() : defaultValue;
    }
    template <class T>
    void SetValue(const std::string& key, const T& value) {
        _runtimeData.Set(key, ::Engine::Boxed::From(value));
    }

    float GetFloat(const std::string& key, float defaultValue = 0) const {
        return GetValue(key, defaultValue);
    }
    void SetFloat(const std::string& key, float value) { SetValue(key, value); }
    int GetInt(const std::string& key, int defaultValue = 0) const { return GetValue(key, defaultValue); }
    void SetInt(const std::string& key, int value) { SetValue(key, value); }
    bool GetBool(const std::string& key, bool defaultValue = false) const {
        return GetValue(key, defaultValue);
    }
    void SetBool(const std::string& key, bool value) { SetValue(key, value); }
    std::string GetString(const std::string& key, std::string defaultValue = {}) const {
        return GetValue(key, std::move(defaultValue));
    }
    void SetString(const std::string& key, const std::string& value) { SetValue(key, value); }
};

}  // namespace Tarnwick::Saving::Runtime
