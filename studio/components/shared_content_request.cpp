/*
 * Turns a request type and a key into one call on the shared-content property behind a reference.
 * The one-argument InvokeRequest reads the key from its provider and passes it to the two-argument
 * form, which finds the property and picks the method. The derived requests store types and choose
 * which one to pass.
 */
#include "studio/components/shared_content_request.h"

#include <utility>

#include "studio/components/share_content_extensions.h"

namespace Tarnwick::SharedContents::Runtime {

void SharedContentRequest::Describe(::Engine::TypeBuilder<SharedContentRequest>& t) {
    t.Field("_key", &SharedContentRequest::_key).SerializeField();
    t.Field("_sharedContent", &SharedContentRequest::_sharedContent).SerializeField();
}

void GenericSharedContentRequest::Describe(::Engine::TypeBuilder<GenericSharedContentRequest>& t) {
    t.Field("_requestType", &GenericSharedContentRequest::_requestType).SerializeField();
}

void StatableSharedContentRequest::Describe(::Engine::TypeBuilder<StatableSharedContentRequest>& t) {
    t.Field("_enableState", &StatableSharedContentRequest::_enableState).SerializeField();
    t.Field("_disableState", &StatableSharedContentRequest::_disableState).SerializeField();
}

// The key keeps its default constant, so requests built this way share one key and count once in a
// set, however many objects make them.
SharedContentRequest::SharedContentRequest(ElementReference sharedContent)
    : _sharedContent(std::move(sharedContent)) {}

SharedContentRequest::SharedContentRequest(ElementReference sharedContent, std::string key)
    : _key(std::optional<std::string>(std::move(key))), _sharedContent(std::move(sharedContent)) {}

GenericSharedContentRequest::GenericSharedContentRequest(ElementReference sharedContent,
                                                         RequestType requestType)
    : SharedContentRequest(std::move(sharedContent)), _requestType(requestType) {}

StatableSharedContentRequest::StatableSharedContentRequest(ElementReference sharedContent,
                                                           RequestType enableState, RequestType disableState)
    : SharedContentRequest(std::move(sharedContent)),
      _enableState(enableState),
      _disableState(disableState) {}

std::string SharedContentRequest::Key() const {
    // A property-mode key without a member yields none, like a property holding none.
    if (_key.InPropertyMode() && !_key.TypedProperty()->HasReference()) return {};
    // An absent value becomes the empty text, which then enters the sets as an ordinary key.
    return _key.Value().value_or(std::string());
}

void SharedContentRequest::InvokeRequest(RequestType type) {
    // The key is read at each call. If a model key changes from a to b between Show and NotShow,
    // the second call withdraws b and a stays in the set.
    InvokeRequest(Key(), type);
}

void SharedContentRequest::InvokeRequest(const std::string& key, RequestType type) {
    auto member = ShareContentExtensions::GetShareContentMember(_sharedContent);
    if (!member) return;
    // The Clear cases ignore the key and also drop requests made under other keys; the NotShow and
    // NotHide cases withdraw just the given one.
    switch (type) {
        case RequestType::Show:
            member->ShowRequest(key, true);
            break;
        case RequestType::NotShow:
            member->ShowRequest(key, false);
            break;
        case RequestType::ClearShow:
            member->ClearShowRequests();
            break;
        case RequestType::Hide:
            member->HideRequest(key, true);
            break;
        case RequestType::NotHide:
            member->HideRequest(key, false);
            break;
        case RequestType::ClearHide:
            member->ClearHideRequests();
            break;
        case RequestType::ClearAll:
            member->ClearAllRequests();
            break;
        default:
            break;  // any other value does nothing
    }
}

}  // namespace Tarnwick::SharedContents::Runtime
