/*
 * Builds the debug menu's tab tree, finds the path of labels to a tab, and reads and writes the
 * menu's stored settings. A path search tries the given node first, then its descendants depth
 * first; the match appends its own labels, and each caller on the way back puts its label in
 * front.
 */
#include "publisher-sdk/debug/debug_config.h"

#include "engine/storage/stored_settings.h"
#include "publisher-sdk/debug/ql_sdk_debug.h"

namespace QuenloSDK::Module::Debug {

void DebugInstaller::Describe(::Engine::TypeBuilder<DebugInstaller>&) {}

// The order of sub-tabs matters: a path to a tab with children runs on through the first one, so
// "Settings" ends at "Debug".
DebugConfig::DebugConfig()
    : _config(Base,
              {TabConfig(Commands, {TabConfig(Application), TabConfig(Analytics), TabConfig(RemoteConfig),
                                    TabConfig(Advertising), TabConfig(PrivacyPolicy)}),
               TabConfig(Configuration, {TabConfig(Modules), TabConfig(IDs), TabConfig(PackageVersions)}),
               TabConfig(Settings, {TabConfig(Debug), TabConfig(Performance)})}) {}

bool DebugConfig::TryAddTab(const std::string& tabName, const TabConfig& tabConfig,
                            std::vector<std::string>& path) {
    if (tabConfig.Label != tabName) return false;
    path.push_back(tabName);
    // For "Commands" this adds "Application" and stops there, as that tab has no children.
    for (const TabConfig* node = &tabConfig; !node->SubTabs.empty(); node = &node->SubTabs.front())
        path.push_back(node->SubTabs.front().Label);
    return true;
}

bool DebugConfig::TryFindOurTabInChildren(const std::string& tabName, const TabConfig& tabConfig,
                                          std::vector<std::string>& path) {
    for (const TabConfig& sub : tabConfig.SubTabs) {
        if (TryAddTab(tabName, sub, path)) return true;
        if (TryFindOurTabInChildren(tabName, sub, path)) {
            // Searching "IDs" from "Base", the match adds "IDs", this line puts "Configuration"
            // before it, and TryGetPathToOption puts "Base" first.
            path.insert(path.begin(), sub.Label);
            return true;
        }
    }
    return false;
}

void DebugConfig::TryGetPathToOption(const std::string& tabName, const TabConfig& tabConfig,
                                     std::vector<std::string>& path) {
    // The helpers only add labels, so without this an earlier path would mix with the new one.
    path.clear();
    if (TryAddTab(tabName, tabConfig, path)) return;
    if (TryFindOurTabInChildren(tabName, tabConfig, path)) path.insert(path.begin(), tabConfig.Label);
}

namespace {
constexpr const char* kFolding = "DebugFolding";
constexpr const char* kFontSize = "DebugFontSize";
constexpr const char* kModules = "DebugModules";
}  // namespace

bool DebugSettings::IsFold() {
    return ::Engine::StoredSettings::GetInt(kFolding, 0) > 0;
}
void DebugSettings::set_IsFold(bool value) {
    ::Engine::StoredSettings::SetInt(kFolding, value ? 1 : 0);
}
int DebugSettings::FontSize() {
    return ::Engine::StoredSettings::GetInt(kFontSize, 30);
}
void DebugSettings::set_FontSize(int value) {
    ::Engine::StoredSettings::SetInt(kFontSize, value);
}
bool DebugSettings::IsDebugModules() {
    return ::Engine::StoredSettings::GetInt(kModules, 0) > 0;
}
void DebugSettings::set_IsDebugModules(bool value) {
    ::Engine::StoredSettings::SetInt(kModules, value ? 1 : 0);
}

PackageInfo::PackageInfo(std::string package, std::string displayName, std::string version)
    : Package(std::move(package)), DisplayName(std::move(displayName)), Version(std::move(version)) {
    // The parameter displayName has already been moved from, so the copy comes from the member.
    DebugName = DisplayName;
    static const std::string prefix = "QuenloSDK.";
    // The search resumes where the prefix was cut out, so "QuenloSDK.Module.QuenloSDK.Core"
    // becomes "Module.Core".
    for (auto at = DebugName.find(prefix); at != std::string::npos; at = DebugName.find(prefix, at))
        DebugName.erase(at, prefix.size());
}

QLSDKDebug& DebugRegistrarBase::Debug() const {
    return QLSDKDebug::Instance();
}

}  // namespace QuenloSDK::Module::Debug
