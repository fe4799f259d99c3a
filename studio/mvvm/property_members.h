/*
 * Stamps out one concrete class per value type from a single macro. Each class derives from
 * DataModelProperty of its type and adds only its type registration, so all behaviour comes from
 * that base.
 */
#pragma once
// The concrete property members; each fixes the value type. Text can be none (std::nullopt), kept
// apart from "". Engine objects (sprites, cameras), components, vectors and curves never save.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/curve_types.h"
#include "engine/core/math/animation_curve.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector4.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "studio/mvvm/data_model_property.h"

namespace Tarnwick::MVVM::Runtime::Members {

// #Name becomes the end of the registered name, so IntProperty registers as
// "Tarnwick.MVVM.Runtime.Members.IntProperty" and renaming a class changes that name too.
// ValueType is one macro argument: a type with a comma outside parentheses, such as std::pair<int,
// int>, needs an alias first.
#define TW_MVVM_PROPERTY_MEMBER(Name, ValueType)                                                      \
    class Name : public DataModelProperty<ValueType> {                                                \
        ENGINE_TYPE_PLAIN(Name, DataModelProperty<ValueType>, "Tarnwick.MVVM.Runtime.Members." #Name, \
                          "Tarnwick.MVVM.Runtime")                                                    \
    }

TW_MVVM_PROPERTY_MEMBER(IntProperty, std::int32_t);
TW_MVVM_PROPERTY_MEMBER(BoolProperty, bool);
TW_MVVM_PROPERTY_MEMBER(FloatProperty, float);
// Separate from IntProperty because values are matched by exact type: an IntProperty refuses a
// boxed int64 even when the number would fit.
TW_MVVM_PROPERTY_MEMBER(LongProperty, std::int64_t);
TW_MVVM_PROPERTY_MEMBER(DoubleProperty, double);
TW_MVVM_PROPERTY_MEMBER(StringProperty, std::optional<std::string>);
TW_MVVM_PROPERTY_MEMBER(SpriteProperty, ::Engine::Ref<::Engine::Sprite>);
TW_MVVM_PROPERTY_MEMBER(ObjectProperty, ::Engine::Ref<::Engine::Object>);
TW_MVVM_PROPERTY_MEMBER(ComponentProperty, ::Engine::Ref<::Engine::Component>);
TW_MVVM_PROPERTY_MEMBER(CameraProperty, ::Engine::Ref<::Engine::Camera>);
TW_MVVM_PROPERTY_MEMBER(AnimationCurveProperty, ::Engine::AnimationCurve);
TW_MVVM_PROPERTY_MEMBER(Vector2Property, ::Engine::Vector2);
TW_MVVM_PROPERTY_MEMBER(Vector3Property, ::Engine::Vector3);
TW_MVVM_PROPERTY_MEMBER(Vector4Property, ::Engine::Vector4);

#undef TW_MVVM_PROPERTY_MEMBER

}  // namespace Tarnwick::MVVM::Runtime::Members
