#pragma once
// AudioMixer: an asset with output groups and exposed float parameters. Only exposed parameters
// can be written or read; a written value holds until ClearFloat puts the parameter back to its
// declared value.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_mixer_group.h"
#include "engine/core/config_asset.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"

namespace Engine {

class AudioMixer : public ConfigAsset {
    ENGINE_TYPE(AudioMixer, ConfigAsset, "Engine.AudioMixer", "Engine")

public:
    // One exposed parameter and the value it has while nobody has set it.
    struct ExposedParameter {
        ENGINE_RECORD(ExposedParameter, void, "Engine.AudioMixer+ExposedParameter", "Engine")

        std::string name;
        float value = 0.0f;
    };

    // False (and nothing changes) for a parameter the mixer does not expose.
    bool SetFloat(std::string_view name, float value);
    // False (and value untouched) for a parameter the mixer does not expose.
    bool GetFloat(std::string_view name, float& value) const;
    // Back to the declared value; false for a parameter the mixer does not expose.
    bool ClearFloat(std::string_view name);

    // Groups whose name contains subPath, in list order; every group for an empty text.
    std::vector<Ref<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

    const std::vector<Ref<AudioMixerGroup>>& groups() const { return _groups; }
    const std::vector<ExposedParameter>& exposedParameters() const { return _exposedParameters; }

    // Building a mixer in code (tools and tests). Exposing a name again replaces its declared value.
    void ExposeParameter(std::string name, float value);
    // A new group asset of this mixer, appended to its list.
    Ref<AudioMixerGroup> CreateGroup(std::string name);

private:
    const ExposedParameter* Find(std::string_view name) const;

    std::vector<ExposedParameter> _exposedParameters;
    std::vector<Ref<AudioMixerGroup>> _groups;
    // Values written at run time, by parameter name.
    std::vector<ExposedParameter> _setValues;
};

}  // namespace Engine
