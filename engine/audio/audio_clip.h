#pragma once
// AudioClip: a sound by name and length in seconds. Nothing is decoded, so no samples are kept.
// Create makes one at run time, owned by the asset registry.
#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Engine {

class AudioClip : public Object {
    ENGINE_TYPE(AudioClip, Object, "Engine.AudioClip", "Engine")

public:
    AudioClip() = default;
    // Throws ArgumentOutOfRangeException for a negative or non-finite length.
    AudioClip(std::string name, float length);

    static Ref<AudioClip> Create(std::string name, float length);

    float length() const { return _length; }

private:
    float _length = 0.0f;
};

}  // namespace Engine
