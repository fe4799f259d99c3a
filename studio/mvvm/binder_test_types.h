/*
 * Provides a component that exercises both ways of offering members to a binder and records the
 * calls it receives. A binding pass is expected to call BeforeModelBinded, collect the references,
 * and then call AfterModelBinded; the component drops its subscription at the start and takes a
 * new one at the end. Enabling and disabling use the same two helpers. All instances write to one
 * shared journal, so a test can check the order of events across components.
 */
#pragma once
// A bindable test component: one reference listed by GetUsedMembers and marked members of every kind.
// It subscribes to its listed property while enabled and across each binding pass, and writes what
// happens to a journal.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/base/statics.h"
#include "engine/core/script_behaviour.h"
#include "studio/mvvm/binding_util.h"
#include "studio/mvvm/data_model_binder.h"
#include "studio/mvvm/idata_model_bindable.h"
#include "studio/mvvm/property_reference.h"
#include "studio/mvvm/value_provider.h"

namespace BindingTest {

// A distinct struct gives the journal its own slot in Statics, which looks instances up by type; a
// bare vector of strings could be shared with other code.
struct BinderJournalLines {
    std::vector<std::string> lines;
};
inline std::vector<std::string>& BinderJournal() {
    return Engine::Statics::Instance<BinderJournalLines>().lines;
}

class Shower : public Engine::ScriptBehaviour, public Tarnwick::MVVM::Runtime::IDataModelBindable {
    ENGINE_TYPE(Shower, Engine::ScriptBehaviour, "BindingTest.Shower", "Tests")

public:
    Tarnwick::MVVM::Runtime::Property<float> _speed;                           // listed
    Tarnwick::MVVM::Runtime::ValueProvider<float> _max;                        // marked
    std::vector<Tarnwick::MVVM::Runtime::Property<std::int32_t>> _counts;      // marked
    std::shared_ptr<Tarnwick::MVVM::Runtime::Property<std::int32_t>> _extra =  // marked
        std::make_shared<Tarnwick::MVVM::Runtime::Property<std::int32_t>>();
    // Marked although an int32 is neither a reference nor a provider, so that the binding code has
    // a member to ignore.
    std::int32_t _plain = 0;  // marked, of no bindable type
    // Turns the marked members on or off for one instance; _speed is listed either way.
    bool _reflect = true;

    bool UseReflectionsBinding() const override { return _reflect; }
    Engine::Ref<Tarnwick::MVVM::Runtime::DataModelBinder> Binder() const override { return _binder; }
    void set_Binder(const Engine::Ref<Tarnwick::MVVM::Runtime::DataModelBinder>& binder) override {
        _binder = binder;
    }
    void BeforeModelBinded() override {
        Log("before");
        // Must happen before the references are bound again, so that no value change during the
        // pass reaches the old subscription.
        Unsubscribe();
    }
    void GetUsedMembers(Tarnwick::MVVM::Runtime::MemberReferenceSink& references) override {
        references.Add(_speed);
    }
    void AfterModelBinded() override {
        Log("after");
        Subscribe();
    }
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

private:
    void Log(const std::string& what) { BinderJournal().push_back(what + " " + name()); }
    void Subscribe() {
        // Enabling and binding can both arrive here; dropping the earlier subscription first
        // prevents a second handler and doubled journal lines.
        Unsubscribe();
        if (!_speed.HasReference()) return;
        // The handler holds a copy of the name instead of the component, so it never reads this
        // object when it runs.
        const std::string who = name();
        _member = Engine::RefCast<Tarnwick::MVVM::Runtime::DataModelProperty<float>>(_speed.Reference());
        // The cast to int drops the fraction: a change to 2.9 on a component named A is logged as
        // "A=2".
        _token = _member->ValueChanged().Add([who](const float&, const float& now) {
            BinderJournal().push_back(who + "=" + std::to_string(static_cast<int>(now)));
        });
    }
    void Unsubscribe() {
        // Uses the property remembered at subscription time, because _speed may refer to another
        // one by now. With nothing remembered this does nothing, so repeated calls are harmless.
        if (auto* member = _member.Get()) member->ValueChanged().Remove(_token);
        _member.Reset();
    }

    Engine::Ref<Tarnwick::MVVM::Runtime::DataModelBinder> _binder;
    Engine::Ref<Tarnwick::MVVM::Runtime::DataModelProperty<float>> _member;
    Engine::EventToken _token = 0;
};
inline void Shower::Describe(Engine::TypeBuilder<Shower>& t) {
    using Tarnwick::MVVM::Runtime::BindingUtil;
    t.Implements<Tarnwick::MVVM::Runtime::IDataModelBindable>();
    // Registered with plain Field and therefore unmarked: _speed reaches the sink only through
    // GetUsedMembers and is not added twice when reflection is on.
    t.Field("_speed", &Shower::_speed).SerializeField();
    BindingUtil::BindField(t, "_max", &Shower::_max).SerializeField();
    BindingUtil::BindField(t, "_counts", &Shower::_counts).SerializeField();
    BindingUtil::BindField(t, "_extra", &Shower::_extra).SerializeField();
    BindingUtil::BindField(t, "_plain", &Shower::_plain).SerializeField();
    t.Field("_reflect", &Shower::_reflect).SerializeField();
}

}  // namespace BindingTest
