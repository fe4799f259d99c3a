/*
 * Keeps declared parameter values and values written at run time in two separate lists. Setting,
 * reading and clearing first look the name up among the declared ones, so an undeclared name
 * changes nothing. Reading prefers the written value and falls back to the declared one.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>

namespace Engine {

void AudioMixer::ExposedParameter::Describe(TypeBuilder<ExposedParameter>& t) {
    t.Field("name", &ExposedParameter::name).Public();
    t.Field("value", &ExposedParameter::value).Public();
}

void AudioMixer::Describe(TypeBuilder<AudioMixer>& t) {
    // The run-time values are not described here, so they are not part of the mixer's content.
    t.Field("m_ExposedParameters", &AudioMixer::_exposedParameters).SerializeField();
    t.Field("m_Groups", &AudioMixer::_groups).SerializeField();
}

const AudioMixer::ExposedParameter* AudioMixer::Find(std::string_view name) const {
    for (const ExposedParameter& p : _exposedParameters)
        if (p.name == name) return &p;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    if (!Find(name)) return false;
    // An existing entry is overwritten, which keeps one entry per name.
    for (ExposedParameter& set : _setValues) {
        if (set.name == name) {
            set.value = value;
            return true;
        }
    }
    _setValues.push_back({std::string(name), value});
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const ExposedParameter* declared = Find(name);
    if (!declared) return false;
    for (const ExposedParameter& set : _setValues) {
        if (set.name == name) {
            value = set.value;
            return true;
        }
    }
    value = declared->value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    if (!Find(name)) return false;
    // Erasing nothing is fine: a parameter that was never set still returns true.
    std::erase_if(_setValues, [name](const ExposedParameter& set) { return set.name == name; });
    return true;
}

std::vector<Ref<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<Ref<AudioMixerGroup>> out;
    // Empty references in the list are skipped.
    for (const Ref<AudioMixerGroup>& g : _groups)
        if (g && g->name().find(subPath) != std::string::npos) out.push_back(g);
    return out;
}

void AudioMixer::ExposeParameter(std::string name, float value) {
    // Only the declared value changes. With -10 declared and -80 set, exposing 5 still reads -80
    // until ClearFloat, then 5.
    for (std::size_t i = 0; i < _exposedParameters.size(); ++i) {
        if (_exposedParameters[i].name == name) {
            _exposedParameters[i].value = value;
            return;
        }
    }
    _exposedParameters.push_back({std::move(name), value});
}

Ref<AudioMixerGroup> AudioMixer::CreateGroup(std::string name) {
    Ref<AudioMixerGroup> group = ConfigAsset::CreateInstance<AudioMixerGroup>();
    group->set_name(std::move(name));
    // Both directions of the link are set here: the group's mixer and the mixer's list.
    group->set_audioMixer(Ref<AudioMixer>(this));
    _groups.push_back(group);
    return group;
}

}  // namespace Engine
