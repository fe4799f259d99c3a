#include "studio/saving/saving_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "studio/saving/adaptable_save.h"
#include "studio/saving/save_system.h"

namespace Tarnwick::Saving::Runtime {
namespace {

using ::Engine::TypeOf;

TEST(SavingTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    ::Engine::Testing::ExpectRegistersAll(
        &RegisterTypes,
        {
            {"Tarnwick.Saving.Runtime.AdaptableSave+Entry", &TypeOf<AdaptableSave::Entry>},
            {"Tarnwick.Saving.Runtime.SaveSystem", &TypeOf<SaveSystem>},
            {"Tarnwick.Saving.Runtime.SaveSystem+SubFolder, Tarnwick.Saving.Runtime",
             &TypeOf<SaveSystem::SubFolder>},
            {"Tarnwick.Saving.Runtime.StaticContainer", &TypeOf<StaticContainer>},
        },
        ::Engine::Testing::DescribedTypeNames("studio/saving"));
}

TEST(SavingTypes, EntryArraysResolveByTheNamesFilesUse) {
    RegisterTypes();
    const ::Engine::Type* array = ::Engine::BinaryFormatter::ResolveType(
        "Tarnwick.Saving.Runtime, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
        "Tarnwick.Saving.Runtime.AdaptableSave+Entry[]");
    EXPECT_EQ(array, ::Engine::BoxedArray::TypeFor(TypeOf<AdaptableSave::Entry>()));
    EXPECT_EQ(TypeOf<AdaptableSave::Entry>()->ModuleFullName(),
              "Tarnwick.Saving.Runtime, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
}

}  // namespace
}  // namespace Tarnwick::Saving::Runtime
