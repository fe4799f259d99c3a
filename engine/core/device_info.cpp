/*
 * Keeps the current device description in one shared slot that is read by const reference and
 * replaced as a whole, and supplies the feature table a new description starts with.
 */
#include "engine/core/device_info.h"

#include "engine/core/base/tagged_static.h"

namespace Engine {

namespace {

// InfoTag is local to this function, so other code can't name it and land on the same slot by
// accident.
DeviceInfo& Slot() {
    struct InfoTag;
    return ::Engine::TaggedStatic<DeviceInfo, InfoTag>();
}

}  // namespace

std::vector<std::pair<std::string, DeviceFact>> DeviceInfo::DefaultGraphicsFeatures() {
    // Text values are wrapped in std::string because, under the first C++17 variant rules, a bare
    // literal would convert to bool and turn "None" into true. Numbers are text as well, since a
    // fact holds only text or a yes/no.
    return {
        {"UV Starts at top", false},
        {"Shader Level", std::string("0")},
        {"Multi Threaded", false},
        {"Hidden Service Removal (GPU)", false},
        {"Uniform Array Indexing (Fragment Shaders)", false},
        {"Shadows", false},
        {"Raw Depth Sampling (Shadows)", false},
        {"Motion Vectors", false},
        {"3D Textures", false},
        {"2D Array Textures", false},
        {"3D Render Textures", false},
        {"Cubemap Array Textures", false},
        {"Copy Texture Support", std::string("None")},
        {"Compute Shaders", false},
        {"Instancing", false},
        {"Hardware Quad Topology", false},
        {"32-bit index buffer", false},
        {"Sparse Textures", false},
        {"Render Target Count", std::string("0")},
        {"Separated Render Targets Blend", false},
        {"Multisampled Textures", std::string("0")},
        {"Texture Wrap Mirror Once", std::string("0")},
        {"Reversed Z Buffer", false},
    };
}

const DeviceInfo& DeviceInfo::Current() {
    return Slot();
}
// Assigns into the existing object, so a reference taken earlier from Current sees the new values.
// To change one field, copy Current, edit the copy and pass it here.
void DeviceInfo::Set(DeviceInfo info) {
    Slot() = std::move(info);
}

}  // namespace Engine
