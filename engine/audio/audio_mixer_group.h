#pragma once
// AudioMixerGroup: one output group of a mixer. An asset with identity, so usable as a map key
// (by its Ref); its text form is its name.
#include <string>
#include <utility>

#include "engine/core/config_asset.h"
#include "engine/core/ref.h"

namespace Engine {

class AudioMixer;

class AudioMixerGroup : public ConfigAsset {
    ENGINE_TYPE(AudioMixerGroup, ConfigAsset, "Engine.AudioMixerGroup", "Engine")

public:
    Ref<AudioMixer> audioMixer() const { return _audioMixer; }
    // Only the back reference; AudioMixer::CreateGroup keeps the mixer's list in step.
    void set_audioMixer(Ref<AudioMixer> mixer) { _audioMixer = std::move(mixer); }

    std::string ToString() const override { return name(); }

private:
    Ref<AudioMixer> _audioMixer;
};

}  // namespace Engine
