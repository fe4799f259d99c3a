#pragma once
// Collection members: model properties whose value is an ordered list of T. The list operations notify:
// Add/Insert raise ItemAdded(item), Remove/RemoveAt ItemRemoved(item), Clear ItemRemoved for each element
// from the last to the first; each then raises one change notification (VoidValueChanged, then
// ValueChanged(list, list) with the same list object). The indexer set raises only the change
// notification. Whole-value assignment compares sequences element by element in order; when they differ
// the member takes a new list holding copies of the elements and notifies (old list, new list).
// Value, GetValue hand out the live list (later in-place changes show, a replacement does not).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/base/exceptions.h"
#include "studio/mvvm/collection_list_field.h"
#include "studio/mvvm/data_model_property.h"
#include "studio/mvvm/model_list.h"
#include "studio/mvvm/mvvm_messages.h"

namespace Tarnwick::MVVM::Runtime {

// The read-only sequence a collection member hands out.
template <class T>
using ReadOnlyList = std::shared_ptr<const ModelList<T>>;

template <class T = void>
class IDataModelCollectionProperty;

// Marker of collection members and references.
template <>
class IDataModelCollectionProperty<void> {
public:
    virtual ~IDataModelCollectionProperty() = default;
};

template <class T>
class IDataModelCollectionProperty : public virtual IDataModelCollectionProperty<void>,
                                     public virtual IDataModelProperty<ReadOnlyList<T>> {
public:
    using ItemAddedCallback = ::Engine::Delegate<void(const T&)>;
    using ItemRemovedCallback = ::Engine::Delegate<void(const T&)>;
    using ItemEvent = ::Engine::Event<const T&>;
    using ItemEventSink = ::Engine::EventSink<const T&>;
    using const_iterator = typename ModelList<T>::const_iterator;

    virtual ItemEventSink& ItemAdded() = 0;
    virtual ItemEventSink& ItemRemoved() = 0;
    virtual const T& operator[](int index) const = 0;
    virtual void Set(int index, const T& item) = 0;
    virtual int IndexOf(const T& item) const = 0;
    virtual void Insert(int index, const T& item) = 0;
    virtual void RemoveAt(int index) = 0;
    virtual int Count() const = 0;
    virtual bool IsReadOnly() const = 0;
    virtual void Add(const T& item) = 0;
    virtual void Clear() = 0;
    virtual bool Contains(const T& item) const = 0;
    virtual void CopyTo(std::vector<T>& array, int arrayIndex) const = 0;
    virtual bool Remove(const T& item) = 0;
    virtual const_iterator begin() const = 0;
    virtual const_iterator end() const = 0;
};

// The closed base of a collection of T. Text elements share the base of the text property (both are
// the one String type), so the two never make two types of the same name.
template <class T>
struct CollectionBaseArgument {
    using type = T;
};
template <>
struct CollectionBaseArgument<std::string> {
    using type = std::optional<std::string>;
};
template <class T>
using CollectionBase = GenericDataModelProperty<typename CollectionBaseArgument<T>::type>;

template <class T>
class DataModelCollectionProperty : public CollectionBase<T>, public virtual IDataModelCollectionProperty<T> {
    ENGINE_GENERIC_TYPE(DataModelCollectionProperty, CollectionBase<T>,
                        "Tarnwick.MVVM.Runtime.DataModelCollectionProperty`1", "Tarnwick.MVVM.Runtime", T)

public:
    using List = ModelList<T>;
    using S = ReadOnlyList<T>;
    using typename IReadOnlyProperty<S>::ValueChangedEvent;
    using typename IReadOnlyProperty<S>::ValueChangedEventSink;
    using typename IDataModelCollectionProperty<T>::ItemEvent;
    using typename IDataModelCollectionProperty<T>::ItemEventSink;
    using typename IDataModelCollectionProperty<T>::const_iterator;
    struct Comparer {
        static Comparer Default() { return {}; }
        bool Equals(const T& x, const T& y) const { return DefaultEquality<T>::Equals(x, y); }
    };

    // Handlers.
    ItemEventSink& ItemAdded() override { return _itemAdded; }
    ItemEventSink& ItemRemoved() override { return _itemRemoved; }
    ValueChangedEventSink& ValueChanged() override { return _valueChanged; }

    // Whole value.
    const S& Value() const override { return ReadOnly(); }
    const S& GetValue() const override { return ReadOnly(); }
    // No sequence is an ArgumentNullException; nothing changes.
    void set_Value(const S& sequence) override {
        if (!sequence) throw ::Engine::ArgumentNullException(Messages::NoSequence, "value");
        Assign(sequence->ToVector());
    }
    void set_Value(const std::vector<T>& items) { Assign(items); }
    void SetValueWithoutNotify(const S& sequence) override {
        if (!sequence) throw ::Engine::ArgumentNullException(Messages::NoSequence, "collection");
        _value.list = std::make_shared<List>(sequence->ToVector());
    }
    void SetValueWithoutNotify(const std::vector<T>& items) { _value.list = std::make_shared<List>(items); }
    // Forced update: (current, current).
    void InvokeUpdate() override { Changed(); }

    // State: a List`1 of exactly T; none is refused as above.
    ::Engine::Boxed State() const override { return ::Engine::Boxed::From(_value); }
    void set_State(const ::Engine::Boxed& value) override {
        CheckState(value);
        Assign(value.Get<std::vector<T>>());
    }
    ::Engine::Boxed DefaultState() const override { return ::Engine::Boxed::From(_defaultValue); }
    void CheckState(const ::Engine::Boxed& value) const override {
        if (value.IsNull()) throw ::Engine::ArgumentNullException(Messages::NoSequence, "value");
        if (!value.Is<std::vector<T>>()) value.ThrowCast(::Engine::TypeOf<std::vector<T>>());
    }
    const ::Engine::Type* StateType() const override { return ::Engine::TypeOf<std::vector<T>>(); }

    // List operations. Index errors are ArgumentOutOfRangeException before any notification.
    const T& operator[](int index) const override { return Items()[index]; }
    void Set(int index, const T& item) override {
        Items().Set(index, item);
        Changed();
    }
    int IndexOf(const T& item) const override {
        const List& items = ItemsOrEmpty();
        for (int i = 0; i < items.Count(); ++i)
            if (Comparer::Default().Equals(items[i], item)) return i;
        return -1;
    }
    void Insert(int index, const T& item) override {
        Items().Insert(index, item);
        _itemAdded.Raise(item);
        Changed();
    }
    void RemoveAt(int index) override {
        RemoveAt_Internal(index);
        Changed();
    }
    int Count() const override { return _value.list ? _value.list->Count() : 0; }
    bool IsReadOnly() const override { return false; }
    void Add(const T& item) override {
        Items().Add(item);
        _itemAdded.Raise(item);
        Changed();
    }
    void Clear() override {
        const int count = Count();
        for (int i = count - 1; i >= 0; --i) RemoveAt_Internal(i);
        Changed();
    }
    bool Contains(const T& item) const override { return IndexOf(item) >= 0; }
    void CopyTo(std::vector<T>& array, int arrayIndex) const override {
        const List& items = ItemsOrEmpty();
        if (arrayIndex < 0 ||
            static_cast<size_t>(arrayIndex) + static_cast<size_t>(items.Count()) > array.size())
            throw ::Engine::ArgumentException("Destination array was not long enough.", "arrayIndex");
        for (int i = 0; i < items.Count(); ++i) array[static_cast<size_t>(arrayIndex + i)] = items[i];
    }
    // The first element equal to item; ItemRemoved gets the item that was passed in.
    bool Remove(const T& item) override {
        const int index = IndexOf(item);
        if (index < 0) return false;
        const T removed = item;
        Items().RemoveAt(index);
        _itemRemoved.Raise(removed);
        Changed();
        return true;
    }
    const_iterator begin() const override { return ItemsOrEmpty().begin(); }
    const_iterator end() const override { return ItemsOrEmpty().end(); }

    // The designer's default elements.
    const std::vector<T>& DefaultValue() const { return _defaultValue; }
    void set_DefaultValue(std::vector<T> items) { _defaultValue = std::move(items); }

private:
    static bool CompareValues(const List* x, const std::vector<T>& y) {
        const int count = x ? x->Count() : 0;
        if (static_cast<size_t>(count) != y.size()) return false;
        for (int i = 0; i < count; ++i)
            if (!Comparer::Default().Equals((*x)[i], y[static_cast<size_t>(i)])) return false;
        return true;
    }
    void Assign(const std::vector<T>& items) {
        if (CompareValues(_value.list.get(), items)) return;
        S old = ReadOnly();
        _value.list = std::make_shared<List>(items);
        InvokeUpdate(old);
    }
    void InvokeUpdate(const S& old) {
        this->RaiseVoidValueChanged();
        if (_valueChanged.IsEmpty()) return;
        const S current = ReadOnly();
        _valueChanged.Raise(old, current);
    }
    void Changed() { InvokeUpdate(ReadOnly()); }
    void RemoveAt_Internal(int index) {
        List& items = Items();
        const T removed = items[index];
        items.RemoveAt(index);
        _itemRemoved.Raise(removed);
    }
    // The live list, made when the member holds none.
    List& Items() {
        if (!_value.list) _value.list = std::make_shared<List>();
        return *_value.list;
    }
    const List& Items() const { return ItemsOrEmpty(); }
    const List& ItemsOrEmpty() const {
        static const List empty;
        return _value.list ? *_value.list : empty;
    }
    const S& ReadOnly() const {
        _readOnly = _value.list;
        return _readOnly;
    }

    ValueChangedEvent _valueChanged;
    ItemEvent _itemAdded;
    ItemEvent _itemRemoved;
    CollectionListField<T> _value;
    std::vector<T> _defaultValue;
    mutable S _readOnly;
};

template <class T>
void DataModelCollectionProperty<T>::Describe(::Engine::TypeBuilder<DataModelCollectionProperty<T>>& t) {
    t.Field("_value", &DataModelCollectionProperty<T>::_value).SerializeField();
    t.Field("_defaultValue", &DataModelCollectionProperty<T>::_defaultValue).SerializeField();
}

}  // namespace Tarnwick::MVVM::Runtime
