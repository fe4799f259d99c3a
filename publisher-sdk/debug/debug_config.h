#pragma once
// The SDK debug menu's fixed tab tree and its small configuration types. DebugConfig builds the tree
// "Base" > {"Commands", "Configuration", "Settings"} > leaves; labels are unique. TryGetPathToOption
// gives the labels from a node down to a tab, then along first sub-tabs to a leaf (empty when the
// label is not in the tree). DebugSettings and DebugConstants name the stored settings the menu uses.
// The installer, the configuration hook and the registrar base do nothing in this build.
#include <functional>
#include <string>
#include <vector>

#include "publisher-sdk/core/abstract_service_installer.h"
#include "publisher-sdk/core/installer_priority.h"

namespace QuenloSDK::Module::Debug {

struct TabConfig {
    std::string Label;
    std::vector<TabConfig> SubTabs;
    explicit TabConfig(std::string label) : Label(std::move(label)) {}
    TabConfig(std::string label, std::vector<TabConfig> subTabs)
        : Label(std::move(label)), SubTabs(std::move(subTabs)) {}
};

class DebugConfig {
public:
    static constexpr const char* Application = "Application";
    static constexpr const char* Analytics = "Analytics";
    static constexpr const char* RemoteConfig = "Remote Config";
    static constexpr const char* Advertising = "Advertising";
    static constexpr const char* PrivacyPolicy = "Privacy Policy";
    static constexpr const char* Modules = "Modules";
    static constexpr const char* IDs = "IDs";
    static constexpr const char* PackageVersions = "Package Versions";
    static constexpr const char* Debug = "Debug";
    static constexpr const char* Performance = "Performance";

    DebugConfig();
    const TabConfig& Config() const { return _config; }

    static void TryGetPathToOption(const std::string& tabName, const TabConfig& tabConfig,
                                   std::vector<std::string>& path);

private:
    static constexpr const char* Base = "Base";
    static constexpr const char* Commands = "Commands";
    static constexpr const char* Configuration = "Configuration";
    static constexpr const char* Settings = "Settings";

    static bool TryAddTab(const std::string& tabName, const TabConfig& tabConfig,
                          std::vector<std::string>& path);
    static bool TryFindOurTabInChildren(const std::string& tabName, const TabConfig& tabConfig,
                                        std::vector<std::string>& path);

    TabConfig _config;
};

struct DebugConstants {
    static constexpr const char* Level = "Quenlo.Level";
    static constexpr const char* DebugObjectsResourcesPath = "DebugObjects";
    static constexpr const char* DebugObjectsEditorPath = "content/resources/DebugObjects.asset.json";
};

// Class-wide values in the engine's stored settings; each setter writes the int.
struct DebugSettings {
    static bool IsFold();
    static void set_IsFold(bool value);
    static int FontSize();
    static void set_FontSize(int value);
    static bool IsDebugModules();
    static void set_IsDebugModules(bool value);
};

struct PackageInfo {
    std::string Package, DisplayName, DebugName, Version;
    // DebugName is DisplayName without any "QuenloSDK.".
    PackageInfo(std::string package, std::string displayName, std::string version);
};

struct PackageData {
    std::vector<PackageInfo> Packages;
};

class QLSDKDebug;

// Base of SDK modules' debug registrars (none exists in this build).
class DebugRegistrarBase {
public:
    virtual ~DebugRegistrarBase() = default;
    std::function<bool()> IsActive = [] { return true; };
    std::function<bool()> IsUpdateNeeded = [] { return false; };
    QLSDKDebug& Debug() const;
};

struct CreateAndCallMethodsAttribute {
    int Order = 0;
};
struct DebugAttribute {
    int Order = 0;
};

class DebugInstaller final : public Core::DependencyInjection::AbstractServiceInstaller {
    ENGINE_RECORD_POLY(DebugInstaller, Core::DependencyInjection::AbstractServiceInstaller,
                       "QuenloSDK.Module.Debug.DebugInstaller", "QuenloSDK.Module.Debug")

    Core::DependencyInjection::InstallerPriority Priority() const override {
        return Core::DependencyInjection::InstallerPriority::Debug;
    }
    void InitializeAllDebugRegistrars() {}

protected:
    void Install() override {}
};

struct QuenloDebug {
    static constexpr bool IsDebug = false;
};

}  // namespace QuenloSDK::Module::Debug
