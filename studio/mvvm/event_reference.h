/*
 * Lets view code hold a model member in a field and use it like the member itself: Event passes
 * raising and subscribing on to the referenced event, while Tag only holds its tag. The void
 * versions store the reference. The generic versions add a check of the argument type after
 * loading, and Event<T> casts the stored event to its typed form at each typed call.
 */
#pragma once
// Event<> and Event<T>: view-side references to a model event; Tag<> and Tag<T>: to a model tag.
#include "studio/mvvm/data_model_event.h"
#include "studio/mvvm/data_model_member_reference.h"
#include "studio/mvvm/data_model_tag.h"
#include "studio/mvvm/event_interfaces.h"
#include "studio/mvvm/fields_validation.h"

namespace Tarnwick::MVVM::Runtime {

template <class T = void>
class Event;

template <>
class Event<void> : public DataModelMemberReference, public virtual IDataModelEvent<void> {
    ENGINE_RECORD_POLY(Event<void>, DataModelMemberReference, "Tarnwick.MVVM.Runtime.Event",
                       "Tarnwick.MVVM.Runtime")

public:
    Event() = default;
    explicit Event(const ::Engine::Ref<DataModelMember>& member) { set_Reference(member); }

    // Nothing to check: without an argument type, an event of any type fits.
    void OnAfterDeserialize() override {}
    ::Engine::Ref<DataModelMember> Reference() const override { return _event; }
    void set_Reference(const ::Engine::Ref<DataModelMember>& member) override {
        // Narrows only to the argument-less event base, so Event<T> can share this field and
        // setter.
        _event = ::Engine::RefCast<DataModelEvent<>>(member);
    }

    void Invoke() override { Held(_event).Invoke(); }
    ::Engine::EventSink<>& Invoked() override { return Held(_event).Invoked(); }

protected:
    ::Engine::Ref<DataModelEvent<>> _event;
};

template <class T>
class Event : public Event<void>, public virtual IDataModelEvent<T> {
    ENGINE_GENERIC_RECORD(Event, Event<void>, "Tarnwick.MVVM.Runtime.Event`1", "Tarnwick.MVVM.Runtime", T)

public:
    using Event<void>::Event;
    using Event<void>::Invoke;

    void OnAfterDeserialize() override {
        // T is compared with the loaded event here, because the field in the base does not carry
        // the argument type.
        FieldsValidation::Validate(_event, ::Engine::TypeOf<T>(), &FieldsValidation::IsEventValid);
    }
    void Invoke(const T& invokeData) override { As<DataModelEvent<T>>(_event).Invoke(invokeData); }
    ::Engine::EventSink<const T&>& GenericInvoked() override {
        // Subscribers here receive the argument; those that use the inherited Invoked get only the
        // notice.
        return As<DataModelEvent<T>>(_event).GenericInvoked();
    }
};

// Adds nothing to the type description, as the reference itself is kept in Event<void>.
template <class T>
void Event<T>::Describe(::Engine::TypeBuilder<Event<T>>&) {}

template <class T = void>
class Tag;

template <>
class Tag<void> : public DataModelMemberReference, public virtual IDataModelTag<void> {
    ENGINE_RECORD_POLY(Tag<void>, DataModelMemberReference, "Tarnwick.MVVM.Runtime.Tag",
                       "Tarnwick.MVVM.Runtime")

public:
    Tag() = default;
    explicit Tag(const ::Engine::Ref<DataModelMember>& member) { set_Reference(member); }

    void OnAfterDeserialize() override {}
    ::Engine::Ref<DataModelMember> Reference() const override { return _tag; }
    void set_Reference(const ::Engine::Ref<DataModelMember>& member) override {
        // Narrows to the tag base in the same way as Event<void> does for events.
        _tag = ::Engine::RefCast<DataModelTag<>>(member);
    }

protected:
    ::Engine::Ref<DataModelTag<>> _tag;
};

template <class T>
class Tag : public Tag<void>, public virtual IDataModelTag<T> {
    ENGINE_GENERIC_RECORD(Tag, Tag<void>, "Tarnwick.MVVM.Runtime.Tag`1", "Tarnwick.MVVM.Runtime", T)

public:
    using Tag<void>::Tag;

    void OnAfterDeserialize() override {
        // Uses the tag rule instead of the event rule; T matters only for this check, since a tag
        // has nothing to call.
        FieldsValidation::Validate(_tag, ::Engine::TypeOf<T>(), &FieldsValidation::IsTagValid);
    }
};

template <class T>
void Tag<T>::Describe(::Engine::TypeBuilder<Tag<T>>&) {}

}  // namespace Tarnwick::MVVM::Runtime
