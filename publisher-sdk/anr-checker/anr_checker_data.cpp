/*
 * Converts watchdog traces between JSON and the thread and frame structs, and formats them as
 * text. Parse walks the document with a Reader that fills the structs and remembers the first
 * problem, so a result holds either complete data or an error. ToJson builds the same tree from
 * the innermost values outwards, using the member names Parse reads. GetStackTrace formats the
 * threads once and keeps the text.
 */
#include "publisher-sdk/anr-checker/anr_checker_data.h"

#include "engine/core/text/format.h"
#include "publisher-sdk/core/json_utility.h"

namespace QuenloSDK::Module::AnrChecker {

namespace {

using ::QuenloSDK::Module::Core::JsonUtility;
using ::QuenloSDK::Module::Core::JsonValue;

// Reads typed members into fields that already hold their defaults. A failed read leaves its field
// unchanged and does not stop the others, so the caller must check error once at the end.
struct Reader {
    std::string error;

    const JsonValue* Member(const JsonValue::Object& object, const char* key) {
        const JsonValue* v = object.Find(key);
        // An explicit null counts as missing, so {"device": null} keeps the default and is no
        // error.
        return v && !v->IsNull() ? v : nullptr;
    }
    void Fail(const char* key, const char* kind) {
        // Keeps the first failure only; later ones would otherwise overwrite it.
        if (error.empty()) error = ::Engine::Format("member \"{0}\" is not {1}", key, kind);
    }
    void String(const JsonValue::Object& object, const char* key, std::string& out) {
        if (const JsonValue* v = Member(object, key)) {
            if (v->Is<std::string>())
                out = v->As<std::string>();
            else
                Fail(key, "a string");
        }
    }
    void Bool(const JsonValue::Object& object, const char* key, bool& out) {
        if (const JsonValue* v = Member(object, key)) {
            if (v->Is<bool>())
                out = v->As<bool>();
            else
                Fail(key, "a boolean");
        }
    }
    void Int(const JsonValue::Object& object, const char* key, int& out) {
        if (const JsonValue* v = Member(object, key)) {
            // No conversion from text: {"line": "12"} fails with: member "line" is not an integer.
            if (v->Is<std::int32_t>())
                out = v->As<std::int32_t>();
            else
                Fail(key, "an integer");
        }
    }
    // Each element must be an object; `each` reads it.
    template <class F>
    void Objects(const JsonValue::Object& object, const char* key, F each) {
        const JsonValue* v = Member(object, key);
        if (!v) return;
        const JsonValue::Array* array = v->AsArray();
        if (!array) return Fail(key, "an array");
        for (const JsonValue& element : *array) {
            const JsonValue::Object* item = element.AsObject();
            // Stops at the first element that is not an object. Elements before it have already
            // been passed on, which does no harm to the result, as Parse drops all data once an
            // error is set.
            if (!item) return Fail(key, "an array of objects");
            each(*item);
        }
    }
};

JsonValue Text(const std::string& s) {
    return JsonValue{s};
}

JsonValue ObjectOf(JsonValue::Object object) {
    // JsonValue holds objects through a shared pointer, so the finished object is moved into one.
    // Members have to be filled in before this call.
    return JsonValue{std::make_shared<JsonValue::Object>(std::move(object))};
}

}  // namespace

AnrCheckerData::ParseResult AnrCheckerData::Parse(std::string_view json) {
    auto root = JsonUtility::Deserialize(json);
    if (!root) return {nullptr, "malformed JSON"};
    const JsonValue::Object* object = root->AsObject();
    if (!object) return {nullptr, "the trace is not a JSON object"};
    // Made in place on the heap and handed on by pointer, because the once_flag member makes the
    // class neither copyable nor movable.
    auto data = std::make_shared<AnrCheckerData>();
    Reader r;
    r.String(*object, "title", data->title);
    r.String(*object, "device", data->device);
    r.String(*object, "name", data->name);
    r.Objects(*object, "callstacks", [&](const JsonValue::Object& t) {
        // This reference stays valid while the thread is read: the nested reads grow thread.stack,
        // not callstacks.
        ThreadData& thread = data->callstacks.emplace_back();
        r.String(t, "name", thread.name);
        r.String(t, "state", thread.state);
        r.Bool(t, "supervised", thread.supervised);
        r.Objects(t, "stack", [&](const JsonValue::Object& f) {
            StackTrace& frame = thread.stack.emplace_back();
            r.String(f, "func", frame.func);
            r.String(f, "file", frame.file);
            r.Int(f, "line", frame.line);
        });
    });
    // Errors from every nesting level end up in the one Reader, so this single check also covers
    // threads and frames.
    if (!r.error.empty()) return {nullptr, r.error};
    return {std::move(data), {}};
}

std::string AnrCheckerData::ToJson() const {
    JsonValue::Array threads;
    for (const ThreadData& thread : callstacks) {
        JsonValue::Array frames;
        for (const StackTrace& frame : thread.stack) {
            JsonValue::Object f;
            f["func"] = Text(frame.func);
            f["file"] = Text(frame.file);
            // Stored as the 32-bit integer type that Reader::Int accepts when the text is parsed
            // again.
            f["line"] = JsonValue{static_cast<std::int32_t>(frame.line)};
            frames.push_back(ObjectOf(std::move(f)));
        }
        JsonValue::Object t;
        t["name"] = Text(thread.name);
        t["state"] = Text(thread.state);
        t["supervised"] = JsonValue{thread.supervised};
        t["stack"] = JsonValue{std::make_shared<JsonValue::Array>(std::move(frames))};
        threads.push_back(ObjectOf(std::move(t)));
    }
    JsonValue::Object root;
    root["title"] = Text(title);
    root["device"] = Text(device);
    root["name"] = Text(name);
    root["callstacks"] = JsonValue{std::make_shared<JsonValue::Array>(std::move(threads))};
    return JsonUtility::Serialize(ObjectOf(std::move(root)));
}

std::string AnrCheckerData::GetTitle() const {
    return callstacks.empty() ? std::string() : callstacks.front().name;
}

std::string AnrCheckerData::GetStackTrace() const {
    // Concurrent first callers wait here until one has built the text. If building throws, the
    // flag stays unset and the next call tries again. Once it has succeeded, later changes to
    // callstacks no longer show, so the data should be complete before the first call.
    std::call_once(_formatted, [this] {
        std::string out;
        for (const ThreadData& thread : callstacks) {
            out += ::Engine::Format("{0}:{1}; isSupervised:{2}; StackTrace: ", thread.name, thread.state,
                                    thread.supervised);
            for (const StackTrace& frame : thread.stack)
                out += ::Engine::Format("{0} {1}:{2}; ", frame.func, frame.file, frame.line);
            out += '\n';
        }
        _stackTrace = std::move(out);
    });
    return _stackTrace;
}

}  // namespace QuenloSDK::Module::AnrChecker
