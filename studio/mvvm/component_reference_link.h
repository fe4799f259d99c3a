#pragma once
// ComponentReferenceLink: publishes a component into a model property (Property<Component>) while it
// is enabled. SetReference writes the target (the property's subscribers hear it when it differs);
// RemoveReference writes none only when the property still holds this link's target, so a component
// published later by another link survives. An empty source property fails both with a
// NullReferenceException.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "studio/mvvm/property_reference.h"

namespace Tarnwick::Core::Runtime {

class ComponentReferenceLink : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(ComponentReferenceLink, ::Engine::ScriptBehaviour,
                "Tarnwick.Core.Runtime.ComponentReferenceLink", "Tarnwick.MVVM.Runtime")

public:
    void SetReference();
    void RemoveReference();

    void OnEnable() override;
    void OnDisable() override;
    // Designer edits: an empty target takes the first component of the link's own object.
    void OnValidate() override;

    ::Engine::Ref<::Engine::Component> Target() const { return _target; }
    void set_Target(::Engine::Ref<::Engine::Component> target) { _target = std::move(target); }
    ::Tarnwick::MVVM::Runtime::Property<::Engine::Ref<::Engine::Component>>& Source() { return _source; }
    bool AutoReference() const { return _autoReference; }
    void set_AutoReference(bool value) { _autoReference = value; }
    bool AutoRemoveReference() const { return _autoRemoveReference; }
    void set_AutoRemoveReference(bool value) { _autoRemoveReference = value; }

private:
    ::Engine::Ref<::Engine::Component> _target;
    ::Tarnwick::MVVM::Runtime::Property<::Engine::Ref<::Engine::Component>> _source;
    bool _autoReference = true;
    bool _autoRemoveReference = false;
};

}  // namespace Tarnwick::Core::Runtime
