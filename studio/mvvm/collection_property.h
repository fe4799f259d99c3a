/*
 * Gives view code the interface of a collection member through a stored reference. The cast to the
 * member is made anew on each call and nothing is cached, so pointing the reference at another
 * member takes effect with the next call. Lists, iterators and event sinks obtained here are the
 * member's own, which lets several references to one member see the same changes.
 */
#pragma once
// CollectionProperty<> and CollectionProperty<T>: view-side references to a collection member. Every
// operation forwards to the member, which must be a collection member of exactly T (a cast failure
// otherwise); an empty reference reports Count 0 and IsReadOnly false and fails everything else with a
// NullReferenceException. After loading, a member that is not a collection of T (or of a type usable
// as T) is cleared with the validation error.
#include <vector>

#include "studio/mvvm/data_model_collection_property.h"
#include "studio/mvvm/property_reference.h"

namespace Tarnwick::MVVM::Runtime {

template <class T = void>
class CollectionProperty;

// Must be complete before the typed template below, which derives from it.
template <>
class CollectionProperty<void> : public Property<void>, public virtual IDataModelCollectionProperty<void> {
    ENGINE_RECORD_POLY(CollectionProperty<void>, Property<void>, "Tarnwick.MVVM.Runtime.CollectionProperty",
                       "Tarnwick.MVVM.Runtime")

public:
    using Property<void>::Property;
};

template <class T>
class CollectionProperty final : public CollectionProperty<void>,
                                 public virtual IDataModelCollectionProperty<T> {
    ENGINE_GENERIC_RECORD(CollectionProperty, CollectionProperty<void>,
                          "Tarnwick.MVVM.Runtime.CollectionProperty`1", "Tarnwick.MVVM.Runtime", T)

public:
    using Member = DataModelCollectionProperty<T>;
    using S = ReadOnlyList<T>;
    using typename IReadOnlyProperty<S>::ValueChangedEvent;
    using typename IReadOnlyProperty<S>::ValueChangedEventSink;
    using typename IDataModelCollectionProperty<T>::ItemEvent;
    using typename IDataModelCollectionProperty<T>::ItemEventSink;
    using typename IDataModelCollectionProperty<T>::const_iterator;
    using CollectionProperty<void>::CollectionProperty;

    // Passes the element type T, not the list type. A mismatch found here drops the reference,
    // whereas a mismatch met later in castedProperty throws.
    void OnAfterDeserialize() override {
        FieldsValidation::Validate(_property, ::Engine::TypeOf<T>(),
                                   &FieldsValidation::IsCollectionPropertyValid);
    }

    // Handlers are stored on the member. They hear changes made through other references too, and
    // stay with the old member when this reference is pointed elsewhere.
    ItemEventSink& ItemAdded() override { return castedProperty().ItemAdded(); }
    ItemEventSink& ItemRemoved() override { return castedProperty().ItemRemoved(); }
    ValueChangedEventSink& ValueChanged() override { return castedProperty().ValueChanged(); }
    // The result refers to the member's current list handle. Copy it to keep the old list across
    // set_Value, which can swap in another one.
    const S& Value() const override { return castedProperty().Value(); }
    const S& GetValue() const override { return castedProperty().GetValue(); }
    void set_Value(const S& sequence) override { castedProperty().set_Value(sequence); }
    void set_Value(const std::vector<T>& items) { castedProperty().set_Value(items); }
    void SetValueWithoutNotify(const S& sequence) override {
        castedProperty().SetValueWithoutNotify(sequence);
    }

    const T& operator[](int index) const override { return castedProperty()[index]; }
    void Set(int index, const T& item) override { castedProperty().Set(index, item); }
    int IndexOf(const T& item) const override { return castedProperty().IndexOf(item); }
    void Insert(int index, const T& item) override { castedProperty().Insert(index, item); }
    void RemoveAt(int index) override { castedProperty().RemoveAt(index); }
    // The test covers just an empty reference: one that holds a member of another kind still fails
    // in the cast.
    int Count() const override { return _property ? castedProperty().Count() : 0; }
    bool IsReadOnly() const override { return _property ? castedProperty().IsReadOnly() : false; }
    void Add(const T& item) override { castedProperty().Add(item); }
    void Clear() override { castedProperty().Clear(); }
    bool Contains(const T& item) const override { return castedProperty().Contains(item); }
    void CopyTo(std::vector<T>& array, int arrayIndex) const override {
        castedProperty().CopyTo(array, arrayIndex);
    }
    bool Remove(const T& item) override { return castedProperty().Remove(item); }
    const_iterator begin() const override { return castedProperty().begin(); }
    const_iterator end() const override { return castedProperty().end(); }

private:
    // Const applies to the reference, not to the member, so const methods also reach a mutable
    // member.
    Member& castedProperty() const { return As<Member>(_property); }
};

// The typed class adds no fields of its own, so there is nothing to describe.
template <class T>
void CollectionProperty<T>::Describe(::Engine::TypeBuilder<CollectionProperty<T>>&) {}

}  // namespace Tarnwick::MVVM::Runtime
