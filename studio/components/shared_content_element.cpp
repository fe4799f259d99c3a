/*
 * Ties an element to its model property for as long as the element exists: creation stores it
 * there and drops old requests, start applies the current state and subscribes, and destruction
 * undoes both. The property is looked up afresh in each step, and without a shared-content member
 * start and destruction do nothing.
 */
#include "studio/components/shared_content_element.h"

#include "engine/core/game_object.h"
#include "studio/components/share_content_extensions.h"

namespace Tarnwick::SharedContents::Runtime {

void SharedContentElement::Describe(::Engine::TypeBuilder<SharedContentElement>& t) {
    t.ExecutionOrder(-1);
    t.Field("_sharedContent", &SharedContentElement::_sharedContent).SerializeField();
    t.Field("_useDefaultActiveBehaviour", &SharedContentElement::_useDefaultActiveBehaviour).SerializeField();
}

void SharedContentElement::Awake() {
    // An empty reference fails here (logged by the lifecycle), as every value access on one does.
    _sharedContent.set_Value(::Engine::Ref<SharedContentElement>(this));
    if (auto member = ShareContentExtensions::GetShareContentMember(_sharedContent))
        member->ClearAllRequests();
}

void SharedContentElement::Start() {
    auto member = ShareContentExtensions::GetShareContentMember(_sharedContent);
    if (!member) return;
    // The event reports changes, not the present state, so the state at start is applied by hand;
    // otherwise a property already at false would leave the object active.
    OnStateChanged(member->CurrentState());
    _subscription = member->onStateChanged().Add(this, &SharedContentElement::OnStateChanged);
    _subscribed = true;
}

void SharedContentElement::OnDestroy() {
    auto member = ShareContentExtensions::GetShareContentMember(_sharedContent);
    if (!member) return;
    if (_subscribed) member->onStateChanged().Remove(_subscription);
    _subscribed = false;
    // Another element may have taken the property since, so it is emptied only while it still
    // holds this one.
    if (member->Value() == this) member->set_Value(::Engine::Ref<SharedContentElement>());
}

void SharedContentElement::OnStateChanged(bool state) {
    if (_useDefaultActiveBehaviour) gameObject()->SetActive(state);
}

}  // namespace Tarnwick::SharedContents::Runtime
