#pragma once
// DataModelMember: base of the member assets of a data model (properties, collections, events,
// tags). A member has its own GUIDField and a reference to its owning model.
#include <cstdint>
#include <string>

#include "engine/core/config_asset.h"
#include "engine/core/ref.h"
#include "studio/core/guid_field.h"
#include "studio/mvvm/data_model_member_interface.h"

namespace Tarnwick::MVVM::Runtime {

class DataModel;

class DataModelMember : public ::Engine::ConfigAsset, public IDataModelMember {
    ENGINE_TYPE(DataModelMember, ::Engine::ConfigAsset, "Tarnwick.MVVM.Runtime.DataModelMember",
                "Tarnwick.MVVM.Runtime")

public:
    DataModelMember();

    const std::string& GUID() const override { return _guid.Value(); }
    std::int32_t GUIDHash() const override;

    // The owning model (set by the model's editor and by cloning).
    ::Engine::Ref<DataModel> Model() const { return _model; }
    void set_Model(::Engine::Ref<DataModel> model) { _model = std::move(model); }
    // The identifier field itself, for tools.
    ::Tarnwick::Core::Runtime::GUIDField& GUIDFieldValue() { return _guid; }

    // Throws what a State write of value would throw, changing nothing (members that ignore
    // State writes accept anything).
    virtual void CheckState(const ::Engine::Boxed& value) const { (void)value; }
    // The exact type of State boxes (nullptr for members without state).
    virtual const ::Engine::Type* StateType() const { return nullptr; }

protected:
    ::Tarnwick::Core::Runtime::GUIDField _guid;
    ::Engine::Ref<DataModel> _model;
};

// The type of "no value": what an argument-less event reports as its generic type.
struct NoValue {
    ENGINE_RECORD(NoValue, void, "System.Void", "mscorlib")
};

}  // namespace Tarnwick::MVVM::Runtime
