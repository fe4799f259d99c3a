#include "engine/core/text/hash.h"

#include <mutex>
#include <unordered_map>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/tagged_static.h"
#include "engine/core/text/format.h"

namespace Engine {
namespace {

struct InternTable {
    std::mutex mutex;
    std::unordered_map<int32_t, std::string> names;
};

struct TableTag;
InternTable& Table() {
    return TaggedStatic<InternTable, TableTag>([](InternTable& t) {
        std::lock_guard lock(t.mutex);
        t.names.clear();
    });
}

}  // namespace

int32_t HashIntern::Id(std::string_view name) {
    const int32_t id = Hash32(name);
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    auto [it, added] = t.names.try_emplace(id, name);
    if (!added && it->second != name)
        throw InvalidOperationException(Format(HashText::Collision, it->second, name, id));
    return id;
}

std::optional<std::string> HashIntern::NameOf(int32_t id) {
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    auto it = t.names.find(id);
    if (it == t.names.end()) return std::nullopt;
    return it->second;
}

}  // namespace Engine
