/*
 * Stores designer-wired calls and runs them by looking up each method by name on its target. The
 * calls sit in a shared, immutable vector: an edit builds a new vector and swaps it in, so copies
 * of a list and a running invocation keep the one they hold. Each entry also carries a shared flag
 * that limits it to one warning.
 */
#include "engine/core/callback_list.h"

#include "engine/core/debug.h"
#include "engine/core/text/format.h"

namespace Engine {

// The argument fields are described for all modes, but an invocation reads only the one that mode
// selects.
void PersistentCall::Describe(TypeBuilder<PersistentCall>& t) {
    t.Serializable();
    t.Field("target", &PersistentCall::target).Public();
    t.Field("methodName", &PersistentCall::methodName).Public();
    t.Field("mode", &PersistentCall::mode).Public();
    t.Field("boolArgument", &PersistentCall::boolArgument).Public();
    t.Field("intArgument", &PersistentCall::intArgument).Public();
    t.Field("floatArgument", &PersistentCall::floatArgument).Public();
    t.Field("stringArgument", &PersistentCall::stringArgument).Public();
    t.Field("objectArgument", &PersistentCall::objectArgument).Public();
}

void CallbackListBase::Describe(TypeBuilder<CallbackListBase>& t) {
    // Setting the property goes through SetPersistentCalls, so loading replaces the whole list
    // instead of adding to it.
    t.Property("persistentCalls", &CallbackListBase::GetCalls, &CallbackListBase::SetCalls);
}

void CallbackListBase::AddPersistentCall(PersistentCall call) {
    // The copied entries share their warning flags with the old ones, so a call that has already
    // warned stays quiet after an addition.
    auto next = std::make_shared<Entries>(*_calls);
    next->push_back(Entry{std::move(call)});
    _calls = std::move(next);
}

// Each entry gets a fresh flag, so a broken call that is set again can warn again.
void CallbackListBase::SetPersistentCalls(std::vector<PersistentCall> calls) {
    auto next = std::make_shared<Entries>();
    for (auto& c : calls) next->push_back(Entry{std::move(c)});
    _calls = std::move(next);
}

std::vector<PersistentCall> CallbackListBase::PersistentCalls() const {
    std::vector<PersistentCall> out;
    for (const auto& e : *_calls) out.push_back(e.call);
    return out;
}

int CallbackListBase::GetPersistentEventCount() const {
    return static_cast<int>(_calls->size());
}

namespace {
// Void gives null, meaning no parameter. Object and Dynamic are handled by the caller before it
// gets here.
const Type* ParameterFor(CallbackMode mode) {
    switch (mode) {
        case CallbackMode::Bool:
            return TypeOf<bool>();
        case CallbackMode::Int:
            return TypeOf<int>();
        case CallbackMode::Float:
            return TypeOf<float>();
        case CallbackMode::String:
            return TypeOf<std::string>();
        default:
            return nullptr;
    }
}

Boxed ConstantFor(const PersistentCall& c) {
    switch (c.mode) {
        case CallbackMode::Bool:
            return Boxed::From(c.boolArgument);
        case CallbackMode::Int:
            return Boxed::From(c.intArgument);
        case CallbackMode::Float:
            return Boxed::From(c.floatArgument);
        case CallbackMode::String:
            return Boxed::From(c.stringArgument);
        case CallbackMode::Object:
            return Boxed::From(c.objectArgument);
        default:
            return {};
    }
}

// An engine-object parameter that takes the constant (any such parameter when it is null).
const MethodInfo* FindObjectMethod(const Type* type, const std::string& name, const Boxed& argument) {
    // Walks from the object's own class towards the base, so the nearest class wins. The
    // DeclaringType check skips methods listed under a class that did not declare them.
    for (const Type* t = type; t; t = t->BaseType())
        for (const MethodInfo* m : t->Methods()) {
            if (m->DeclaringType() != t || m->Name() != name || m->ParameterCount() != 1) continue;
            const Type* p = m->ParameterType();
            if (p->IsEngineObject() || p->IsInterface())
                if (argument.IsNull() || p->IsAssignableFrom(argument.GetType())) return m;
        }
    return nullptr;
}

// The flag is reached through a pointer, so it can be set although the entries are const, and
// copies of a list share it.
void WarnOnce(const std::shared_ptr<bool>& warned, const std::string& message, const Object* context) {
    if (*warned) return;
    *warned = true;
    Debug::LogWarning(message, context);
}
}  // namespace

void CallbackListBase::InvokePersistent(const Boxed& dynamic, const Type* dynamicType) const {
    // Holding the vector keeps it alive if a called method edits this list. Such an edit takes
    // effect from the next invocation.
    std::shared_ptr<const Entries> calls = _calls;
    for (const Entry& e : *calls) {
        const PersistentCall& c = e.call;
        Object* target = c.target.GetObject();
        if (!target) {
            WarnOnce(e.warned, Format(CallbackText::DeadTarget, c.methodName), nullptr);
            continue;
        }
        const Type* type = target->GetType();
        const MethodInfo* method = nullptr;
        Boxed argument;
        // Settles the argument and the method together. Mode Int with intArgument 5 boxes 5 and
        // looks for a method of that name taking int.
        switch (c.mode) {
            case CallbackMode::Object:
                argument = ConstantFor(c);
                method = FindObjectMethod(type, c.methodName, argument);
                break;
            case CallbackMode::Dynamic:
                // A null type means the list has no single argument it can pass, as with a list of
                // two arguments.
                if (!dynamicType) {
                    WarnOnce(e.warned, Format(CallbackText::NoDynamicArgument, c.methodName), target);
                    continue;
                }
                argument = dynamic;
                method = type->FindMethod(c.methodName, dynamicType);
                break;
            default:
                argument = ConstantFor(c);
                method = type->FindMethod(c.methodName, ParameterFor(c.mode));
                break;
        }
        if (!method) {
            WarnOnce(e.warned, Format(CallbackText::UnknownMethod, c.methodName, type->FullName()), target);
            continue;
        }
        // An exception that comes out of this call ends the loop, so the remaining entries do not
        // run.
        method->Invoke(*target, argument);
    }
}

}  // namespace Engine
