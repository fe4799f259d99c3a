#include "studio/mvvm/mvvm_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "studio/mvvm/collection_members.h"
#include "studio/mvvm/collection_property.h"
#include "studio/mvvm/data_model.h"
#include "studio/mvvm/data_model_interface.h"
#include "studio/mvvm/data_model_member_reference.h"
#include "studio/mvvm/data_model_tag.h"
#include "studio/mvvm/event_members.h"
#include "studio/mvvm/event_reference.h"
#include "studio/mvvm/member_save.h"
#include "studio/mvvm/property_members.h"

namespace Tarnwick::MVVM::Runtime {
namespace {

using ::Engine::TypeOf;

// The member types declared through the member macros are not seen by the source scan: named here.
TEST(MVVMTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    ::Engine::Testing::ExpectRegistersAll(
        &MVVMTypes::Register,
        {
            {"Tarnwick.MVVM.Runtime.DataModel", &TypeOf<DataModel>},
            {"Tarnwick.MVVM.Runtime.DataModel+MemberSave", &TypeOf<MemberSave>},
            {"Tarnwick.MVVM.Runtime.DataModelInterface", &TypeOf<DataModelInterface>},
            {"Tarnwick.MVVM.Runtime.DataModelMemberReference", &TypeOf<DataModelMemberReference>},
            {"Tarnwick.MVVM.Runtime.UniversalTag, Tarnwick.MVVM.Runtime", &TypeOf<UniversalTag>},
            {"Tarnwick.MVVM.Runtime.Property", &TypeOf<Property<>>},
            {"Tarnwick.MVVM.Runtime.CollectionProperty", &TypeOf<CollectionProperty<>>},
            {"Tarnwick.MVVM.Runtime.VoidEvent", &TypeOf<VoidEvent>},
            {"Tarnwick.MVVM.Runtime.BoolEvent", &TypeOf<BoolEvent>},
            {"Tarnwick.MVVM.Runtime.IntEvent", &TypeOf<IntEvent>},
            {"Tarnwick.MVVM.Runtime.FloatEvent", &TypeOf<FloatEvent>},
            {"Tarnwick.MVVM.Runtime.StringEvent", &TypeOf<StringEvent>},
            {"Tarnwick.MVVM.Runtime.Members.IntProperty", &TypeOf<Members::IntProperty>},
            {"Tarnwick.MVVM.Runtime.Members.BoolProperty", &TypeOf<Members::BoolProperty>},
            {"Tarnwick.MVVM.Runtime.Members.FloatProperty", &TypeOf<Members::FloatProperty>},
            {"Tarnwick.MVVM.Runtime.Members.LongProperty", &TypeOf<Members::LongProperty>},
            {"Tarnwick.MVVM.Runtime.Members.DoubleProperty", &TypeOf<Members::DoubleProperty>},
            {"Tarnwick.MVVM.Runtime.Members.StringProperty", &TypeOf<Members::StringProperty>},
            {"Tarnwick.MVVM.Runtime.Members.SpriteProperty", &TypeOf<Members::SpriteProperty>},
            {"Tarnwick.MVVM.Runtime.Members.ObjectProperty", &TypeOf<Members::ObjectProperty>},
            {"Tarnwick.MVVM.Runtime.Members.CameraProperty", &TypeOf<Members::CameraProperty>},
            {"Tarnwick.MVVM.Runtime.Members.AnimationCurveProperty",
             &TypeOf<Members::AnimationCurveProperty>},
            {"Tarnwick.MVVM.Runtime.Members.ComponentProperty", &TypeOf<Members::ComponentProperty>},
            {"Tarnwick.MVVM.Runtime.Members.Vector2Property", &TypeOf<Members::Vector2Property>},
            {"Tarnwick.MVVM.Runtime.Members.Vector3Property", &TypeOf<Members::Vector3Property>},
            {"Tarnwick.MVVM.Runtime.Members.Vector4Property", &TypeOf<Members::Vector4Property>},
            {"Tarnwick.MVVM.Runtime.BoolCollectionProperty", &TypeOf<BoolCollectionProperty>},
            {"Tarnwick.MVVM.Runtime.IntCollectionProperty", &TypeOf<IntCollectionProperty>},
            {"Tarnwick.MVVM.Runtime.StringCollectionProperty", &TypeOf<StringCollectionProperty>},
            {"Tarnwick.MVVM.Runtime.SpriteCollectionProperty", &TypeOf<SpriteCollectionProperty>},
            {"Tarnwick.MVVM.Runtime.ObjectCollectionProperty", &TypeOf<ObjectCollectionProperty>},
        },
        ::Engine::Testing::DescribedTypeNames("studio/mvvm"));
}

}  // namespace
}  // namespace Tarnwick::MVVM::Runtime
