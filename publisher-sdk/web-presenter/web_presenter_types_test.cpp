/*
 * Checks that calling RegisterTypes is enough to make the module's types findable, by giving a
 * shared helper the function, one name paired with its type, and the type names described under
 * the module's source folder.
 */
#include "publisher-sdk/web-presenter/web_presenter_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "publisher-sdk/web-presenter/in_app_web_presenter.h"

namespace QuenloSDK::Module::WebPresenter {
namespace {

TEST(WebPresenterTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    ::Engine::Testing::ExpectRegistersAll(
        &RegisterTypes,
        {{"QuenloSDK.Module.WebPresenter.InAppWebPresenter, QuenloSDK.Module.WebPresenter",
          &::Engine::TypeOf<InAppWebPresenter>}},
        ::Engine::Testing::DescribedTypeNames("publisher-sdk/web-presenter"));
}

}  // namespace
}  // namespace QuenloSDK::Module::WebPresenter
