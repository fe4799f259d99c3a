#include "engine/core/list_ops.h"

#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace Engine {
namespace {

struct ListOpsTable {
    std::mutex mutex;
    std::unordered_map<const Type*, const ListOps*> byType;
};

// Type metadata: filled as list types are built, never reset.
ListOpsTable& Table() {
    static ListOpsTable* t = new ListOpsTable();
    return *t;
}

}  // namespace

namespace detail {
void RegisterListOps(const Type* listType, const ListOps* ops) {
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    auto [it, added] = t.byType.emplace(listType, ops);
    // Two C++ element forms behind one list type would read each other's storage.
    if (!added && it->second != ops)
        throw std::logic_error("list type has two C++ forms: " + listType->FullName());
}
}  // namespace detail

const ListOps* ListOps::For(const Type* listType) {
    if (!listType) return nullptr;
    if (listType == Builtin::ByteArray()) return ListOpsOf<std::uint8_t>();
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    auto it = t.byType.find(listType);
    return it == t.byType.end() ? nullptr : it->second;
}

}  // namespace Engine
