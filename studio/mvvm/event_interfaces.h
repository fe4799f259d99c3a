/*
 * Splits events into a listening and a raising side, each with an argument-less base and a typed
 * version derived from it. Code that does not need the argument can therefore hold a typed event
 * through its void side.
 */
#pragma once
// Event and tag interfaces. Listeners take the read-only event sides, raisers the IDataModelEvent
// ones; IReadOnlyEvent<> / IDataModelEvent<> are the argument-less sides. Tags are markers.
#include "engine/core/base/delegate.h"
#include "engine/core/base/event.h"

namespace Tarnwick::MVVM::Runtime {

template <class T = void>
class IReadOnlyEvent;

template <>
class IReadOnlyEvent<void> {
public:
    using VoidCallback = ::Engine::Delegate<void()>;

    virtual ~IReadOnlyEvent() = default;
    virtual ::Engine::EventSink<>& Invoked() = 0;
};

template <class T>
class IReadOnlyEvent : public virtual IReadOnlyEvent<void> {
public:
    using GenericCallback = ::Engine::Delegate<void(const T&)>;

    virtual ::Engine::EventSink<const T&>& GenericInvoked() = 0;
};

template <class T = void>
class IDataModelEvent;

template <>
class IDataModelEvent<void> : public virtual IReadOnlyEvent<void> {
public:
    virtual void Invoke() = 0;
};

// Both bases lead to IReadOnlyEvent<void>; virtual inheritance keeps one copy of it, so Invoked
// stays unambiguous.
template <class T>
class IDataModelEvent : public virtual IDataModelEvent<void>, public virtual IReadOnlyEvent<T> {
public:
    using IDataModelEvent<void>::Invoke;
    // Would hide the argument-less Invoke without the using line above.
    virtual void Invoke(const T& invokeData) = 0;
};

template <class T = void>
class IDataModelTag;

template <>
class IDataModelTag<void> {
public:
    virtual ~IDataModelTag() = default;
};

// T is used by no member; it only makes tags of different types distinct.
template <class T>
class IDataModelTag : public virtual IDataModelTag<void> {};

}  // namespace Tarnwick::MVVM::Runtime
