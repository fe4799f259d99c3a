/*
 * Forwards each client operation to the platform bridge as a method name with text arguments, and
 * writes the JSON those arguments carry. GetInstance creates a client on first use and keeps it
 * for the life of the process; every native call then goes through Native, which adds the instance
 * name. Logging is separate from forwarding: switching it off silences the messages but the native
 * calls are still made. Event, tracking and A/B data pass through the Serialize functions, which
 * share one quoting routine.
 */
#include "publisher-sdk/vessik-analytics/vessik_analytics_client.h"

#include <charconv>
#include <cstdio>

#include "engine/core/base/statics.h"
#include "engine/core/base/tagged_static.h"
#include "engine/core/debug.h"

namespace VessikAnalyticsSDK {

using ::QuenloSDK::Module::Analytics::NestedProperties;

// One list for all instances, which is why each entry also carries its instance name.
std::vector<NativeCall>& VessikAnalyticsRecorder::Calls() {
    return ::Engine::TaggedStatic<std::vector<NativeCall>, VessikAnalyticsRecorder>();
}

void VessikAnalyticsRecorder::Call(const std::string& instanceName, const std::string& method,
                                   std::vector<std::string> arguments) {
    Calls().push_back(NativeCall{method, std::move(arguments), instanceName});
}

namespace {
std::mutex& InstanceLock() {
    static std::mutex lock;
    return lock;
}
std::map<std::string, std::unique_ptr<VessikAnalytics>>& Instances() {
    // Allocated once and never deleted, so references from GetInstance stay usable even while
    // other statics are being destroyed at exit.
    static auto* instances = new std::map<std::string, std::unique_ptr<VessikAnalytics>>();
    return *instances;
}

void Escape(std::string& out, std::uint32_t code) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(code));
    out += buf;
}

// Characters outside 32..126 as \u escapes of their UTF-16 units; malformed bytes one by one.
void Quote(std::string& out, const std::string& text) {
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"':
                out += "\\\"";
                // Continues the for loop, not the switch, so the character is not written a second
                // time by the code below.
                continue;
            case '\\':
                out += "\\\\";
                continue;
            case '\b':
                out += "\\b";
                continue;
            case '\f':
                out += "\\f";
                continue;
            case '\n':
                out += "\\n";
                continue;
            case '\r':
                out += "\\r";
                continue;
            case '\t':
                out += "\\t";
                continue;
            default:
                break;
        }
        if (c >= 32 && c <= 126) {
            out += static_cast<char>(c);
            continue;
        }
        // The lead byte tells how many continuation bytes should follow, and the mask on the next
        // line keeps its payload bits. For C3 A9 that is one extra byte and a start value of 3;
        // adding the six bits 0x29 gives 0xE9.
        const int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        std::uint32_t code = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
        bool valid = extra > 0;
        for (int k = 1; valid && k <= extra; ++k) {
            // The bounds test comes first, so a sequence cut off at the end of the text is never
            // read past it. A continuation byte must have the form 10xxxxxx.
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                valid = false;
            else
                code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        if (!valid) {
            Escape(out, c);
            continue;
        }
        // Skips the continuation bytes; the loop's own increment takes care of the lead byte.
        i += extra;
        if (code > 0xFFFF) {
            code -= 0x10000;
            Escape(out, 0xD800 + (code >> 10));
            Escape(out, 0xDC00 + (code & 0x3FF));
        } else {
            Escape(out, code);
        }
    }
    out += '"';
}

template <class F>
void Shortest(std::string& out, F value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

// Declared early because the two Write functions call each other for nested properties.
void Write(std::string& out, const Properties& properties);

// The first matching branch wins, and null is tested before any typed access. Numbers and booleans
// are written bare, nested properties as objects, and a type without a branch of its own as the
// quoted text of ToString.
void Write(std::string& out, const ::Engine::Boxed& value) {
    if (value.IsNull())
        out += "null";
    else if (value.Is<bool>())
        out += value.Get<bool>() ? "true" : "false";
    else if (value.Is<std::string>())
        Quote(out, value.Get<std::string>());
    else if (value.Is<float>() && value.GetType() == ::Engine::TypeOf<float>())
        Shortest(out, value.Get<float>());
    else if (value.Is<double>() && value.GetType() == ::Engine::TypeOf<double>())
        Shortest(out, value.Get<double>());
    else if (value.Is<std::int32_t>())
        out += std::to_string(value.Get<std::int32_t>());
    else if (value.Is<std::int64_t>())
        out += std::to_string(value.Get<std::int64_t>());
    else if (value.Is<std::shared_ptr<NestedProperties>>()) {
        auto nested = value.Get<std::shared_ptr<NestedProperties>>();
        // The box can hold a pointer that is itself null, which the check at the top does not
        // cover.
        if (nested)
            Write(out, nested->Values);
        else
            out += "null";
    } else
        Quote(out, value.ToString());
}

void Write(std::string& out, const Properties& properties) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : properties) {
        if (!first) out += ',';
        first = false;
        Quote(out, key);
        out += ':';
        Write(out, value);
    }
    out += '}';
}
}  // namespace

std::string VessikAnalytics::Serialize(const Properties& properties) {
    std::string out;
    Write(out, properties);
    return out;
}

// Every value is quoted here, so a "3" stays a string; the other overload writes a boxed integer 3
// without quotes.
std::string VessikAnalytics::Serialize(const StringProperties& properties) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : properties) {
        if (!first) out += ',';
        first = false;
        Quote(out, key);
        out += ':';
        Quote(out, value);
    }
    return out + "}";
}

VessikAnalytics& VessikAnalytics::GetInstance(const std::optional<std::string>& instanceName) {
    // Held while a new client is constructed, and std::mutex is not recursive, so the constructor
    // must not call GetInstance. Calls on the returned client run outside the lock.
    std::lock_guard<std::mutex> guard(InstanceLock());
    const std::string key = instanceName && !instanceName->empty() ? *instanceName : DefaultInstanceKey;
    auto& slot = Instances()[key];
    // The default client gets no name, so the bridge receives an empty instance name and never the
    // "$default_instance" key.
    if (!slot)
        slot = std::make_unique<VessikAnalytics>(key == DefaultInstanceKey ? std::nullopt : instanceName);
    return *slot;
}

VessikAnalytics::VessikAnalytics(std::optional<std::string> instanceName)
    : _vessikAnalytics(std::make_unique<VessikAnalyticsRecorder>()), _instanceName(std::move(instanceName)) {
#ifndef NDEBUG
    // Builds without NDEBUG start with logging on, until EnableLog sets another value.
    _isLogEnabled = true;
#endif
    Native("setLibraryName", {LibraryName});
}

void VessikAnalytics::Log(const std::string& message) const {
    if (_isLogEnabled) ::Engine::Debug::Log(message);
}

void VessikAnalytics::Native(const std::string& method, std::vector<std::string> arguments) {
    _vessikAnalytics->Call(_instanceName.value_or(""), method, std::move(arguments));
}

void VessikAnalytics::EnableLog(bool value) {
    // Logged under the old setting: switching off still leaves a message, while switching on from
    // off leaves none.
    Log(std::string(SdkName) + ": EnableLog " + (value ? "True" : "False"));
    _isLogEnabled = value;
    Native("setDebug", {value ? "true" : "false"});
}

void VessikAnalytics::Init(const std::string& apiKey) {
    Log(std::string(SdkName) + " package version " + PackageVersion);
    Log(std::string(SdkName) + " library version " + PackageVersion);
    // The key goes to the native side only, never to the log.
    Native("init", {"application", apiKey});
    Native("enableForegroundTracking", {"application"});
}

void VessikAnalytics::SetTrackingOptions(const std::map<std::string, bool>* trackingOptions) {
    // Null means no native call at all, whereas an empty map still sends "{}".
    if (!trackingOptions) return;
    Properties boxed;
    // Boxed as booleans so that the JSON holds bare true and false instead of quoted text.
    for (const auto& [k, v] : *trackingOptions) boxed.Set(k, ::Engine::Boxed::From(v));
    const std::string json = Serialize(boxed);
    Log("VESSIKANALYTICS setting tracking options " + json);
    Native("setTrackingOptions", {json});
}

// The three overloads all end in "logEvent" and differ in the number of arguments: name, name with
// JSON, or name with JSON and the session flag.
void VessikAnalytics::SendEvent(const std::string& evt) {
    Log("VESSIKANALYTICS sendEvent " + evt);
    Native("logEvent", {evt});
}

void VessikAnalytics::SendEvent(const std::string& evt, const Properties* properties) {
    // Null properties still send an argument, "{}", so the argument count does not depend on the
    // data.
    const std::string json = properties ? Serialize(*properties) : "{}";
    Log("VESSIKANALYTICS sendEvent " + evt + " with properties " + json);
    Native("logEvent", {evt, json});
}

void VessikAnalytics::SendEvent(const std::string& evt, const Properties* properties, bool outOfSession) {
    const std::string json = properties ? Serialize(*properties) : "{}";
    Log(std::string(SdkName) + " sendEvent " + evt + " with properties " + json + " and outOfSession " +
        (outOfSession ? "True" : "False"));
    Native("logEvent", {evt, json, outOfSession ? "true" : "false"});
}

void VessikAnalytics::SetAbProperties(const std::string& abbreviation, const StringProperties& properties) {
    const std::string json = Serialize(properties);
    Log("VESSIKANALYTICS: set ab properties for " + abbreviation + " with properties " + json);
    Native("setAbProperties", {abbreviation, json});
}

void VessikAnalytics::RemoveAbProperties() {
    Log("VESSIKANALYTICS: Remove Ab Properties");
    Native("clearAbProperties");
}

void VessikAnalytics::SetServer(const std::string& value) {
    Log("VESSIKANALYTICS:  SetServer " + value);
    Native("setServer", {value});
}

void VessikAnalytics::SetMinTimeBetweenSessionsMillis(std::int64_t millis) {
    Log(std::string(SdkName) + ":  minTimeBetweenSessionsMillis " + std::to_string(millis));
    Native("setMinTimeBetweenSessionsMillis", {std::to_string(millis)});
}

void VessikAnalytics::SetPrivacyRestrictionCoppa(bool value) {
    _enableCoppa = value;
    Log(value ? "VESSIKANALYTICS: COPPA enabled" : "VESSIKANALYTICS: disableCoppaControl");
    // The choice is carried by the method name, and the call has no arguments.
    Native(value ? "enableCoppaControl" : "disableCoppaControl");
}

void VessikAnalytics::SetAttributionId(const std::string& attributionId) {
    Log("VESSIKANALYTICS: Set AttributionId: " + attributionId);
    Native("setAttributionId", {attributionId});
}

void VessikAnalytics::ForceSendEvents() {
    Native("forceSendEvents");
}

}  // namespace VessikAnalyticsSDK
