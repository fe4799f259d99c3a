/*
 * Describes a clip's length for content and builds checked clips at run time, handing them to the
 * asset registry.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>
#include <memory>

#include "engine/assets/asset_database.h"
#include "engine/audio/audio_text.h"
#include "engine/core/base/exceptions.h"

namespace Engine {

void AudioClip::Describe(TypeBuilder<AudioClip>& t) {
    // Content sets the field past the constructor's check, so AudioSource tests the length again.
    t.Field("m_Length", &AudioClip::_length).SerializeField();
}

AudioClip::AudioClip(std::string name, float length) : _length(length) {
    // NaN passes a plain "less than zero" test, hence isfinite.
    if (!std::isfinite(length) || length < 0.0f)
        throw ArgumentOutOfRangeException(AudioText::InvalidClipLength, "length");
    set_name(std::move(name));
}

Ref<AudioClip> AudioClip::Create(std::string name, float length) {
    auto clip = std::make_unique<AudioClip>(std::move(name), length);
    return Ref<AudioClip>(static_cast<AudioClip*>(AssetDatabase::Adopt(std::move(clip))));
}

}  // namespace Engine
