#pragma once
// Stable 32-bit string hash (FNV-1a over the UTF-8 bytes, read as a signed int) and an intern
// table for engine ids built on it, which refuses two names with the same hash.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

constexpr int32_t Hash32(std::string_view utf8) {
    uint32_t h = 2166136261u;
    for (char c : utf8) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

class HashIntern {
public:
    // Hash32 of the name; throws InvalidOperationException when a different name already holds it.
    static int32_t Id(std::string_view name);
    // The name interned under an id, if any.
    static std::optional<std::string> NameOf(int32_t id);
};

namespace HashText {
inline constexpr const char* Collision = "Hash collision: \"{0}\" and \"{1}\" both give {2}";
}

}  // namespace Engine
