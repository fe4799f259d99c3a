#pragma once
// Easing functions (single precision) and their numbered preset list. The preset indices are
// stored in designers' data, so the list order is fixed.
#include <string>
#include <vector>

#include "studio/tweening/tween_contract.h"

namespace Tarnwick::Tweening::Runtime {

struct Easing {
    static float Linear(float k);

    struct Quadratic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
        static float Bezier(float k, float c);
    };
    struct Cubic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Quartic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Quintic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Sinusoidal {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Exponential {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Circular {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Elastic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Back {
        static constexpr float s = 1.70158f;
        static constexpr float s2 = 1.70158f * 1.525f;
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Bounce {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };

    using PresetFunction = float (*)(float);

    // The presets in their fixed order, each wrapping one of the functions above.
    static const std::vector<Ease>& easingFuncs();
    static const std::vector<std::string>& easingFuncsNames();
    // The plain function behind each preset (same order), for identity lookups.
    static const std::vector<PresetFunction>& presetFunctions();
    // Index of a preset function in the list, or -1.
    static int IndexOf(const Ease& ease);
    // Builds the lists; every accessor above calls it on first use.
    static void FillAllEasingFunctions();
};

}  // namespace Tarnwick::Tweening::Runtime
