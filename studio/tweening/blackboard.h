#pragma once
// Blackboard: the named target slots of a tween runner. Module fields marked with
// BindBlackboardFieldAttribute receive the runner's slot values whenever it builds a tween, so one
// tween asset animates different objects. The slot list (the Blackboard class's fields, in
// declaration order) is taken once by CacheFields, registered to run after the code loads.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/curve_types.h"
#include "engine/core/game_object.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector3.h"
#include "engine/core/text/generator.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/render/spline_path.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "studio/tweening/blackboard_attributes.h"

namespace Tarnwick::Tweening::Runtime {

class ITweenModule;

// One binding of a module class: the attribute, the slot, the module field and the slot's index.
struct BlackboardUsage {
    const BindBlackboardFieldAttribute* attribute = nullptr;
    const ::Engine::FieldInfo* blackboardField = nullptr;
    const ::Engine::FieldInfo* targetField = nullptr;
    int blackboardFieldIndex = -1;
};

struct Blackboard {
    ENGINE_RECORD(Blackboard, void, "Tarnwick.Tweening.Runtime.Blackboard", "Tarnwick.Tweening.Runtime")

    // The member filter of every lookup here: instance, public, non-public, flatten hierarchy.
    static constexpr int BindingFlags = 1076;

    ::Engine::Ref<::Engine::Object> anyObject1;
    ::Engine::Ref<::Engine::Object> anyObject2;
    ::Engine::Ref<::Engine::Object> anyObject3;
    ::Engine::Ref<::Engine::Object> anyObject4;
    ::Engine::Ref<::Engine::GameObject> link;
    ::Engine::Ref<::Engine::Transform> transformTarget;
    ::Engine::Ref<::Engine::Rigidbody> rigidbodyTarget;
    ::Engine::Ref<::Engine::Graphic> graphicTarget;
    ::Engine::Ref<::Engine::CanvasGroup> canvasGroupTarget;
    ::Engine::Ref<::Engine::Renderer> rendererTarget;
    ::Engine::Ref<::Engine::SplinePath> path;
    int materialIndex = 0;
    std::string propertyPath = "_Color";
    ::Engine::Space space = ::Engine::Space::Self;
    ::Engine::Vector3 scale = ::Engine::Vector3::one();
    float alpha = 1.0f;
    ::Engine::Vector3 position = ::Engine::Vector3::zero();
    ::Engine::Color color = ::Engine::Color::white();
    ::Engine::Gradient gradient;
    bool useSlerp = false;
    ::Engine::Vector3 eulerAngles = ::Engine::Vector3::zero();
    ::Engine::Ref<::Engine::Transform> positionSource;
    ::Engine::Ref<::Engine::Transform> rotationSource;

    // Fills the slot list; the start-up entry (RegisterRunOnLoad) calls it after the code loads.
    static void CacheFields();
    static void RegisterRunOnLoad();
    // The slot list as cached (empty before CacheFields).
    static const std::vector<const ::Engine::FieldInfo*>& blackboardFields();
    // A new list of the Blackboard class's fields.
    static std::vector<const ::Engine::FieldInfo*> GetBlackboardFields();

    // The bindings of a module class in field order, evaluated anew on each enumeration: a binding to
    // an unknown slot is logged ("Field {0} in type {1} refrencing non-existing blackboard field ...")
    // each time and skipped.
    static ::Engine::Generator<BlackboardUsage> GetUsages(const ::Engine::Type* type);
    static ::Engine::Generator<BlackboardUsage> GetUsages(std::vector<const ::Engine::Type*> types);
    // The bindings shown for this module: DisplayIf empty, or naming a bool property that is true.
    static ::Engine::Generator<BlackboardUsage> GetOnlyVisibleUsages(
        std::shared_ptr<const ITweenModule> module);
    static ::Engine::Generator<BlackboardUsage> GetOnlyVisibleUsages(
        std::vector<std::shared_ptr<const ITweenModule>> modules);
    // The non-empty target slots an editor preview changes, in slot order.
    static std::vector<::Engine::Ref<::Engine::Object>> GetUndoObjects(const Blackboard& blackboard);

    // Writes the slot's value into the module's bound field (InvalidCastException when it cannot hold it).
    static void Apply(const BlackboardUsage& usage, const Blackboard& blackboard, ITweenModule& module);
};

// A module field shown under a condition, with the condition's getter.
struct TweenModulePropertyContext {
    const TweenModulePropertyAttribute* Attribute = nullptr;
    const ::Engine::FieldInfo* FieldInfo = nullptr;
    const ::Engine::PropertyInfo* ConditionGetMethod = nullptr;

    bool IsActive(const ITweenModule& module) const;
};

struct TweenModulePropertyAttributes {
    // The conditional fields of a module class whose condition property exists, lazily.
    static ::Engine::Generator<TweenModulePropertyContext> GetherContexts(const ::Engine::Type* moduleType);
};

}  // namespace Tarnwick::Tweening::Runtime
