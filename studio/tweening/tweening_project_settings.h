/*
 * Declares the settings asset that stores engine capacities, along with a plain Values copy of
 * them. Code that needs the numbers calls Current, which works whether or not an asset is loaded.
 * The same default constants initialize both the asset's fields and Values, so a fresh asset and a
 * missing one give equal numbers.
 */
#pragma once
// Capacities of the tween engines, from the "Tweening" settings asset.
#include "studio/core/project_settings_asset.h"

namespace Tarnwick::Tweening::Runtime {

class TweeningProjectSettings final
    : public ::Tarnwick::ProjectSettings::Runtime::ProjectSettingsAsset<TweeningProjectSettings> {
    // The full name given here is the one type lookup uses, and the registration test searches for
    // exactly this string.
    ENGINE_TYPE(TweeningProjectSettings,
                ::Tarnwick::ProjectSettings::Runtime::ProjectSettingsAsset<TweeningProjectSettings>,
                "Tarnwick.Tweening.Runtime.TweeningProjectSettings", "Tarnwick.Tweening.Runtime")

public:
    static constexpr int DefaultUpdateCapacity = 500;
    static constexpr int DefaultFixedCapacity = 500;
    static constexpr int DefaultLateCapacity = 200;
    static constexpr int DefaultSegmentedCapacity = 100;
    static constexpr int DefaultSegmentSize = 50;

    int UpdateCapacity() const { return _updateCapacity; }
    int FixedCapacity() const { return _fixedCapacity; }
    int LateCapacity() const { return _lateCapacity; }
    int SegmentedCapacity() const { return _segmentedCapacity; }
    int SegmentSize() const { return _segmentSize; }

    // The values of the loaded asset; the defaults when none has been loaded.
    struct Values {
        // Values is a snapshot: changing the asset after Current has returned does not alter it.
        int UpdateCapacity = DefaultUpdateCapacity;
        int FixedCapacity = DefaultFixedCapacity;
        int LateCapacity = DefaultLateCapacity;
        int SegmentedCapacity = DefaultSegmentedCapacity;
        int SegmentSize = DefaultSegmentSize;
    };
    static Values Current();

private:
    int _updateCapacity = DefaultUpdateCapacity;
    int _fixedCapacity = DefaultFixedCapacity;
    int _lateCapacity = DefaultLateCapacity;
    int _segmentedCapacity = DefaultSegmentedCapacity;
    int _segmentSize = DefaultSegmentSize;
};

}  // namespace Tarnwick::Tweening::Runtime
