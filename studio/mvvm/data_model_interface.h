#pragma once
// DataModelInterface: base of the typed accessors of one model. Each accessor field is a view-side
// reference tied to its member by the member hash of the member's GUID; CacheMembers binds them in
// declaration order. A member missing from the model is logged and leaves that reference empty.
//
// Content gives only "_model": there is no editor pass that writes the references out, so the
// accessor binds its references after it is loaded as well as before it is written.
#include <cstdint>
#include <string>

#include "engine/assets/serialization_hooks.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "studio/mvvm/data_model.h"
#include "studio/mvvm/data_model_member_reference.h"

namespace Tarnwick::MVVM::Runtime {

class DataModelInterface : public ::Engine::SerializationHooks {
    ENGINE_RECORD_POLY(DataModelInterface, void, "Tarnwick.MVVM.Runtime.DataModelInterface",
                       "Tarnwick.MVVM.Runtime")

public:
    DataModelInterface() = default;
    virtual ~DataModelInterface() = default;

    ::Engine::Ref<DataModel> Model() const { return _model; }
    void set_Model(::Engine::Ref<DataModel> model) {
        _model = std::move(model);
        CacheMembers();
    }

    void OnBeforeSerialize() override { CacheMembers(); }
    void OnAfterDeserialize() override {
        if (_model) CacheMembers();
    }

    // The GUID of the model asset the class was made from.
    virtual std::string GetSourceGUID() const = 0;
    virtual void CacheMembers() = 0;

protected:
    // Stores the member with that id (or none) into the reference.
    void CacheMember(DataModelMemberReference& reference, std::int32_t memberId);

    ::Engine::Ref<DataModel> _model;
};

}  // namespace Tarnwick::MVVM::Runtime
