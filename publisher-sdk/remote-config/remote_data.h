#pragma once
// Remote data classes: plain objects whose fields are remote keys (the field's name, or the key it
// overrides it with). One instance per class is bound in the SDK container; it is filled from the
// designer defaults at installation and from the facade after every provider status, and raises
// Updated after each refill. The "RemoteDataTypes" text resource lists the classes, one a line.
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/type.h"
#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/remote-config/remote_config_interfaces.h"

namespace QuenloSDK::Module::RemoteConfig {

// One field of a remote data class, with its fillers.
struct RemoteField {
    std::string Name;
    // The remote key: the override when given, else the field's name.
    std::string Key;
    // Converts a default value by the field's type; empty for a type the fillings leave alone.
    std::function<void(const ConfigValue&)> FromDefault;
    // Reads the key through the getter of the field's type.
    std::function<void(IValuesGetter&)> FromGetter;
    // The field's value as text (for the defaults tooling).
    std::function<std::string()> Text;
};

// A field of a supported type: string, 32/64-bit integer, bool, float, double or an enumeration.
template <class M>
RemoteField MakeRemoteField(std::string name, M& member, std::string keyOverride = {}) {
    RemoteField f;
    f.Key = keyOverride.empty() ? name : std::move(keyOverride);
    f.Name = std::move(name);
    M* m = &member;
    if constexpr (std::is_same_v<M, std::string>) {
        f.FromDefault = [m](const ConfigValue& v) { *m = v.StringValue(); };
        f.FromGetter = [m, key = f.Key](IValuesGetter& g) { *m = g.GetString(key); };
        f.Text = [m] { return *m; };
    } else if constexpr (std::is_same_v<M, bool>) {
        f.FromDefault = [m](const ConfigValue& v) { *m = v.BoolValue(); };
        f.FromGetter = [m, key = f.Key](IValuesGetter& g) { *m = g.GetBool(key); };
        f.Text = [m] { return std::string(*m ? "True" : "False"); };
    } else if constexpr (std::is_same_v<M, std::int32_t>) {
        f.FromDefault = [m](const ConfigValue& v) { *m = v.IntValue(); };
        f.FromGetter = [m, key = f.Key](IValuesGetter& g) { *m = g.GetInt(key); };
        f.Text = [m] { return std::to_string(*m); };
    } else if constexpr (std::is_same_v<M, std::int64_t>) {
        f.FromDefault = [m](const ConfigValue& v) { *m = v.LongValue(); };
        f.FromGetter = [m, key = f.Key](IValuesGetter& g) { *m = g.GetLong(key); };
        f.Text = [m] { return std::to_string(*m); };
    } else if constexpr (std::is_same_v<M, float>) {
        f.FromDefault = [m](const ConfigValue& v) { *m = v.FloatValue(); };
        f.FromGetter = [m, key = f.Key](IValuesGetter& g) { *m = g.GetFloat(key); };
        f.Text = [m] { return std::to_string(*m); };
    } else if constexpr (std::is_same_v<M, double>) {
        f.FromDefault = [m](const ConfigValue& v) { *m = v.DoubleValue(); };
        f.FromGetter = [m, key = f.Key](IValuesGetter& g) { *m = g.GetDouble(key); };
        f.Text = [m] { return std::to_string(*m); };
    } else if constexpr (std::is_enum_v<M>) {
        // A text naming no member stores the member numbered 0.
        f.FromDefault = [m](const ConfigValue& v) {
            *m = static_cast<M>(v.GetEnum(::Engine::TypeOf<M>()).value_or(0));
        };
        f.FromGetter = [m, key = f.Key](IValuesGetter& g) {
            *m = static_cast<M>(g.GetEnum(key, ::Engine::TypeOf<M>()).value_or(0));
        };
        f.Text = [m] { return ::Engine::Enum::ToString(*m); };
    } else {
        f.Text = [] { return std::string(); };
    }
    return f;
}

class RemoteDataBase : public IRemoteConfigData {
public:
    // The class's full name (for messages).
    virtual std::string TypeFullName() const = 0;
    // Every field in declaration order (also those the fillings leave alone).
    virtual std::vector<RemoteField> Fields() = 0;

    // Start-up filling: keys missing from the map leave their fields; errors are logged per field.
    void FillFromDefaults(const KeyValueMap& defaults);
    // Live filling: every supported field is read through the getter; errors are logged per field.
    void ApplyValues(IValuesGetter& values) override;
};

template <class T>
class AbstractRemoteData : public RemoteDataBase {
public:
    ::Engine::EventSink<T&>& Updated() { return _updated; }
    void UpdateNotify() override { _updated.Raise(GetInstance()); }
    virtual T& GetInstance() = 0;
    std::string TypeFullName() const override { return ::Engine::TypeOf<T>()->FullName(); }

    // Creates the instance, binds it under T as a singleton and returns it.
    static std::shared_ptr<T> RegisterInstance(
        ::QuenloSDK::Module::Core::DependencyInjection::IServiceLocator& locator);

private:
    ::Engine::Event<T&> _updated;
};

// The classes the "RemoteDataTypes" resource may name. Each class registers itself by its full name.
class RemoteDataTypes {
public:
    using Locator = ::QuenloSDK::Module::Core::DependencyInjection::IServiceLocator;
    static constexpr const char* AssetName = "RemoteDataTypes";

    struct Entry {
        std::string FullName;
        // Creates and binds the instance.
        std::function<std::shared_ptr<RemoteDataBase>(Locator&)> RegisterInstance;
        // A new unbound instance (for the defaults tooling).
        std::function<std::shared_ptr<RemoteDataBase>()> Create;
    };

    template <class T>
    static void Register() {
        static_assert(std::is_base_of_v<AbstractRemoteData<T>, T>, "not a remote data class");
        Add(Entry{::Engine::TypeOf<T>()->FullName(),
                  [](Locator& l) -> std::shared_ptr<RemoteDataBase> {
                      return AbstractRemoteData<T>::RegisterInstance(l);
                  },
                  []() -> std::shared_ptr<RemoteDataBase> { return std::make_shared<T>(); }});
    }

    // The listed classes in line order; unknown lines are skipped, a missing or empty resource gives none.
    static std::vector<Entry> GetTypesFromResources();
    static std::vector<Entry> GetTypes() { return GetTypesFromResources(); }
    // Registers every listed class, then fills each from the default map. Returns the instances.
    static std::vector<std::shared_ptr<RemoteDataBase>> Install(Locator& locator, const KeyValues& defaults);

private:
    static void Add(Entry entry);
};

void LogRemoteDataBound(const std::string& fullName);

template <class T>
std::shared_ptr<T> AbstractRemoteData<T>::RegisterInstance(
    ::QuenloSDK::Module::Core::DependencyInjection::IServiceLocator& locator) {
    auto instance = std::make_shared<T>();
    locator.Bind<T>()->FromInstance(instance);
    LogRemoteDataBound(::Engine::TypeOf<T>()->FullName());
    return instance;
}

}  // namespace QuenloSDK::Module::RemoteConfig
