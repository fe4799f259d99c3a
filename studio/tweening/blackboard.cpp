/*
 * Connects tween modules to a shared set of values by reflection. The blackboard's own fields are
 * cached after code load; module fields carrying a binding attribute are then matched to them by
 * name, and each match is yielded as a usage that Apply can use to copy the value into a module.
 * Variants narrow the usages to those whose display condition holds. A second attribute, handled
 * at the end, ties a module field to a condition property.
 */
#include "studio/tweening/blackboard.h"

#include "engine/core/base/tagged_static.h"
#include "engine/core/run_on_load.h"
#include "engine/core/text/format.h"
#include "studio/tweening/tween_module.h"
#include "studio/tweening/tweening_messages.h"
#include "studio/tweening/tweening_util.h"

namespace Tarnwick::Tweening::Runtime {

using ::Engine::FieldInfo;
using ::Engine::Generator;
using ::Engine::Type;

namespace {

// Empty until CacheFields has run; before that, GetUsages finds no slot and logs each binding as
// missing.
std::vector<const FieldInfo*>& CachedFields() {
    struct FieldsTag;
    return ::Engine::TaggedStatic<std::vector<const FieldInfo*>, FieldsTag>();
}

::Engine::Instance InstanceOf(const ITweenModule& module) {
    // The cast to void yields the address of the complete object, which is what the runtime type
    // from GetType describes. The interface's own address may differ under multiple inheritance.
    return ::Engine::Instance(const_cast<void*>(dynamic_cast<const void*>(&module)), module.GetType());
}

}  // namespace

// Bindings refer to these names as text, so renaming one here without changing the matching
// FieldPath turns the binding into a logged error.
void Blackboard::Describe(::Engine::TypeBuilder<Blackboard>& t) {
    t.Field("anyObject1", &Blackboard::anyObject1).Public();
    t.Field("anyObject2", &Blackboard::anyObject2).Public();
    t.Field("anyObject3", &Blackboard::anyObject3).Public();
    t.Field("anyObject4", &Blackboard::anyObject4).Public();
    t.Field("link", &Blackboard::link).Public();
    t.Field("transformTarget", &Blackboard::transformTarget).Public();
    t.Field("rigidbodyTarget", &Blackboard::rigidbodyTarget).Public();
    t.Field("graphicTarget", &Blackboard::graphicTarget).Public();
    t.Field("canvasGroupTarget", &Blackboard::canvasGroupTarget).Public();
    t.Field("rendererTarget", &Blackboard::rendererTarget).Public();
    t.Field("path", &Blackboard::path).Public();
    t.Field("materialIndex", &Blackboard::materialIndex).Public();
    t.Field("propertyPath", &Blackboard::propertyPath).Public();
    t.Field("space", &Blackboard::space).Public();
    t.Field("scale", &Blackboard::scale).Public();
    t.Field("alpha", &Blackboard::alpha).Public();
    t.Field("position", &Blackboard::position).Public();
    t.Field("color", &Blackboard::color).Public();
    t.Field("gradient", &Blackboard::gradient).Public();
    t.Field("useSlerp", &Blackboard::useSlerp).Public();
    t.Field("eulerAngles", &Blackboard::eulerAngles).Public();
    t.Field("positionSource", &Blackboard::positionSource).Public();
    t.Field("rotationSource", &Blackboard::rotationSource).Public();
}

void Blackboard::CacheFields() {
    CachedFields() = GetBlackboardFields();
}

// Registers the hook and nothing more; the cache is filled when the phase runs.
void Blackboard::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterCodeLoad, "Blackboard.CacheFields",
                                  &Blackboard::CacheFields);
}

const std::vector<const FieldInfo*>& Blackboard::blackboardFields() {
    return CachedFields();
}

std::vector<const FieldInfo*> Blackboard::GetBlackboardFields() {
    return ::Engine::TypeOf<Blackboard>()->Fields();
}

// Runs lazily, as the caller advances it, so errors for unmatched bindings are logged during
// iteration and not at the call.
Generator<BlackboardUsage> Blackboard::GetUsages(const Type* type) {
    for (const FieldInfo* field : type->Fields()) {
        const auto* attribute = field->Attribute<BindBlackboardFieldAttribute>();
        if (!attribute) continue;
        const auto& slots = blackboardFields();
        int index = -1;
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i]->Name() == attribute->FieldPath) {
                // The index is the slot's position in the cached list, not in the module's fields.
                index = static_cast<int>(i);
                break;
            }
        if (index < 0) {
            TweeningUtil::Log(::Engine::Format(Messages::MissingBlackboardField, field->Name(),
                                               type->FullName(), attribute->FieldPath),
                              ::Engine::LogType::Error);
            // One bad binding is logged and dropped; the type's other fields are still examined.
            continue;
        }
        co_yield BlackboardUsage{attribute, slots[static_cast<std::size_t>(index)], field, index};
    }
}

// Takes the list by value because the coroutine outlives the call: its frame keeps a copy, where a
// reference to a temporary would dangle by the first resume.
Generator<BlackboardUsage> Blackboard::GetUsages(std::vector<const Type*> types) {
    for (const Type* type : types)
        for (const BlackboardUsage& usage : GetUsages(type)) co_yield usage;
}

// The shared pointer in the coroutine frame keeps the module alive during iteration. Conditions
// are evaluated when their usage is reached, so they see the module's state at that moment.
Generator<BlackboardUsage> Blackboard::GetOnlyVisibleUsages(std::shared_ptr<const ITweenModule> module) {
    if (!module) co_return;
    const Type* type = module->GetType();
    for (const BlackboardUsage& usage : GetUsages(type)) {
        if (usage.attribute->DisplayIf.empty()) {
            co_yield usage;
            continue;
        }
        const ::Engine::PropertyInfo* condition = type->FindProperty(usage.attribute->DisplayIf);
        // A DisplayIf name that matches no property hides the usage without logging.
        if (condition && condition->GetValue(InstanceOf(*module)).Get<bool>()) co_yield usage;
    }
}

Generator<BlackboardUsage> Blackboard::GetOnlyVisibleUsages(
    std::vector<std::shared_ptr<const ITweenModule>> modules) {
    for (const auto& module : modules)
        for (const BlackboardUsage& usage : GetOnlyVisibleUsages(module)) co_yield usage;
}

// Collects the component targets that are set. There is no check for repeats, so an object found
// in two slots is listed twice.
std::vector<::Engine::Ref<::Engine::Object>> Blackboard::GetUndoObjects(const Blackboard& blackboard) {
    std::vector<::Engine::Ref<::Engine::Object>> out;
    auto add = [&out](::Engine::Object* o) {
        if (o) out.emplace_back(o);
    };
    add(blackboard.transformTarget.GetObject());
    add(blackboard.rigidbodyTarget.GetObject());
    add(blackboard.graphicTarget.GetObject());
    add(blackboard.canvasGroupTarget.GetObject());
    add(blackboard.rendererTarget.GetObject());
    return out;
}

void Blackboard::Apply(const BlackboardUsage& usage, const Blackboard& blackboard, ITweenModule& module) {
    // The blackboard is only read here; the const_cast serves the Instance constructor. The module
    // must be of the type the usage was made from, since the target field is applied to its
    // address.
    usage.targetField->Set(InstanceOf(module), usage.blackboardField->Get(
                                                   ::Engine::Instance(const_cast<Blackboard&>(blackboard))));
}

bool TweenModulePropertyContext::IsActive(const ITweenModule& module) const {
    const bool value = ConditionGetMethod->GetValue(InstanceOf(module)).Get<bool>();
    // With InverseCondition set, a condition of true makes the field inactive and false makes it
    // active.
    return Attribute->InverseCondition ? !value : value;
}

Generator<TweenModulePropertyContext> TweenModulePropertyAttributes::GetherContexts(const Type* moduleType) {
    for (const FieldInfo* field : moduleType->Fields()) {
        const auto* attribute = field->Attribute<TweenModulePropertyAttribute>();
        if (!attribute) continue;
        const ::Engine::PropertyInfo* condition = moduleType->FindProperty(attribute->ConditionName);
        // A condition name without a matching property drops the field silently, whereas GetUsages
        // logs its misses. It also guarantees IsActive a non-null condition for the contexts
        // yielded here.
        if (!condition) continue;
        co_yield TweenModulePropertyContext{attribute, field, condition};
    }
}

}  // namespace Tarnwick::Tweening::Runtime
