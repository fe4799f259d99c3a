#pragma once
// CallbackList<Args...>: a designer-wired callback list. Invoke runs the persistent calls (target,
// method name, argument mode, constant) and then the runtime listeners, in order, over a snapshot.
// Methods are found by name on the target's Type; a call whose target is dead or whose method is not
// registered is skipped, with one warning per call. Copies carry the persistent calls only (the runtime
// listeners stay with their list), as cloning and loading do.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/enum_type.h"
#include "engine/core/object.h"
#include "engine/core/type.h"

namespace Engine {

enum class CallbackMode { Void = 0, Bool = 1, Int = 2, Float = 3, String = 4, Object = 5, Dynamic = 6 };
ENGINE_ENUM(CallbackMode, "Engine.Events.CallbackMode", "Engine", Void, Bool, Int, Float, String, Object,
            Dynamic)

struct PersistentCall {
    ENGINE_RECORD(PersistentCall, void, "Engine.Events.PersistentCall", "Engine")
    Ref<Object> target;
    std::string methodName;
    CallbackMode mode = CallbackMode::Void;
    bool boolArgument = false;
    int intArgument = 0;
    float floatArgument = 0.0f;
    std::string stringArgument;
    Ref<Object> objectArgument;
};

namespace CallbackText {
inline constexpr const char* DeadTarget =
    "Callback target for '{0}' is missing or destroyed; the call is skipped.";
inline constexpr const char* UnknownMethod = "Callback method '{0}' not found on {1}; the call is skipped.";
inline constexpr const char* NoDynamicArgument =
    "Callback method '{0}' takes the invoked argument, but this list has none it can pass; the call is "
    "skipped.";
}  // namespace CallbackText

// Persistent calls and their invocation, shared by every argument list.
class CallbackListBase {
    ENGINE_RECORD(CallbackListBase, void, "Engine.Events.CallbackListBase", "Engine")
    CallbackListBase() = default;
    CallbackListBase(const CallbackListBase& other) : _calls(other._calls) {}
    CallbackListBase& operator=(const CallbackListBase& other) {
        _calls = other._calls;
        return *this;
    }

    // Designer-side editing (loaders, tests); snapshots taken by a running Invoke are unaffected.
    void AddPersistentCall(PersistentCall call);
    void SetPersistentCalls(std::vector<PersistentCall> calls);
    std::vector<PersistentCall> PersistentCalls() const;
    int GetPersistentEventCount() const;

protected:
    // dynamic: the invoked argument boxed (a list with exactly one argument), else null with
    // hasDynamic false.
    void InvokePersistent(const Boxed& dynamic, const Type* dynamicType) const;

private:
    struct Entry {
        PersistentCall call;
        std::shared_ptr<bool> warned = std::make_shared<bool>(false);
    };
    using Entries = std::vector<Entry>;
    // Field access for the description: the calls as a list.
    std::vector<PersistentCall> GetCalls() const { return PersistentCalls(); }
    void SetCalls(std::vector<PersistentCall> calls) { SetPersistentCalls(std::move(calls)); }

    std::shared_ptr<const Entries> _calls = std::make_shared<const Entries>();
};

template <class... Args>
class CallbackList : public CallbackListBase {
public:
    using Super = CallbackListBase;
    using Handler = Delegate<void(Args...)>;
    using Token = EventToken;

    CallbackList() = default;
    CallbackList(const CallbackList& other) : CallbackListBase(other) {}
    CallbackList& operator=(const CallbackList& other) {
        CallbackListBase::operator=(other);
        return *this;
    }

    static const Type* StaticType() {
        static const Type* t = MakeType();
        return t;
    }
    static void Describe(TypeBuilder<CallbackList>&) {}

    Token AddListener(Handler handler) { return _listeners.Add(std::move(handler)); }
    template <class C, class M>
    Token AddListener(C* target, M method) {
        return _listeners.Add(target, method);
    }
    // Drops the last equal listener (or the one with this token); false when none matches.
    bool RemoveListener(const Handler& handler) { return _listeners.Remove(handler); }
    bool RemoveListener(Token token) { return _listeners.Remove(token); }
    template <class C, class M>
    bool RemoveListener(C* target, M method) {
        return _listeners.Remove(target, method);
    }
    // Runtime listeners only; the persistent calls stay.
    void RemoveAllListeners() { _listeners.Clear(); }

    void Invoke(Args... args) const {
        auto listeners = _listeners.Snapshot();
        if constexpr (sizeof...(Args) == 1 && (HasTypeOf<Args> && ...)) {
            InvokePersistent(BoxArgument(args...), TypeOf<Args...>());
        } else {
            InvokePersistent(Boxed(), nullptr);
        }
        if (listeners)
            for (const auto& e : *listeners) e.handler(args...);
    }

private:
    template <class A>
    static Boxed BoxArgument(const A& a) {
        if constexpr (std::is_base_of_v<Object, A>)
            return Boxed::From(Ref<A>(const_cast<A*>(&a)));
        else
            return Boxed::From(a);
    }
    static const Type* MakeType() {
        if constexpr (sizeof...(Args) == 0) {
            return TypeBuilder<CallbackList>::template Build<CallbackListBase>("Engine.Events.CallbackList",
                                                                               "Engine", false);
        } else {
            static const std::string name = "Engine.Events.CallbackList`" + std::to_string(sizeof...(Args));
            return TypeBuilder<CallbackList>::template BuildGeneric<CallbackListBase, Args...>(name, "Engine",
                                                                                               false);
        }
    }

    Event<Args...> _listeners;
};

}  // namespace Engine
