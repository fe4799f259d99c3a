/*
 * Gives each test a fresh model and property and records the property's state changes in order.
 * References handed out lead to that one property, so requests and elements built separately in a
 * test act on the same state.
 */
#pragma once
// Test helpers: a model with one shared-content member, elements and requests over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/config_asset.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "studio/components/components_types.h"
#include "studio/components/shared_content_element.h"
#include "studio/components/shared_content_element_property.h"
#include "studio/components/shared_content_request.h"
#include "studio/mvvm/data_model.h"
#include "studio/mvvm/mvvm_types.h"

namespace ComponentsTest {

namespace Shared = ::Tarnwick::SharedContents::Runtime;
using RequestType = Shared::SharedContentRequest::RequestType;

class SharedContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tarnwick::MVVM::Runtime::MVVMTypes::Register();
        Tarnwick::Components::Runtime::RegisterTypes();
        Engine::Debug::ClearCaptured();
        model = Engine::ConfigAsset::CreateInstance<Tarnwick::MVVM::Runtime::DataModel>();
        model->set_name("UIModel");
        member = AddElementMember("banner");
        // The listener captures the fixture and is added before a test makes its first request, so
        // the list holds changes from the initial false state onward.
        member->onStateChanged().Add([this](bool state) { states.push_back(state); });
    }

    Engine::Ref<Shared::SharedContentElementProperty> AddElementMember(const std::string& guid) {
        auto m = Engine::ConfigAsset::CreateInstance<Shared::SharedContentElementProperty>();
        // This name is what the property's debug text prints between quotes, so the expected
        // messages in the tests depend on it.
        m->set_name(guid);
        m->GUIDFieldValue().SetUserDefinedID(guid);
        model->AddMember(m);
        return m;
    }

    // Builds a new reference at each call; its users share the property behind it, not the
    // reference object.
    Shared::SharedContentElement::ElementReference Reference() const {
        return Shared::SharedContentElement::ElementReference(member);
    }

    // An active object with an element filling `member`, created at once (its Awake runs).
    Engine::Ref<Shared::SharedContentElement> MakeElement(const std::string& name = "element") {
        auto go = Engine::GameObject::Create(name);
        // Kept inactive until the reference is set. Adding the component to an active object would
        // run its creation step at once, and that step fails on an empty reference.
        go->SetActive(false);
        auto element = go->AddComponent<Shared::SharedContentElement>();
        element->SharedContent() = Reference();
        go->SetActive(true);
        return element;
    }

    Engine::Ref<Tarnwick::MVVM::Runtime::DataModel> model;
    Engine::Ref<Shared::SharedContentElementProperty> member;
    // Holds raised changes, not requests: a request that leaves the state alone adds no entry.
    std::vector<bool> states;
};

}  // namespace ComponentsTest
