/*
 * Registers the library's types with the engine's type system, in groups: interfaces, engines,
 * runners and assets, data records, modules, aggregators and enumerations. The long include list
 * is needed because the types are named as template arguments, and nested enumerations such as
 * ColorModule::TargetType can only be named once their enclosing class is defined.
 */
#include "studio/tweening/tweening_types.h"

#include "studio/tweening/base_tween_data.h"
#include "studio/tweening/blackboard.h"
#include "studio/tweening/blend_shape_module.h"
#include "studio/tweening/color_aggregator.h"
#include "studio/tweening/color_module.h"
#include "studio/tweening/ease_aggregator.h"
#include "studio/tweening/engine_base.h"
#include "studio/tweening/inline_tween.h"
#include "studio/tweening/path_module.h"
#include "studio/tweening/position_aggregator.h"
#include "studio/tweening/position_module.h"
#include "studio/tweening/rotation_aggregator.h"
#include "studio/tweening/rotation_module.h"
#include "studio/tweening/scale_aggregator.h"
#include "studio/tweening/scale_module.h"
#include "studio/tweening/segmented_engine.h"
#include "studio/tweening/timeline_module.h"
#include "studio/tweening/tween_contract.h"
#include "studio/tweening/tween_engine.h"
#include "studio/tweening/tween_module.h"
#include "studio/tweening/tween_object.h"
#include "studio/tweening/tween_runner.h"
#include "studio/tweening/tween_runner_base.h"
#include "studio/tweening/tween_sequence.h"
#include "studio/tweening/tween_sequence_runner.h"
#include "studio/tweening/tweening_project_settings.h"
#include "studio/tweening/value_module.h"

namespace Tarnwick::Tweening::Runtime {
// A new type that content should find by name has to be added to one of these lists. ValueModule
// appears as ValueModule<float> because a template is not itself a type; another element type
// would need its own entry. Nested enumerations are listed separately, since registering the
// enclosing class is not relied on to bring them in.
void RegisterTypes() {
    ::Engine::RegisterTypesOf<ITween, ITweenEngine, ITweenModule>();
    ::Engine::RegisterTypesOf<EngineBase, PerFrameEngine, PhysicsStepEngine, LateFrameEngine,
                              SegmentedEngine>();
    ::Engine::RegisterTypesOf<TweenRunnerBase, TweenRunner, TweenSequenceRunner, TweenObject,
                              TweenSequenceObject, TweeningProjectSettings>();
    ::Engine::RegisterTypesOf<BaseTweenData, InlineTween, Blackboard, EventDefinition, Timeline>();
    ::Engine::RegisterTypesOf<PositionModule, RotationModule, ScaleModule, ColorModule, PathModule,
                              BlendShapeModule, TimelineModule, ValueModule<float>>();
    ::Engine::RegisterTypesOf<PositionAggregator, RotationAggregator, ScaleAggregator, ColorAggregator,
                              EaseAggregator>();
    ::Engine::RegisterTypesOf<UpdateType, LoopType, SequenceMode, AutoBehaviour, TranslationTarget, Axis,
                              ColorAggregator::ColorMode, ColorModule::TargetType, EaseAggregator::EaseType,
                              TweenRunner::TweenSourceType, TweenSequenceRunner::TweenSourceType>();
}

}  // namespace Tarnwick::Tweening::Runtime
