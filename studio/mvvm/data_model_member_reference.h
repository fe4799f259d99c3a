#pragma once
// DataModelMemberReference: base of the view-side references that components hold to model members.
// A reference forwards every operation to the member it holds and adds no state; an empty reference
// fails every value access with a NullReferenceException (callers test HasReference first).
#include "engine/assets/serialization_hooks.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/boxed.h"
#include "engine/core/ref.h"
#include "engine/core/text/format.h"
#include "engine/core/type.h"
#include "studio/mvvm/data_model_member.h"

namespace Tarnwick::MVVM::Runtime {

class DataModelMemberReference : public ::Engine::SerializationHooks {
    ENGINE_RECORD_POLY(DataModelMemberReference, void, "Tarnwick.MVVM.Runtime.DataModelMemberReference",
                       "Tarnwick.MVVM.Runtime")

public:
    virtual ~DataModelMemberReference() = default;

    void OnBeforeSerialize() override {}
    void OnAfterDeserialize() override = 0;

    virtual ::Engine::Ref<DataModelMember> Reference() const = 0;
    // Stores a member of the reference's kind; any other member, or none, stores none. Never fails.
    virtual void set_Reference(const ::Engine::Ref<DataModelMember>& member) = 0;
    bool HasReference() const { return static_cast<bool>(Reference()); }

protected:
    template <class M>
    static M& Held(const ::Engine::Ref<M>& member) {
        if (!member) throw ::Engine::NullReferenceException(::Engine::BoxText::NullReference);
        return *member.Get();
    }
    // The held member viewed as Typed; an InvalidCastException when it is of another value type.
    template <class Typed, class M>
    static Typed& As(const ::Engine::Ref<M>& member) {
        M& held = Held(member);
        auto* typed = dynamic_cast<Typed*>(&held);
        if (!typed)
            throw ::Engine::InvalidCastException(::Engine::Format(::Engine::BoxText::InvalidCast,
                                                                  held.GetType()->FullName(),
                                                                  ::Engine::TypeOf<Typed>()->FullName()));
        return *typed;
    }
};

}  // namespace Tarnwick::MVVM::Runtime
