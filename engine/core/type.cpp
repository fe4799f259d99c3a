#include "engine/core/type.h"

#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/object.h"

namespace Engine {
namespace {
struct Registry {
    std::recursive_mutex mutex;
    std::vector<const Type*> all;
    std::unordered_map<std::string, const Type*> byName;
};
Registry& Reg() {
    static Registry* r = new Registry();
    return *r;
}
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}
}  // namespace

std::string Type::ModuleFullName() const {
    return _module + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}

std::string Type::AssemblyQualifiedName() const { return _fullName + ", " + _module; }

std::vector<const Type*> Type::Interfaces() const {
    std::vector<const Type*> out;
    auto add = [&out](const Type* i) {
        for (auto* o : out)
            if (o == i) return;
        out.push_back(i);
    };
    std::vector<const Type*> chain;
    for (const Type* t = this; t; t = t->_base) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const Type* i : (*it)->_interfaces) {
            add(i);
            for (const Type* ii : i->Interfaces()) add(ii);
        }
    return out;
}

bool Type::IsEngineObject() const { return Object::StaticType()->IsAssignableFrom(this); }

bool Type::IsSubclassOf(const Type* other) const {
    if (!other) return false;
    for (const Type* t = _base; t; t = t->_base)
        if (t == other) return true;
    return false;
}

bool Type::IsAssignableFrom(const Type* other) const {
    if (!other) return false;
    if (other == this || other->IsSubclassOf(this)) return true;
    if (_isInterface)
        for (const Type* i : other->Interfaces())
            if (i == this) return true;
    return false;
}

void Type::Register(Type* type) {
    auto& r = Reg();
    std::lock_guard lock(r.mutex);
    if (r.byName.count(type->_fullName)) throw std::logic_error("type registered twice: " + type->_fullName);
    r.byName.emplace(type->_fullName, type);
    r.all.push_back(type);
}

const Type* Type::Find(std::string_view name) {
    std::string_view full = Trim(name);
    std::string_view module;
    // "FullName,Module[, Version=...]": split at the first comma outside generic brackets.
    int depth = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '[') ++depth;
        else if (c == ']') --depth;
        else if (c == ',' && depth == 0) {
            module = Trim(full.substr(i + 1));
            full = Trim(full.substr(0, i));
            auto comma = module.find(',');
            if (comma != std::string_view::npos) module = Trim(module.substr(0, comma));
            break;
        }
    }
    auto& r = Reg();
    std::lock_guard lock(r.mutex);
    auto it = r.byName.find(std::string(full));
    if (it == r.byName.end()) return nullptr;
    if (!module.empty() && it->second->Module() != module) return nullptr;
    return it->second;
}

std::vector<const Type*> Type::AllDerivedFrom(const Type* base) {
    std::vector<const Type*> out;
    auto& r = Reg();
    std::lock_guard lock(r.mutex);
    for (auto* t : r.all)
        if (base->IsAssignableFrom(t)) out.push_back(t);
    return out;
}

const std::vector<const Type*>& Type::All() { return Reg().all; }

}  // namespace Engine
