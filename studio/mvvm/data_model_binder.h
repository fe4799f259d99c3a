#pragma once
// DataModelBinder: the root of a piece of UI or of a scene object that shows one data model. At start
// it binds its definition, or a fresh clone of it: every bindable below it (down to a nested binder,
// which owns what is below it) has its member references re-targeted to the bound model's members of
// the same GUID, between BeforeModelBinded and AfterModelBinded. Linked binders follow its model.
//
// A model change accepts only the definition or a model cloned from it (through any number of
// clones); the two errors abort the change. An error inside a binding pass stops the pass: later
// bindables keep their references, the failing one gets no AfterModelBinded and ModelBinded is not
// raised, while the new model stays current.
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "studio/mvvm/data_model.h"
#include "studio/mvvm/idata_model_bindable.h"

namespace Tarnwick::MVVM::Runtime {

namespace BinderText {
inline constexpr const char* NoDefinition = "Model defenition not defined";
inline constexpr const char* NotCloned = "{0} in not cloned from defenition model {1}";
}  // namespace BinderText

class DataModelBinder : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(DataModelBinder, ::Engine::ScriptBehaviour, "Tarnwick.MVVM.Runtime.DataModelBinder",
                "Tarnwick.MVVM.Runtime")

public:
    using Bindables = std::vector<::Engine::Ref<IDataModelBindable>>;
    // (old model, new model)
    using ModelChangeEvent =
        ::Engine::Event<const ::Engine::Ref<DataModel>&, const ::Engine::Ref<DataModel>&>;
    // (bound model, the controlled bindables: the binder's reused list, valid until its next search)
    using ModelBindEvent = ::Engine::Event<const ::Engine::Ref<DataModel>&, const Bindables&>;
    using ModelBindEventSink = ::Engine::EventSink<const ::Engine::Ref<DataModel>&, const Bindables&>;

    // The bound model while playing; the definition otherwise.
    ::Engine::Ref<DataModel> CurrentModel() const;
    void set_CurrentModel(const ::Engine::Ref<DataModel>& model);
    ::Engine::Ref<DataModel> ModelDefinition() const { return _modelDefinition; }
    const std::vector<::Engine::Ref<DataModelBinder>>& LinkedBinders() const { return _linkedBinders; }

    // Makes this binder the Binder of every bindable it controls.
    void Refresh();
    // The bindables on active objects from this object down, hierarchy order, without those owned by
    // a nested binder. The list is reused by the next search.
    const Bindables& GetControlledBindables();

    ModelChangeEvent& ModelChanged() { return _modelChanged; }
    ModelBindEventSink& ModelBinded() { return _modelBinded; }

    // Designer setup (tools and tests).
    void set_ModelDefinition(::Engine::Ref<DataModel> model) { _modelDefinition = std::move(model); }
    bool CloneDefinition() const { return _cloneDefinition; }
    void set_CloneDefinition(bool value) { _cloneDefinition = value; }
    void set_LinkedBinders(std::vector<::Engine::Ref<DataModelBinder>> binders) {
        _linkedBinders = std::move(binders);
    }

    void Start() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    void OnDestroy() override { Refresh(); }
    void OnBeforeTransformParentChanged() override { Refresh(); }
    void OnTransformParentChanged() override { Refresh(); }
    void OnTransformChildrenChanged() override { Refresh(); }

private:
    void Bind();

    ::Engine::Ref<DataModel> _modelDefinition;
    bool _cloneDefinition = false;
    std::vector<::Engine::Ref<DataModelBinder>> _linkedBinders;
    ::Engine::Ref<DataModel> _currentModel;
    ModelChangeEvent _modelChanged;
    ModelBindEvent _modelBinded;
    Bindables _bindablesCache;
};

}  // namespace Tarnwick::MVVM::Runtime
