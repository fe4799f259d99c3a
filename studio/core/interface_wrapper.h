#pragma once
// InterfaceWrapper<T>: a serialized engine-object reference constrained to the interface T.
//
// T must be an interface: an abstract class (checked at compile time) whose Type is an interface
// (checked when a wrapper is made: InvalidOperationException "<T's name> in InterfaceWrapper should be
// the interface!"). Value is none for no reference, and none with an error logged for a reference
// that does not implement T. Before a save, a bare scene object is replaced by its first component
// whose type lists exactly the interface, and the invalid flag is recomputed.
#include <string>
#include <type_traits>

#include "engine/assets/serialization_hooks.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"

namespace Tarnwick::Common::Runtime {

namespace InterfaceWrapperText {
inline constexpr const char* ShouldBeInterface = " in InterfaceWrapper should be the interface!";
inline constexpr const char* DoesNotImplement = "Assigned object does not implement ";
}  // namespace InterfaceWrapperText

template <class T = void>
class InterfaceWrapper;

// The untyped base: InterfaceWrapper<>.
template <>
class InterfaceWrapper<void> : public ::Engine::SerializationHooks {
    ENGINE_RECORD_POLY(InterfaceWrapper, void, "Tarnwick.Common.Runtime.InterfaceWrapper",
                       "Tarnwick.Common.Runtime")
    ~InterfaceWrapper() override = default;

    const ::Engine::Ref<::Engine::Object>& InternalReference() const { return _reference; }
    void set_InternalReference(::Engine::Ref<::Engine::Object> reference) {
        _reference = std::move(reference);
    }
    // Shown by the editor: a reference is present that does not list the interface.
    bool isInvalid() const { return _isInvalid; }

    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override {}
    virtual const ::Engine::Type* GetInterfaceType() const = 0;

protected:
    // Whether the object's type lists exactly the interface (or there is no interface to list).
    bool ListsInterface(const ::Engine::Object& object) const;
    // Logs the error for a reference that does not implement the interface.
    static void LogNotImplemented(const ::Engine::Type* interfaceType);

    ::Engine::Ref<::Engine::Object> _reference;
    bool _isInvalid = false;
};

template <class T>
class InterfaceWrapper : public InterfaceWrapper<void> {
    static_assert(std::is_abstract_v<T>, "InterfaceWrapper needs an interface type");
    ENGINE_GENERIC_RECORD(InterfaceWrapper, InterfaceWrapper<void>,
                          "Tarnwick.Common.Runtime.InterfaceWrapper`1", "Tarnwick.Common.Runtime", T)

    InterfaceWrapper() { RequireInterface(); }
    explicit InterfaceWrapper(::Engine::Ref<::Engine::Object> reference) {
        RequireInterface();
        _reference = std::move(reference);
    }

    ::Engine::Ref<T> Value() const {
        if (!_reference) return {};
        ::Engine::Ref<T> value = ::Engine::RefCast<T>(_reference);
        if (!value) LogNotImplemented(::Engine::TypeOf<T>());
        return value;
    }
    operator ::Engine::Ref<T>() const { return Value(); }

    const ::Engine::Type* GetInterfaceType() const override { return ::Engine::TypeOf<T>(); }

private:
    static void RequireInterface() {
        static const bool isInterface = ::Engine::TypeOf<T>()->IsInterface();
        if (!isInterface)
            throw ::Engine::InvalidOperationException(::Engine::TypeOf<T>()->Name() +
                                                      InterfaceWrapperText::ShouldBeInterface);
    }
};

template <class T>
void InterfaceWrapper<T>::Describe(::Engine::TypeBuilder<InterfaceWrapper>&) {}

}  // namespace Tarnwick::Common::Runtime
