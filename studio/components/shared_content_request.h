#pragma once
// Requests made to a shared element's property under a key: the key is a constant or a model
// property (a key provider that yields none gives the empty text); the element is found through
// the view-side reference. A reference without a shared-content member makes every request a no-op.
//   GenericSharedContentRequest   one fixed request, for designer-wired events
//   StatableSharedContentRequest  one request when its owner switches on, another when it switches off
#include <optional>
#include <string>

#include "engine/core/enum_type.h"
#include "engine/core/type.h"
#include "studio/components/shared_content_element.h"
#include "studio/mvvm/value_provider.h"

namespace Tarnwick::SharedContents::Runtime {

class SharedContentRequest {
    ENGINE_RECORD(SharedContentRequest, void, "Tarnwick.SharedContents.Runtime.SharedContentRequest",
                  "Tarnwick.SharedContents.Runtime")

public:
    enum class RequestType {
        Show = 0,
        NotShow = 1,
        ClearShow = 2,
        Hide = 3,
        NotHide = 4,
        ClearHide = 5,
        ClearAll = 6
    };
    using ElementReference = SharedContentElement::ElementReference;
    using KeyProvider = ::Tarnwick::MVVM::Runtime::ValueProvider<std::optional<std::string>>;
    static constexpr const char* DefaultKey = "request-key";

    SharedContentRequest() = default;
    explicit SharedContentRequest(ElementReference sharedContent);
    SharedContentRequest(ElementReference sharedContent, std::string key);
    virtual ~SharedContentRequest() = default;

    void InvokeRequest(RequestType type);
    void InvokeRequest(const std::string& key, RequestType type);

    // The key the provider yields now ("" for none).
    std::string Key() const;
    KeyProvider& KeyValue() { return _key; }
    ElementReference& SharedContent() { return _sharedContent; }

protected:
    KeyProvider _key{std::optional<std::string>(DefaultKey)};
    ElementReference _sharedContent;
};

ENGINE_ENUM(SharedContentRequest::RequestType,
            "Tarnwick.SharedContents.Runtime.SharedContentRequest+RequestType",
            "Tarnwick.SharedContents.Runtime", Show, NotShow, ClearShow, Hide, NotHide, ClearHide, ClearAll)

class GenericSharedContentRequest : public SharedContentRequest {
    ENGINE_RECORD(GenericSharedContentRequest, SharedContentRequest,
                  "Tarnwick.SharedContents.Runtime.GenericSharedContentRequest",
                  "Tarnwick.SharedContents.Runtime")

public:
    GenericSharedContentRequest() = default;
    GenericSharedContentRequest(ElementReference sharedContent, RequestType requestType);

    RequestType GetRequestType() const { return _requestType; }
    void GenericInvoke() { InvokeRequest(_requestType); }

private:
    RequestType _requestType = RequestType::Show;
};

class StatableSharedContentRequest : public SharedContentRequest {
    ENGINE_RECORD(StatableSharedContentRequest, SharedContentRequest,
                  "Tarnwick.SharedContents.Runtime.StatableSharedContentRequest",
                  "Tarnwick.SharedContents.Runtime")

public:
    StatableSharedContentRequest() = default;
    StatableSharedContentRequest(ElementReference sharedContent, RequestType enableState,
                                 RequestType disableState);

    void InvokeState(bool state) { InvokeRequest(state ? _enableState : _disableState); }

private:
    RequestType _enableState = RequestType::Show;
    RequestType _disableState = RequestType::Show;
};

}  // namespace Tarnwick::SharedContents::Runtime
