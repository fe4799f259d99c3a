#pragma once
// 32-bit layer mask and the 32-entry layer name table (resettable for tests).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }

    // -1 for an unknown or empty name.
    static int NameToLayer(std::string_view layerName);
    // "" outside 0..31 or for an unnamed layer.
    static std::string LayerToName(int layer);
    // Bits of the named layers; unknown names are skipped.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    static int GetMask(const std::vector<std::string>& layerNames);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }

    // Renames layer 0..31 (others are ignored).
    static void SetLayerName(int layer, std::string_view name);
};

}  // namespace Engine
