/*
 * Builds the list of A-B tests the user takes part in from remote config keys and stores it in
 * AbTestData. The base installer subscribes to the provider's status, and each usable status calls
 * UpdateABTestData. The cloud version lists keys from the backend but reads their values through
 * the provider, then joins names and groups by the id that follows the prefix. Each run builds the
 * list from nothing, so no state is carried from one status to the next.
 */
#include "publisher-sdk/remote-config/cloud_ab_test_installer.h"

#include <map>
#include <stdexcept>

#include "engine/core/text/format.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/remote-config/remote_data_classes.h"

namespace QuenloSDK::Module::RemoteConfig {

using ::QuenloSDK::Module::Core::Quenlo;

void AbTestInstallerBase::Describe(::Engine::TypeBuilder<AbTestInstallerBase>&) {}

AbTestInstallerBase::~AbTestInstallerBase() {
    // The handler captures a raw this, so it has to be detached while the installer still exists.
    if (RemoteConfig && _statusToken) RemoteConfig->StatusChanged().Remove(_statusToken);
}

void AbTestInstallerBase::Install() {
    RemoteConfig = ServiceLocator().Resolve<IRemoteConfig>();
    if (!RemoteConfig) return;
    // Only statuses raised from now on trigger a collection; a status the provider already has is
    // not picked up here.
    _statusToken = RemoteConfig->StatusChanged().Add([this](RemoteConfigStatus status) {
        if (status != RemoteConfigStatus::NotInitialized) UpdateABTestData();
    });
}

}  // namespace QuenloSDK::Module::RemoteConfig

namespace QuenloSDK::Module::Cloud::RemoteConfig {

using ::QuenloSDK::Module::Core::Quenlo;
using ::QuenloSDK::Module::RemoteConfig::ABTest;
using ::QuenloSDK::Module::RemoteConfig::AbTestData;
using ::QuenloSDK::Module::RemoteConfig::RemoteConfigStatus;

void CloudAbTestInstaller::Describe(::Engine::TypeBuilder<CloudAbTestInstaller>&) {}

namespace {
// Keeps the backend's key order. A key equal to the bare prefix matches too and yields an empty
// id.
std::vector<std::string> KeysWithPrefix(const ICloudRemoteConfig& backend, const std::string& prefix) {
    std::vector<std::string> keys;
    for (const auto& key : backend.Keys())
        if (key.size() >= prefix.size() && key.compare(0, prefix.size(), prefix) == 0) keys.push_back(key);
    return keys;
}
}  // namespace

void CloudAbTestInstaller::UpdateABTestData() {
    auto data = ServiceLocator().Resolve<AbTestData>();
    if (!data || !RemoteConfig) return;
    const auto status = RemoteConfig->Status();
    // In-app defaults do not count as test membership, so the list is set to empty instead of
    // being read from them.
    if (status == RemoteConfigStatus::NotInitialized || status == RemoteConfigStatus::Defaults) {
        data->SetAbTestData({});
        return;
    }
    auto logger = Quenlo::Logger();
    logger->LogInfo(std::string(Label) + "Ab test check");
    // Drops the trailing space of Label, as the format strings below add their own after {0}.
    const std::string label = std::string(Label).substr(0, std::string(Label).size() - 1);
    std::vector<std::string> nameKeys, groupKeys;
    try {
        // Thrown to reach the handler below, so a missing backend is logged as information and not
        // as an error. That handler must stay ahead of the std::exception one, which would also
        // match this type.
        if (!_backend) throw std::invalid_argument("no cloud backend");
        nameKeys = KeysWithPrefix(*_backend, NamePrefix);
        groupKeys = KeysWithPrefix(*_backend, GroupPrefix);
    } catch (const std::invalid_argument& e) {
        logger->LogInfo(::Engine::Format("{0} No AB test name/group detected : {1}", label, e.what()));
        data->SetAbTestData({});
        return;
    } catch (const std::exception& e) {
        logger->LogError(::Engine::Format("{0} Error occurs during name/group request {1}", label, e.what()));
        data->SetAbTestData({});
        return;
    }
    // Holds each id once, in the order first seen, names before groups. This fixes the order of
    // the final list, which the sorted maps would not keep.
    std::vector<std::string> ids;
    std::map<std::string, std::string> names, groups;
    auto addId = [&ids](const std::string& id) {
        for (const auto& known : ids)
            if (known == id) return;
        ids.push_back(id);
    };
    for (const auto& key : nameKeys) {
        const std::string id = key.substr(std::string(NamePrefix).size());
        names[id] = RemoteConfig->GetString(key);
        addId(id);
    }
    for (const auto& key : groupKeys) {
        const std::string id = key.substr(std::string(GroupPrefix).size());
        groups[id] = RemoteConfig->GetString(key);
        addId(id);
    }
    std::vector<ABTest> tests;
    for (const auto& id : ids) {
        auto name = names.find(id);
        auto group = groups.find(id);
        // With AbTestName1 = "Shop", AbTestGroup1 = "B" and AbTestName2 = "Price", the ids are 1
        // and 2. Id 1 gives the test {Shop, B}; id 2 has no group key and is skipped without a
        // warning. Warnings are only for pairs where both keys exist but a value is empty.
        if (name == names.end() || group == groups.end()) continue;
        if (name->second.empty())
            logger->LogWarning(std::string(Label) + "Test name for id " + id + " is null or empty");
        else if (group->second.empty())
            logger->LogWarning(std::string(Label) + "Test group for id " + id + " is null or empty");
        else
            tests.push_back(ABTest{name->second, group->second});
    }
    data->SetAbTestData(std::move(tests));
}

}  // namespace QuenloSDK::Module::Cloud::RemoteConfig
