#pragma once
// DeviceInfo: what the device, build and graphics back end report about themselves. The headless engine has
// no hardware queries, so these are fixed defaults that a test or a platform layer replaces with Set; screen,
// time and scene values are read from the engine.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

// A fact's value: text or a yes/no.
using DeviceFact = std::variant<std::string, bool>;

struct DeviceInfo {
    std::string operatingSystem = "Linux";
    std::string deviceName = "Headless";
    std::string deviceType = "Handheld";
    std::string deviceModel = "Generic";
    std::string processorType = "Unknown";
    int processorCount = 1;
    long long systemMemorySize = 0;  // MiB
    int batteryStatus = 0;           // 0: unknown
    float batteryLevel = -1.0f;
    std::string engineName = "Engine";
    std::string engineVersion = "1.0";
    bool isDebugBuild = false;
    std::string systemLanguage = "English";
    std::string installMode = "Unknown";
    std::string sandbox = "Unknown";
    std::string scriptingBackEnd = "AOT";
    std::string applicationVersion = "0.0.0";
    std::string qualityLevelName = "Default";
    int qualityLevel = 0;
    bool supportsLocation = false;
    bool supportsAccelerometer = false;
    bool supportsGyroscope = false;
    bool supportsVibration = false;
    bool supportsAudio = true;
    std::string graphicsDeviceName = "Null Device";
    std::string graphicsDeviceVendor = "None";
    std::string graphicsDeviceVersion = "None";
    long long graphicsMemorySize = 0;  // MiB
    int maxTextureSize = 0;
    // "Graphics - Features" lines, in display order.
    std::vector<std::pair<std::string, DeviceFact>> graphicsFeatures = DefaultGraphicsFeatures();

    static std::vector<std::pair<std::string, DeviceFact>> DefaultGraphicsFeatures();
    static const DeviceInfo& Current();
    static void Set(DeviceInfo info);
};

}  // namespace Engine
