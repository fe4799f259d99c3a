/*
 * Maps layer names to bit positions through one shared table of 32 strings. The public functions
 * fetch the table, take its mutex and then read or write names, after any range test. The mask
 * builders resolve their whole list under one lock, so a concurrent rename can't split a mask
 * between old and new names.
 */
#include "engine/core/math/layer_mask.h"

#include <array>
#include <cstdint>
#include <mutex>

#include "engine/core/base/tagged_static.h"

namespace Engine {
namespace {

struct LayerTable {
    std::mutex mutex;
    std::array<std::string, 32> names;

    LayerTable() { Fill(); }
    void Fill() {
        names.fill(std::string());
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
    }
};

// Never freed: may be reached during shutdown.
struct TableTag;
LayerTable& Table() {
    // The callback refills the existing object instead of assigning a new one, since the mutex
    // inside can be neither copied nor moved.
    return TaggedStatic<LayerTable, TableTag>([](LayerTable& t) {
        std::lock_guard lock(t.mutex);
        t.Fill();
    });
}

// The caller must already hold t.mutex, which isn't recursive. The lowest index wins when two
// layers share a name.
int NameToLayerLocked(LayerTable& t, std::string_view name) {
    // Unnamed slots hold empty strings, so without this test an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (t.names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view layerName) {
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    return NameToLayerLocked(t, layerName);
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return std::string();
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    // The copy is made before the lock is released, so a later rename can't change the returned
    // text.
    return t.names[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    uint32_t mask = 0;
    for (auto name : layerNames) {
        const int layer = NameToLayerLocked(t, name);
        // The shift is unsigned so that layer 31 can set the top bit, which makes the returned int
        // negative.
        if (layer >= 0) mask |= 1u << (layer & 31);
    }
    return static_cast<int>(mask);
}

int LayerMask::GetMask(const std::vector<std::string>& layerNames) {
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    uint32_t mask = 0;
    for (const auto& name : layerNames) {
        const int layer = NameToLayerLocked(t, name);
        if (layer >= 0) mask |= 1u << (layer & 31);
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer > 31) return;
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    t.names[static_cast<size_t>(layer)] = std::string(name);
}

}  // namespace Engine
