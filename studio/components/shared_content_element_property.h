#pragma once
// SharedContentElementProperty: the model property that holds a shared element, with the show and
// hide requests made for it under string keys. The element is visible exactly while at least one
// show request and no hide request is present. Keys form sets (asking twice under one key counts
// once); a key may be in both sets, and any hide request wins.
#include <string>

#include "engine/core/base/event.h"
#include "engine/core/text/ordered_set.h"
#include "studio/components/shared_content_element.h"
#include "studio/mvvm/data_model_property.h"

namespace Tarnwick::SharedContents::Runtime {

class SharedContentElementProperty
    : public ::Tarnwick::MVVM::Runtime::DataModelProperty<::Engine::Ref<SharedContentElement>> {
    using Base = ::Tarnwick::MVVM::Runtime::DataModelProperty<::Engine::Ref<SharedContentElement>>;
    ENGINE_TYPE_PLAIN(SharedContentElementProperty, Base,
                      "Tarnwick.SharedContents.Runtime.SharedContentElementProperty",
                      "Tarnwick.SharedContents.Runtime")

public:
    using KeySet = ::Engine::OrderedSet<std::string>;

    const KeySet& ShowRequestsKeys() const { return _showRequests; }
    const KeySet& HideRequestsKeys() const { return _hideRequests; }
    int ShowRequests() const { return _showRequests.Count(); }
    int HideRequests() const { return _hideRequests.Count(); }

    bool CurrentState() const { return _currentState; }
    // A different value is stored and raised; the same value does nothing.
    void set_CurrentState(bool value);
    // Raised with the new state whenever it changes.
    ::Engine::EventSink<bool>& onStateChanged() { return _onStateChanged; }

    // The state from the requests: shown while some show request and no hide request is present.
    void UpdateState();
    void ShowRequest(const std::string& key, bool active);
    void HideRequest(const std::string& key, bool active);
    void ClearShowRequests();
    void ClearHideRequests();
    void ClearAllRequests();

    // Logs the keys of both sets in one message.
    void KeysDebug() const;
    std::string KeysDebugText() const;

private:
    KeySet _showRequests;
    KeySet _hideRequests;
    bool _currentState = false;
    ::Engine::Event<bool> _onStateChanged;
};

}  // namespace Tarnwick::SharedContents::Runtime
