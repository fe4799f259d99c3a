/*
 * Checks how module fields are tied to blackboard slots, from the declared attributes to the value
 * written into a module. The binding cases turn lazily produced usages into short strings and
 * compare whole lists, so order, slot index and condition name are checked together. A
 * deliberately faulty module class covers an unknown slot and a missing condition property, while
 * colour modules built through their factories cover visibility. The expected numbers follow the
 * declaration order of the Blackboard fields, so inserting or moving a slot changes them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "studio/tweening/blend_shape_module.h"
#include "studio/tweening/color_module.h"
#include "studio/tweening/module_test_support.h"
#include "studio/tweening/path_module.h"
#include "studio/tweening/position_module.h"
#include "studio/tweening/rotation_module.h"
#include "studio/tweening/scale_module.h"
#include "studio/tweening/timeline_module.h"
#include "studio/tweening/tweening_messages.h"
#include "studio/tweening/value_module.h"

namespace Tarnwick::Tweening::Runtime {
namespace {

using BlackboardBindings = Testing::ModulesTest;

// Renders a usage as field>slot#index, adding ?condition only when DisplayIf is set; ScaleModule's
// binding becomes _target>transformTarget#5. The loop runs the enumeration to its end, so errors
// about unknown slots have been logged by the time the list is returned.
std::vector<std::string> Describe(::Engine::Generator<BlackboardUsage> usages) {
    std::vector<std::string> out;
    for (const BlackboardUsage& u : usages)
        out.push_back(u.targetField->Name() + ">" + u.blackboardField->Name() + "#" +
                      std::to_string(u.blackboardFieldIndex) +
                      (u.attribute->DisplayIf.empty() ? "" : "?" + u.attribute->DisplayIf));
    return out;
}

TEST_F(BlackboardBindings, EachModuleClassBindsItsTargetsToSlots) {
    struct Case {
        const ::Engine::Type* type;
        std::vector<std::string> bindings;
    };
    // Slot indexes count from zero: anyObject1 to anyObject4 are 0 to 3, link is 4 and
    // transformTarget is 5. Bindings follow the module's field order, not the slot order, which is
    // why PositionModule has 21 before 5.
    const std::vector<Case> cases = {
        {BlendShapeModule::StaticType(), {"_target>rendererTarget#9"}},
        {ColorModule::StaticType(),
         {"_canvasGroupTarget>canvasGroupTarget#8?canvas_group_validator",
          "_graphicTarget>graphicTarget#7?graphic_validator",
          "_rendererTarget>rendererTarget#9?renderer_validator",
          "_materialIndex>materialIndex#11?material_index_validator",
          "_colorPropertyPath>propertyPath#12?property_block_validator",
          "_colorOverride>color#17?color_override_validator",
          "_gradientOverride>gradient#18?gradient_override_validator"}},
        {PathModule::StaticType(), {"_path>path#10", "_target>transformTarget#5"}},
        {PositionModule::StaticType(),
         {"_positionSource>positionSource#21", "_transfromTarget>transformTarget#5?transfrom_validator",
          "_rigidbodyTarget>rigidbodyTarget#6?rigidbody_validator"}},
        {RotationModule::StaticType(),
         {"_rotationSource>rotationSource#22", "_transfromTarget>transformTarget#5?transfrom_validator",
          "_rigidbodyTarget>rigidbodyTarget#6?rigidbody_validator"}},
        {ScaleModule::StaticType(), {"_target>transformTarget#5"}},
        {TimelineModule::StaticType(), {}},
        {ValueModule<float>::StaticType(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(Blackboard::GetUsages(c.type)), c.bindings) << c.type->FullName();
    // A misspelt slot name would both shorten a list above and log an error here.
    EXPECT_TRUE(Errors().empty());
}

// A module with a binding to a slot that does not exist and one whose condition property is missing.
class Faulty final : public TweenModule<Faulty> {
    ENGINE_RECORD_POLY(Faulty, void, "Tarnwick.Tweening.Tests.Faulty", "Tarnwick.Tweening.Tests")

public:
    bool RelativeValues() const override { return false; }
    void Activate() override {}
    void OnUpdate(float) override {}
    void CopyValuesTo(Faulty& to) const override { to._alpha = _alpha; }

    float _alpha = 0.0f;
    ::Engine::Ref<::Engine::Transform> _lost;
};
void Faulty::Describe(::Engine::TypeBuilder<Faulty>& t) {
    t.Implements<ITweenModule>();
    // The slot is called transformTarget, so this spelling matches no Blackboard field.
    t.Field("_lost", &Faulty::_lost).Attribute(BindBlackboardFieldAttribute("transfromTarget"));
    t.Field("_alpha", &Faulty::_alpha).Attribute(BindBlackboardFieldAttribute("alpha", "no_such_check"));
}

TEST_F(BlackboardBindings, UnknownSlotIsReportedOnEveryEnumerationAndSkipped) {
    const std::string error =
        "TWEENING: Field _lost in type Tarnwick.Tweening.Tests.Faulty refrencing non-existing "
        "blackboard field \"transfromTarget\"";
    for (int round = 1; round <= 2; ++round) {
        EXPECT_EQ(Describe(Blackboard::GetUsages(Faulty::StaticType())),
                  (std::vector<std::string>{"_alpha>alpha#15?no_such_check"}));
        // Errors() accumulates: one entry after the first round and two after the second, since
        // the second enumeration repeats the lookup.
        EXPECT_EQ(Errors(), std::vector<std::string>(static_cast<std::size_t>(round), error));
    }
    // A missing condition property hides the binding, which still applies.
    auto module = std::make_shared<Faulty>();
    EXPECT_TRUE(Describe(Blackboard::GetOnlyVisibleUsages(module)).empty());
    Blackboard board;
    // 0.25 differs from the module's initial 0 and the slot's default 1, so a match can only come
    // from Apply.
    board.alpha = 0.25f;
    for (const BlackboardUsage& u : Blackboard::GetUsages(Faulty::StaticType()))
        Blackboard::Apply(u, board, *module);
    EXPECT_FLOAT_EQ(module->_alpha, 0.25f);
}

TEST_F(BlackboardBindings, VisibleUsagesFollowTheModulesChecks) {
    auto renderer = ::Engine::GameObject::Create("r")->AddComponent<::Engine::MeshRenderer>();
    auto block =
        ColorModule::Get(::Engine::Ref<::Engine::Renderer>(renderer), ::Engine::Color::red(), "_Tint");
    // Three of ColorModule's seven bindings remain: a property block write needs a renderer, a
    // material index and a property name.
    EXPECT_EQ(Describe(Blackboard::GetOnlyVisibleUsages(std::shared_ptr<const ITweenModule>(block))),
              (std::vector<std::string>{"_rendererTarget>rendererTarget#9?renderer_validator",
                                        "_materialIndex>materialIndex#11?material_index_validator",
                                        "_colorPropertyPath>propertyPath#12?property_block_validator"}));
    auto group =
        ColorModule::Get(::Engine::GameObject::Create("g")->AddComponent<::Engine::CanvasGroup>(), 0.5f);
    EXPECT_EQ(Describe(Blackboard::GetOnlyVisibleUsages(std::shared_ptr<const ITweenModule>(group))),
              (std::vector<std::string>{"_canvasGroupTarget>canvasGroupTarget#8?canvas_group_validator"}));

    // Conditional fields: _modifyOnlyAlpha is hidden for a canvas group (inverted condition).
    std::vector<std::string> shown;
    for (const TweenModulePropertyContext& c :
         TweenModulePropertyAttributes::GetherContexts(ColorModule::StaticType()))
        if (c.IsActive(*group)) shown.push_back(c.FieldInfo->Name());
    // Four ColorModule fields carry a condition: _modifyOnlyAlpha, _materialTarget, _color and
    // _gradient. Only _color is expected for a canvas group module built from a plain alpha.
    EXPECT_EQ(shown, (std::vector<std::string>{"_color"}));
}

TEST_F(BlackboardBindings, UndoObjectsAreTheSetTargetSlots) {
    Blackboard board;
    auto graphic = ::Engine::GameObject::Create("g")->AddComponent<::Engine::Graphic>();
    board.graphicTarget = graphic;
    board.positionSource = MakeTransform();  // not a preview target
    auto undo = Blackboard::GetUndoObjects(board);
    // A single entry shows that empty slots are left out as well as positionSource.
    ASSERT_EQ(undo.size(), 1u);
    EXPECT_TRUE(undo[0] == graphic);
}

}  // namespace
}  // namespace Tarnwick::Tweening::Runtime
