#pragma once
// MemberReferenceSink: receives binding adapters one at a time, so a binding pass re-points each
// reference as it arrives (references handled before a failure stay re-pointed). Bindables list
// their references through the Add overloads.
#include <utility>

#include "studio/mvvm/data_model.h"
#include "studio/mvvm/data_model_member_reference.h"
#include "studio/mvvm/value_provider.h"
#include "studio/mvvm/value_provider_reference.h"

namespace Tarnwick::MVVM::Runtime {

class MemberReferenceSink {
public:
    virtual ~MemberReferenceSink() = default;

    // nullptr is a missing adapter.
    void Add(DataModel::IMemberReference* reference) { Take(reference); }
    void Add(DataModelMemberReference& reference) {
        DataModel::DefualtReference adapter(reference);
        Take(&adapter);
    }
    void Add(const IValueProvider& provider) {
        ValueProviderReference adapter(provider);
        Take(&adapter);
    }
    // The adapter for a reference that is none or of an unusable kind.
    void AddInvalid() {
        DataModel::InvalidReference adapter;
        Take(&adapter);
    }

protected:
    // The adapter lives only for the call.
    virtual void Take(DataModel::IMemberReference* reference) = 0;
};

// A sink that hands each adapter to a callable.
template <class F>
class FunctionSink final : public MemberReferenceSink {
public:
    explicit FunctionSink(F f) : _f(std::move(f)) {}

protected:
    void Take(DataModel::IMemberReference* reference) override { _f(reference); }

private:
    F _f;
};

}  // namespace Tarnwick::MVVM::Runtime
