/*
 * Binds the settings asset's fields to their serialized names and copies the loaded asset into a
 * plain set of values.
 */
#include "studio/tweening/tweening_project_settings.h"

namespace Tarnwick::Tweening::Runtime {

void TweeningProjectSettings::Describe(::Engine::TypeBuilder<TweeningProjectSettings>& t) {
    t.Attribute(::Tarnwick::ProjectSettings::Runtime::ProjectSettingsAttribute{"Tweening"});
    // The strings are the names the fields are serialized under, so renaming one affects stored
    // assets even when the C++ member keeps its name.
    t.Field("_updateCapacity", &TweeningProjectSettings::_updateCapacity).SerializeField();
    t.Field("_fixedCapacity", &TweeningProjectSettings::_fixedCapacity).SerializeField();
    t.Field("_lateCapacity", &TweeningProjectSettings::_lateCapacity).SerializeField();
    t.Field("_segmentedCapacity", &TweeningProjectSettings::_segmentedCapacity).SerializeField();
    t.Field("_segmentSize", &TweeningProjectSettings::_segmentSize).SerializeField();
}

TweeningProjectSettings::Values TweeningProjectSettings::Current() {
    Values v;
    // Without a loaded asset Get gives null and v keeps the defaults from its member initializers,
    // so callers need no null check.
    if (auto s = Get()) {
        v.UpdateCapacity = s->UpdateCapacity();
        v.FixedCapacity = s->FixedCapacity();
        v.LateCapacity = s->LateCapacity();
        v.SegmentedCapacity = s->SegmentedCapacity();
        v.SegmentSize = s->SegmentSize();
    }
    return v;
}

}  // namespace Tarnwick::Tweening::Runtime
