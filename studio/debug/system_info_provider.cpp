/*
 * Gathers device, build and run-time values into titled blocks and keeps them on screen as text.
 * PopulateContent collects the categories and builds one block for each; a refresh has the
 * existing blocks format their entries again, so values passed directly stay as collected while
 * those passed as functions are read afresh. The button that starts a refresh is made when the
 * provider is first enabled, then put into the header's right zone and taken out again as the tab
 * is shown and hidden.
 */
#include "studio/debug/system_info_provider.h"

#include <cstdint>

#include "engine/core/application.h"
#include "engine/core/device_info.h"
#include "engine/core/enum_type.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/core/text/number_format.h"
#include "engine/core/time.h"
#include "studio/debug/debug_panel.h"
#include "studio/debug/side_menu.h"
#include "studio/debug/style_classes.h"

namespace Tarnwick::Core::Runtime::Debugging {

namespace {

std::string PlatformName(::Engine::RuntimePlatform p) {
    switch (p) {
        case ::Engine::RuntimePlatform::OSXEditor:
            return "OSXEditor";
        case ::Engine::RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case ::Engine::RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case ::Engine::RuntimePlatform::WindowsEditor:
            return "WindowsEditor";
        case ::Engine::RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case ::Engine::RuntimePlatform::Android:
            return "Android";
        case ::Engine::RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case ::Engine::RuntimePlatform::LinuxEditor:
            return "LinuxEditor";
        case ::Engine::RuntimePlatform::WebGLPlayer:
            return "WebGLPlayer";
    }
    // A platform without a case above is shown as its number.
    return std::to_string(static_cast<int>(p));
}

std::string Number(double value) {
    std::string out;
    ::Engine::NumberFormat::AppendDouble(out, value, "G");
    return out;
}

// Two scenes give "Boot (Index: 0); Level (Index: 1)"; with no scenes the text is empty.
std::string LoadedScenes() {
    std::string text;
    const int count = ::Engine::SceneRegistry::sceneCount();
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += "; ";
        text += ::Engine::SceneRegistry::GetSceneAt(i).name() + " (Index: " + std::to_string(i) + ")";
    }
    return text;
}

}  // namespace

std::string SystemInfoProvider::GetBytesReadable(std::int64_t i) {
    const std::string prefix = i < 0 ? "-" : "";
    // The magnitude, exact even for the most negative value; a negative count keeps its unit.
    const std::uint64_t magnitude =
        i < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(i) : std::uint64_t(i);
    const char* suffix = nullptr;
    std::uint64_t value = 0;
    // Tested from the largest unit down. Each shift is ten bits short of the unit, which leaves a
    // count of 1024ths that the division below turns into a fraction: 5734 MB reaches the GB case,
    // gives 5734, and 5734 / 1024 prints as "5.6 GB". The shift also drops the lower bits, so the
    // count stays under 1048576 below EB and the text ends at "1023.999", never at 1024 of a unit.
    if (magnitude >= (std::uint64_t(1) << 60)) {
        suffix = "EB", value = magnitude >> 50;
    } else if (magnitude >= (std::uint64_t(1) << 50)) {
        suffix = "PB", value = magnitude >> 40;
    } else if (magnitude >= (std::uint64_t(1) << 40)) {
        suffix = "TB", value = magnitude >> 30;
    } else if (magnitude >= (std::uint64_t(1) << 30)) {
        suffix = "GB", value = magnitude >> 20;
    } else if (magnitude >= (std::uint64_t(1) << 20)) {
        suffix = "MB", value = magnitude >> 10;
    } else if (magnitude >= 1024) {
        suffix = "KB", value = magnitude;
    }
    std::string out = prefix;
    // Under 1024 no unit was chosen and the count is printed whole.
    if (!suffix) {
        ::Engine::NumberFormat::AppendUnsigned(out, magnitude, 64, "0 B");
        return out;
    }
    ::Engine::NumberFormat::AppendDouble(out, static_cast<double>(value) / 1024.0, "0.### ");
    return out + suffix;
}

SystemInfoProvider::Categories SystemInfoProvider::CollectCategories() {
    const ::Engine::DeviceInfo& d = ::Engine::DeviceInfo::Current();
    Categories c;
    // Memory sizes are in units of 1048576 bytes, and the LL factor keeps the product in 64 bits,
    // since 2048 of them would already overflow 32. The extra true on the device name makes that
    // entry private, so its line stays masked until tapped.
    c.push_back(
        {"System",
         {InfoEntry::Create("Operating System", d.operatingSystem),
          InfoEntry::Create("Device Name", d.deviceName, true),
          InfoEntry::Create("Device Type", d.deviceType), InfoEntry::Create("Device Model", d.deviceModel),
          InfoEntry::Create("CPU Type", d.processorType),
          InfoEntry::Create("CPU Count", std::to_string(d.processorCount)),
          InfoEntry::Create("System Memory", GetBytesReadable(d.systemMemorySize * 1048576LL))}});
    // Status 0 leaves the block out and moves the later ones up by one, so look blocks up by
    // title, not by index.
    if (d.batteryStatus != 0) {
        c.push_back({"Battery",
                     {InfoEntry::Create("Status", std::to_string(d.batteryStatus)),
                      InfoEntry::Create("Battery Level", Number(d.batteryLevel))}});
    }
    // The block's title is the engine name from the device info, and the scripting back end is
    // itself a line title with the value "Yes".
    c.push_back({d.engineName,
                 {InfoEntry::Create("Version", d.engineVersion), InfoEntry::Create("Debug", d.isDebugBuild),
                  InfoEntry::Create("System Language", d.systemLanguage),
                  InfoEntry::Create("Platform", PlatformName(::Engine::Application::platform())),
                  InfoEntry::Create("Install Mode", d.installMode), InfoEntry::Create("Sandbox", d.sandbox),
                  InfoEntry::Create(d.scriptingBackEnd, "Yes"),
                  InfoEntry::Create("Application Version", d.applicationVersion)}});
    using Getter = std::function<InfoValue()>;
    // From here to the end of the run-time block the entries hold functions, which run when the
    // lines are formatted.
    c.push_back(
        {"Display",
         {InfoEntry::Create("Resolution", Getter([] {
                                return std::to_string(::Engine::Screen::width()) + "x" +
                                       std::to_string(::Engine::Screen::height());
                            })),
          InfoEntry::Create("DPI", Getter([] { return Number(::Engine::Screen::dpi()); })),
          InfoEntry::Create("Fullscreen", Getter([] { return InfoValue(::Engine::Screen::fullScreen()); })),
          InfoEntry::Create("Fullscreen Mode", Getter([] {
                                return ::Engine::Enum::ToString(::Engine::Screen::fullScreenMode());
                            })),
          InfoEntry::Create("Orientation", Getter([] {
                                return ::Engine::Enum::ToString(::Engine::Screen::orientation());
                            }))}});
    c.push_back(
        {"Runtime",
         {InfoEntry::Create("Play Time", Getter([] { return Number(::Engine::Time::unscaledTime()); })),
          InfoEntry::Create("Level Play Time",
                            Getter([] { return Number(::Engine::Time::timeSinceLevelLoad()); })),
          InfoEntry::Create("Loaded Scenes", Getter([] { return LoadedScenes(); })),
          InfoEntry::Create("Quality Level", Getter([] {
                                // Current() is read inside the function instead of capturing d, so
                                // a refresh sees the present quality level and no reference
                                // outlives this call.
                                const ::Engine::DeviceInfo& q = ::Engine::DeviceInfo::Current();
                                return q.qualityLevelName + " (" + std::to_string(q.qualityLevel) + ")";
                            }))}});
    c.push_back(
        {"Features",
         {InfoEntry::Create("Location", d.supportsLocation),
          InfoEntry::Create("Accelerometer", d.supportsAccelerometer),
          InfoEntry::Create("Gyroscope", d.supportsGyroscope),
          InfoEntry::Create("Vibration", d.supportsVibration), InfoEntry::Create("Audio", d.supportsAudio)}});
    c.push_back({"Graphics - Device",
                 {InfoEntry::Create("Device Name", d.graphicsDeviceName),
                  InfoEntry::Create("Device Vendor", d.graphicsDeviceVendor),
                  InfoEntry::Create("Device Version", d.graphicsDeviceVersion),
                  InfoEntry::Create("Graphics Memory", GetBytesReadable(d.graphicsMemorySize * 1048576LL)),
                  InfoEntry::Create("Max Tex Size", std::to_string(d.maxTextureSize))}});
    // Lines follow the order of graphicsFeatures; an empty list still gives a block with its
    // title.
    InfoEntries features;
    for (const auto& [title, value] : d.graphicsFeatures) features.push_back(InfoEntry::Create(title, value));
    c.push_back({"Graphics - Features", std::move(features)});
    return c;
}

void SystemInfoProvider::PopulateContent() {
    _info = CollectCategories();
    _categories.clear();
    for (std::size_t i = 0; i < _info.size(); ++i) {
        auto element = Make<SystemInfoCategoryElement>(_info[i].first, _info[i].second);
        AddElement(element);
        _categories.push_back(element);
        // The spacer is a child of the block it follows, so elements() does not list it. Writing i
        // + 1 < size also avoids size() - 1, which would wrap for an empty list.
        if (i + 1 < _info.size()) element->Add(Make<Element>("Space"));
    }
}

void SystemInfoProvider::InternalRefresh() {
    // Categories are not collected again, so a battery block neither appears nor goes away here.
    for (auto& category : _categories) category->FillValues();
}

void SystemInfoProvider::OnPanelEnabled() {
    // The guard keeps one button for the provider's life, with its click handler added once.
    if (!_refreshHeaderButton) {
        _refreshHeaderButton = Make<Button>("", RefreshButtonName);
        _refreshHeaderButton->AddToClassList(StyleClasses::headerButton);
        if (!additionalProviderStyle().empty())
            _refreshHeaderButton->styleSheets().push_back(additionalProviderStyle());
        auto& click = _refreshHeaderButton->onClick();
        _refreshSubscription = ::Engine::Subscription(click, click.Add([this] { InternalRefresh(); }));
    }
    // Without a linked panel or its header the button exists but is not shown.
    DebugPanel* panel = LinkedDebugPanel();
    if (auto* header = panel ? panel->contentsHeader() : nullptr)
        header->RightContainer().Add(_refreshHeaderButton);
}

void SystemInfoProvider::OnPanelDisabled() {
    // Only detached, not destroyed: the next enable adds the same button back. It is null if the
    // provider was never enabled.
    if (_refreshHeaderButton) _refreshHeaderButton->RemoveFromHierarchy();
}

}  // namespace Tarnwick::Core::Runtime::Debugging
