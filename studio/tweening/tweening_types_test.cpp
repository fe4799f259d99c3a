/*
 * Checks that running RegisterTypes is enough for the library's types to be found by their full
 * names.
 */
#include "studio/tweening/tweening_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "studio/tweening/color_aggregator.h"
#include "studio/tweening/engine_base.h"
#include "studio/tweening/timeline_module.h"
#include "studio/tweening/tween_object.h"
#include "studio/tweening/tween_runner.h"
#include "studio/tweening/tween_sequence_runner.h"
#include "studio/tweening/tweening_project_settings.h"
#include "studio/tweening/value_module.h"

namespace Tarnwick::Tweening::Runtime {
namespace {

using ::Engine::TypeOf;

// RegisterTypes and the TypeOf functions are passed as addresses, so building the list calls none
// of them and the helper decides when they run. The samples cover the different name forms: a
// plain full name, one followed by its assembly, nested types joined with a plus sign, and a
// closed generic with its argument in double brackets. EventDefinition is looked up as nested in
// TimelineModule, although C++ names it at namespace scope.
TEST(TweeningTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    ::Engine::Testing::ExpectRegistersAll(
        &RegisterTypes,
        {
            {"Tarnwick.Tweening.Runtime.PerFrameEngine", &TypeOf<PerFrameEngine>},
            {"Tarnwick.Tweening.Runtime.TweenRunner, Tarnwick.Tweening.Runtime", &TypeOf<TweenRunner>},
            {"Tarnwick.Tweening.Runtime.TweenSequenceObject", &TypeOf<TweenSequenceObject>},
            {"Tarnwick.Tweening.Runtime.TweeningProjectSettings", &TypeOf<TweeningProjectSettings>},
            {"Tarnwick.Tweening.Runtime.TimelineModule+EventDefinition", &TypeOf<EventDefinition>},
            {"Tarnwick.Tweening.Runtime.ColorAggregator+ColorMode", &TypeOf<ColorAggregator::ColorMode>},
            {"Tarnwick.Tweening.Runtime.TweenRunner+TweenSourceType", &TypeOf<TweenRunner::TweenSourceType>},
            {"Tarnwick.Tweening.Runtime.TweenSequenceRunner+TweenSourceType",
             &TypeOf<TweenSequenceRunner::TweenSourceType>},
            {"Tarnwick.Tweening.Runtime.ValueModule`1[[System.Single, mscorlib]]",
             &TypeOf<ValueModule<float>>},
        },
        ::Engine::Testing::DescribedTypeNames("studio/tweening"));
}

}  // namespace
}  // namespace Tarnwick::Tweening::Runtime
