/*
 * Implements runtime type descriptions and the process-wide registry that finds them by name.
 * TypeAccess::New makes a blank Type, the setters fill it, and Type::Register enters it into the
 * registry. Generic types may be registered before their arguments are known; their names are
 * worked out on first use, and Find and All force that for the queued ones. Closed generics are
 * keyed by a canonical name from ClosedGenericName, so a text lookup can rebuild that name when
 * the input differs from it. Member searches walk the base chain from the derived type upwards,
 * and one recursive mutex guards the registry.
 */
#include "engine/core/type.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/object.h"

namespace Engine {
namespace detail {
void EnsureBuiltins();
}

namespace {
// The mutex is recursive because functions that hold it call others that lock it again, such as
// GenericDefinition calling Lookup and Register. A type sits in all from registration on, but in
// byName only once its full name is final.
struct Registry {
    std::recursive_mutex mutex;
    std::vector<const Type*> all;
    std::unordered_map<std::string, const Type*> byName;
    std::vector<const Type*> pending;  // generic types whose arguments are not yet resolved
};
// Allocated on first use and not freed, so types can register from static initialisers in whatever
// order they run and remain reachable while statics are destroyed.
Registry& Reg() {
    static Registry* r = new Registry();
    return *r;
}
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}
// Framework libraries carry the platform's version and key.
bool IsFrameworkModule(const std::string& m) {
    return m == "mscorlib" || m == "System.Core" || m == "System";
}

// Works on a copy because FullName() resolves a type by removing it from r.pending, which would
// invalidate a loop over the live list. Types queued during the pass are not in the copy and wait
// for a later one.
void ResolveAllPending() {
    auto& r = Reg();
    std::vector<const Type*> pending;
    {
        std::lock_guard lock(r.mutex);
        pending = r.pending;
    }
    for (const Type* t : pending) (void)t->FullName();
}

// Splits "Name, Module, Version=..." at the first comma outside brackets.
void SplitModule(std::string_view text, std::string_view& name, std::string_view& module) {
    name = Trim(text);
    module = {};
    // For "D`1[[A, M]], N, Version=1" the comma inside the brackets is skipped at depth 2, giving
    // name "D`1[[A, M]]" and module "N". Text without an outer comma leaves module empty, which
    // Find takes as no demand on the module.
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '[')
            ++depth;
        else if (c == ']')
            --depth;
        else if (c == ',' && depth == 0) {
            module = Trim(name.substr(i + 1));
            name = Trim(name.substr(0, i));
            auto comma = module.find(',');
            if (comma != std::string_view::npos) module = Trim(module.substr(0, comma));
            return;
        }
    }
}

const Type* Lookup(const std::string& name) {
    auto& r = Reg();
    std::lock_guard lock(r.mutex);
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

// "Def`N[[Arg, Module...],[Arg, Module...]]" -> the registered closed type, whatever module texts
// the arguments carry.
const Type* FindClosedGeneric(std::string_view name) {
    // Rebuilds the canonical name rather than searching for the text as given: the definition and
    // the arguments are looked up first, then ClosedGenericName writes the key. An argument given
    // as "A, M" thus finds a type registered with the full module text.
    auto open = name.find('[');
    if (open == std::string_view::npos || name.back() != ']') return nullptr;
    const Type* definition = Lookup(std::string(name.substr(0, open)));
    if (!definition || !definition->IsGenericTypeDefinition()) return nullptr;
    std::string_view rest = name.substr(open + 1, name.size() - open - 2);  // "[A, M],[B, M]"
    std::vector<const Type*> args;
    std::size_t i = 0;
    while (i < rest.size()) {
        if (rest[i] == ',' || rest[i] == ' ') {
            ++i;
            continue;
        }
        if (rest[i] != '[') return nullptr;
        int depth = 0;
        std::size_t j = i;
        for (; j < rest.size(); ++j) {
            if (rest[j] == '[')
                ++depth;
            else if (rest[j] == ']' && --depth == 0)
                break;
        }
        if (j >= rest.size()) return nullptr;
        // Goes back through Find, so an argument may itself be a closed generic, and a module
        // named in its text must match the type found.
        const Type* arg = Type::Find(rest.substr(i + 1, j - i - 1));
        if (!arg) return nullptr;
        args.push_back(arg);
        i = j + 1;
    }
    if (args.empty()) return nullptr;
    return Lookup(detail::ClosedGenericName(definition, args));
}
}  // namespace

// ---- names ----

const std::string& Type::FullName() const {
    if (_hasPending.load(std::memory_order_acquire)) ResolveGeneric();
    return _fullName;
}

// This text goes into the names of closed generics that take the type as an argument, so changing
// it changes their registry keys.
std::string Type::ModuleFullName() const {
    if (IsFrameworkModule(_module))
        return _module + ", Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    return _module + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}

std::string Type::AssemblyQualifiedName() const {
    return FullName() + ", " + _module;
}

const std::vector<const Type*>& Type::GenericArguments() const {
    if (_hasPending.load(std::memory_order_acquire)) ResolveGeneric();
    return _genericArguments;
}

void Type::ResolveGeneric() const {
    auto& r = Reg();
    std::lock_guard lock(r.mutex);
    if (!_hasPending.load(std::memory_order_relaxed)) return;
    auto fns = std::move(_pendingArguments);
    _pendingArguments.clear();
    std::vector<const Type*> args;
    for (auto fn : fns) args.push_back(fn());
    _genericArguments = args;
    _fullName = detail::ClosedGenericName(_genericDefinition, args);
    r.pending.erase(std::remove(r.pending.begin(), r.pending.end(), this), r.pending.end());
    if (!r.byName.emplace(_fullName, this).second)
        throw std::logic_error("type registered twice: " + _fullName);
    // Cleared last, since readers skip the lock once they see false. The release store pairs with
    // their acquire load, so they then also see the finished name and arguments.
    _hasPending.store(false, std::memory_order_release);
}

// ---- categories ----

std::vector<const Type*> Type::Interfaces() const {
    std::vector<const Type*> out;
    auto add = [&out](const Type* i) {
        for (auto* o : out)
            if (o == i) return;
        out.push_back(i);
    };
    // Starts at the root of the base chain, so inherited interfaces come before the type's own,
    // and a direct interface is followed by those it extends. Repeats keep their first place.
    std::vector<const Type*> chain;
    for (const Type* t = this; t; t = t->_base) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const Type* i : (*it)->_interfaces) {
            add(i);
            for (const Type* ii : i->Interfaces()) add(ii);
        }
    return out;
}

bool Type::IsEngineObject() const {
    return _fromObject != nullptr;
}

bool Type::IsComponent() const {
    for (const Type* t = this; t; t = t->_base)
        if (t->_fullName == "Engine.Component") return true;
    return false;
}

bool Type::IsAsset() const {
    for (const Type* t = this; t; t = t->_base)
        if (t->_fullName == "Engine.ConfigAsset") return true;
    return false;
}

bool Type::IsSaveRecord() const {
    return _isSaveRecord && !IsEngineObject() && !_isInterface;
}

bool Type::IsSubclassOf(const Type* other) const {
    if (!other) return false;
    for (const Type* t = _base; t; t = t->_base)
        if (t == other) return true;
    return false;
}

bool Type::IsAssignableFrom(const Type* other) const {
    if (!other) return false;
    if (this == Builtin::Object()) return true;
    if (other == this || other->IsSubclassOf(this)) return true;
    if (_isInterface)
        for (const Type* i : other->Interfaces())
            if (i == this) return true;
    return false;
}

// ---- enumerations ----

std::vector<std::int64_t> Type::EnumValues() const {
    std::vector<std::int64_t> out;
    for (const auto& e : _enumEntries) out.push_back(e.value);
    return out;
}

std::vector<std::string> Type::EnumNames() const {
    std::vector<std::string> out;
    for (const auto& e : _enumEntries) out.push_back(e.name);
    return out;
}

const std::string* Type::EnumName(std::int64_t value) const {
    for (const auto& e : _enumEntries)
        if (e.value == value) return &e.name;
    return nullptr;
}

std::string Type::EnumToString(std::int64_t value) const {
    if (const std::string* n = EnumName(value)) return *n;
    auto number = [&] {
        bool isUnsigned = _enumUnderlying == Builtin::Byte() || _enumUnderlying == Builtin::UInt16() ||
                          _enumUnderlying == Builtin::UInt32() || _enumUnderlying == Builtin::UInt64();
        // Values are held as signed 64 bits, so a stored -1 with underlying UInt64 has to be
        // converted to print as 18446744073709551615.
        return isUnsigned ? std::to_string(static_cast<std::uint64_t>(value)) : std::to_string(value);
    };
    if (!_isFlags || value == 0) return number();
    // Largest members first; the text lists them in ascending order.
    auto rest = static_cast<std::uint64_t>(value);
    // With A = 1, B = 2, AB = 3 and D = 4, the value 7 takes D, leaves 3, takes AB and leaves 0;
    // walking the finds backwards gives "AB, D". Bits that no member covers turn the whole result
    // into a number.
    std::vector<const std::string*> found;
    for (auto it = _enumEntries.rbegin(); it != _enumEntries.rend(); ++it) {
        auto bits = static_cast<std::uint64_t>(it->value);
        if (bits != 0 && (rest & bits) == bits) {
            rest &= ~bits;
            found.push_back(&it->name);
        }
    }
    if (rest != 0) return number();
    std::string out;
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        if (!out.empty()) out += ", ";
        out += **it;
    }
    return out;
}

// ---- creation ----

Boxed Type::CreateInstance() const {
    Boxed b;
    if (_newInstance) _newInstance(b);
    return b;
}

Boxed Type::CreateZeroed() const {
    Boxed b = CreateInstance();
    if (_isRecord && b.Pointer()) {
        // Overwrites whatever values the factory left in the fields, inherited ones included,
        // because Finish copies the base's fields into _fields.
        Instance target(b);
        for (const FieldInfo* f : _fields) f->SetZero(target);
    }
    return b;
}

// ---- members ----

const FieldInfo* Type::FindField(std::string_view name) const {
    // Searching from the derived type upwards lets a member hide one of the same name in a base.
    // Fields match through HasName, not by comparing Name().
    for (const Type* t = this; t; t = t->_base)
        for (const MemberInfo* m : t->_ownMembers)
            if (m->Kind() == MemberKind::Field && static_cast<const FieldInfo*>(m)->HasName(name))
                return static_cast<const FieldInfo*>(m);
    return nullptr;
}

const PropertyInfo* Type::FindProperty(std::string_view name) const {
    for (const Type* t = this; t; t = t->_base)
        for (const MemberInfo* m : t->_ownMembers)
            if (m->Kind() == MemberKind::Property && m->Name() == name)
                return static_cast<const PropertyInfo*>(m);
    return nullptr;
}

const MethodInfo* Type::FindMethod(std::string_view name) const {
    for (const Type* t = this; t; t = t->_base)
        for (const MemberInfo* m : t->_ownMembers)
            if (m->Kind() == MemberKind::Method && m->Name() == name)
                return static_cast<const MethodInfo*>(m);
    return nullptr;
}

const MethodInfo* Type::FindMethod(std::string_view name, const Type* parameterType) const {
    for (const Type* t = this; t; t = t->_base)
        for (const MemberInfo* m : t->_ownMembers)
            if (m->Kind() == MemberKind::Method && m->Name() == name &&
                static_cast<const MethodInfo*>(m)->ParameterType() == parameterType)
                return static_cast<const MethodInfo*>(m);
    return nullptr;
}

std::vector<AttributeList::Entry> Type::Attributes() const {
    std::vector<AttributeList::Entry> out;
    for (const Type* t = this; t; t = t->_base)
        for (const auto& e : t->_attributes.Entries()) {
            // The first entry of an attribute type wins, so one on a derived type replaces the
            // same attribute from its bases.
            bool seen = std::any_of(out.begin(), out.end(), [&](const auto& o) { return o.type == e.type; });
            if (!seen) out.push_back(e);
        }
    return out;
}

void* Type::Upcast(void* instance, const Type* target) const {
    if (!target) return nullptr;
    // instance and t move up together: _upcast adjusts the address to the base part, which can
    // differ from the derived address. Interface casts are tried on the pointer for the current
    // level, then followed recursively into the interfaces they extend. The result is null when
    // target is not reached.
    for (const Type* t = this; t && instance; t = t->_base) {
        if (t == target) return instance;
        for (const auto& ic : t->_interfaceCasts) {
            void* p = ic.cast(instance);
            if (ic.type == target) return p;
            if (void* q = ic.type->Upcast(p, target)) return q;
        }
        if (!t->_upcast) break;
        instance = t->_upcast(instance);
    }
    return nullptr;
}

// ---- registry ----

void Type::Register(Type* type) {
    auto& r = Reg();
    std::lock_guard lock(r.mutex);
    // A pending type has no final name to file it under, so it is only queued here; its duplicate
    // check comes in ResolveGeneric.
    if (type->_hasPending.load(std::memory_order_relaxed)) {
        r.pending.push_back(type);
    } else if (!r.byName.emplace(type->_fullName, type).second) {
        throw std::logic_error("type registered twice: " + type->_fullName);
    }
    r.all.push_back(type);
}

const Type* Type::Find(std::string_view name) {
    // Order matters: built-in types have to be present and pending generics named before the
    // lookup by name, or they would be missed.
    detail::EnsureBuiltins();
    ResolveAllPending();
    std::string_view full, module;
    SplitModule(name, full, module);
    const Type* t = Lookup(std::string(full));
    if (!t) t = FindClosedGeneric(full);
    if (!t) return nullptr;
    if (!module.empty() && t->Module() != module) return nullptr;
    return t;
}

std::vector<const Type*> Type::AllDerivedFrom(const Type* base) {
    std::vector<const Type*> out;
    if (!base) return out;
    // The base itself is in the result, and for an interface so are its implementers. All() hands
    // back a copy, so the loop runs without the registry lock.
    for (const Type* t : All())
        if (base->IsAssignableFrom(t)) out.push_back(t);
    return out;
}

std::vector<const Type*> Type::All() {
    detail::EnsureBuiltins();
    ResolveAllPending();
    auto& r = Reg();
    std::lock_guard lock(r.mutex);
    return r.all;
}

// ---- builder access ----

namespace detail {

Type* TypeAccess::New(std::string_view fullName, std::string_view module) {
    auto* t = new Type();  // registry-owned for the whole run
    t->_fullName = std::string(fullName);
    // Short name: after the last '.' or '+' outside generic brackets.
    std::size_t start = 0;
    // "Engine.Outer+Inner" gives "Inner". Separators inside brackets belong to generic arguments:
    // "N.D`1[[A.B, M]]" gives "D`1[[A.B, M]]", which CloseGeneric then replaces with the
    // definition's short name.
    int depth = 0;
    for (std::size_t i = 0; i < t->_fullName.size(); ++i) {
        char c = t->_fullName[i];
        if (c == '[')
            ++depth;
        else if (c == ']')
            --depth;
        else if (depth == 0 && (c == '.' || c == '+'))
            start = i + 1;
    }
    t->_name = t->_fullName.substr(start);
    t->_module = std::string(module);
    return t;
}

void TypeAccess::Finish(Type& t) {
    // Copies the base's lists as they are now, so the base has to be finished first and later
    // additions to it do not arrive here. Inherited members come first, and a hidden base member
    // stays in the lists next to the one that hides it.
    if (t._base) {
        t._members = t._base->_members;
        t._fields = t._base->_fields;
        t._properties = t._base->_properties;
        t._methods = t._base->_methods;
    }
    for (MemberInfo* m : t._ownMembers) {
        t._members.push_back(m);
        switch (m->Kind()) {
            case MemberKind::Field:
                t._fields.push_back(static_cast<const FieldInfo*>(m));
                break;
            case MemberKind::Property:
                t._properties.push_back(static_cast<const PropertyInfo*>(m));
                break;
            case MemberKind::Method:
                t._methods.push_back(static_cast<const MethodInfo*>(m));
                break;
        }
    }
}

void TypeAccess::SetEnum(Type& t, const Type* underlying, bool isFlags,
                         std::vector<std::pair<std::string, std::int64_t>> entries) {
    t._enumUnderlying = underlying;
    t._isFlags = isFlags;
    t._isValueType = true;
    t._isSerializable = true;
    t._isSaveRecord = true;
    // Sorted as unsigned, so negative values follow the positive ones: 1, -1, 0 becomes 0, 1, -1.
    // EnumToString relies on this order to try the largest bit patterns first, and the stable sort
    // lets EnumName return the earliest given of equal values.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return static_cast<std::uint64_t>(a.second) < static_cast<std::uint64_t>(b.second);
    });
    for (auto& [name, value] : entries) t._enumEntries.push_back(Type::EnumEntry{std::move(name), value});
}

void TypeAccess::SetGeneric(Type& t, const Type* definition, std::vector<const Type*> arguments) {
    t._genericDefinition = definition;
    t._genericArguments = std::move(arguments);
}

void TypeAccess::SetPendingGeneric(Type& t, const Type* definition,
                                   std::vector<const Type* (*)()> arguments) {
    t._genericDefinition = definition;
    t._pendingArguments = std::move(arguments);
    // Has to happen before Register, which reads this flag to choose between the pending queue and
    // the name table.
    t._hasPending.store(true, std::memory_order_release);
}

const Type* GenericDefinition(std::string_view fullName, std::string_view module) {
    auto& r = Reg();
    // Held across the lookup and the registration, so two threads asking for the same definition
    // cannot both create it.
    std::lock_guard lock(r.mutex);
    if (const Type* t = Lookup(std::string(fullName))) return t;
    Type* t = TypeAccess::New(fullName, module);
    TypeAccess::MarkGenericDefinition(*t);
    Type::Register(t);
    return t;
}

std::string ClosedGenericName(const Type* definition, const std::vector<const Type*>& arguments) {
    std::string out = definition->FullName() + "[";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i) out += ",";
        out += "[" + arguments[i]->FullName() + ", " + arguments[i]->ModuleFullName() + "]";
    }
    return out + "]";
}

const Type* CloseGeneric(const Type* definition, std::vector<const Type*> arguments,
                         const ClosedGenericOptions& options) {
    auto& r = Reg();
    std::lock_guard lock(r.mutex);
    // Built before arguments is moved away below, and used both to find an existing type and to
    // name a new one. An existing type is returned unchanged, and options are then ignored.
    std::string name = ClosedGenericName(definition, arguments);
    if (const Type* t = Lookup(name)) return t;
    Type* t = TypeAccess::New(name, definition->Module());
    TypeAccess::SetName(*t, definition->Name());
    TypeAccess::SetGeneric(*t, definition, std::move(arguments));
    TypeAccess::SetFlags(*t, options.valueType, options.serializable, options.saveRecord);
    TypeAccess::SetBoxFactory(*t, options.factory);
    Type::Register(t);
    return t;
}

}  // namespace detail
}  // namespace Engine
