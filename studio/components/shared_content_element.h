#pragma once
// SharedContentElement: a piece of UI that several screens share. It fills its model property with
// itself when created (dropping requests made before it existed), and from its start on follows the
// property's visibility state, switching its own scene object when UseDefaultActiveBehaviour is set.
// Its creation step runs before that of components of default order.
#include "engine/core/base/event.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "studio/mvvm/property_reference.h"

namespace Tarnwick::SharedContents::Runtime {

class SharedContentElement : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(SharedContentElement, ::Engine::ScriptBehaviour,
                "Tarnwick.SharedContents.Runtime.SharedContentElement", "Tarnwick.SharedContents.Runtime")

public:
    using ElementReference = ::Tarnwick::MVVM::Runtime::Property<::Engine::Ref<SharedContentElement>>;

    bool UseDefaultActiveBehaviour() const { return _useDefaultActiveBehaviour; }
    void set_UseDefaultActiveBehaviour(bool value) { _useDefaultActiveBehaviour = value; }
    ElementReference& SharedContent() { return _sharedContent; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnStateChanged(bool state);

    ElementReference _sharedContent;
    bool _useDefaultActiveBehaviour = true;
    ::Engine::EventToken _subscription = 0;
    bool _subscribed = false;
};

}  // namespace Tarnwick::SharedContents::Runtime
