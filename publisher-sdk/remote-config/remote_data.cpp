/*
 * Fills remote data objects from a default map or a live getter, and keeps the process-wide table
 * from which listed classes are created. Classes enter the table through Add; Install then matches
 * the lines of the text resource against it, binds the instances and fills them. Each field is
 * filled inside its own try block, so one that throws does not stop the rest.
 */
#include "publisher-sdk/remote-config/remote_data.h"

#include <exception>
#include <map>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/core/text/format.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::RemoteConfig {

using ::QuenloSDK::Module::Core::Quenlo;

// Fields() builds a new list on each call, but its fillers point at the object's members, so
// writing through the temporary list changes the object itself.
void RemoteDataBase::FillFromDefaults(const KeyValueMap& defaults) {
    for (auto& field : Fields()) {
        try {
            const ConfigValue* value = defaults.Find(field.Key);
            if (value && field.FromDefault) field.FromDefault(*value);
        } catch (const std::exception& e) {
            Quenlo::Logger()->LogError(::Engine::Format("Error during {0} update on field {1}: {2}",
                                                        TypeFullName(), field.Name, e.what()));
        }
    }
}

// There is no presence check here, unlike in FillFromDefaults: a key the getter does not know
// still overwrites its field with whatever the getter answers.
void RemoteDataBase::ApplyValues(IValuesGetter& values) {
    for (auto& field : Fields()) {
        try {
            if (field.FromGetter) field.FromGetter(values);
        } catch (const std::exception& e) {
            Quenlo::Logger()->LogError(::Engine::Format("Error during {0} update  on field {1}: {2}",
                                                        TypeFullName(), field.Name, e.what()));
        }
    }
}

namespace {
// A function-local static is built on first use, so Add also works when called during static
// initialization.
std::map<std::string, RemoteDataTypes::Entry>& Registry() {
    static std::map<std::string, RemoteDataTypes::Entry> registry;
    return registry;
}
}  // namespace

void RemoteDataTypes::Add(Entry entry) {
    // Registering a name again replaces its earlier entry.
    Registry()[entry.FullName] = std::move(entry);
}

std::vector<RemoteDataTypes::Entry> RemoteDataTypes::GetTypesFromResources() {
    std::vector<Entry> types;
    auto asset = ::Engine::Resources::Load<::Engine::TextAsset>(AssetName);
    if (!asset) return types;
    const std::string text = asset->text();
    std::size_t start = 0;
    while (start <= text.size()) {
        // Either character ends a line: "A\r\nB" gives "A", an empty piece and "B", and the empty
        // piece is dropped below.
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Trailing blanks are not part of a type name.
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
        if (!line.empty())
            if (auto it = Registry().find(line); it != Registry().end()) types.push_back(it->second);
        // After the last line end is text.size(), so start passes it and the loop stops.
        start = end + 1;
    }
    return types;
}

std::vector<std::shared_ptr<RemoteDataBase>> RemoteDataTypes::Install(Locator& locator,
                                                                      const KeyValues& defaults) {
    std::vector<std::shared_ptr<RemoteDataBase>> instances;
    for (const auto& entry : GetTypesFromResources())
        if (auto instance = entry.RegisterInstance(locator)) instances.push_back(std::move(instance));
    // Filling starts once the whole list is bound. With a null map the fields keep their initial
    // values.
    if (defaults)
        for (auto& instance : instances) instance->FillFromDefaults(*defaults);
    return instances;
}

void LogRemoteDataBound(const std::string& fullName) {
    Quenlo::Logger()->LogInfo(::Engine::Format("Bind {0}", fullName));
}

}  // namespace QuenloSDK::Module::RemoteConfig
