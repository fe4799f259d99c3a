#pragma once
// TypeBuilder<T>: builds and registers T's Type once; T::Describe(builder) adds T's own parts
// (fields, properties, methods, attributes, interfaces, flags) in declaration order.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/boxed.h"
#include "engine/core/member_info.h"
#include "engine/core/type_core.h"

namespace Engine {

namespace detail {

template <class T>
concept DescribedRecord = requires {
    T::StaticType();
}
&&!std::is_base_of_v<Object, T>;

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

void ZeroDescribedFields(void* instance, const Type* type);

// Zero, false, null or empty, in place.
template <class M>
void ZeroValue(M& m) {
    if constexpr (std::is_arithmetic_v<M> || std::is_enum_v<M>)
        m = M{};
    else if constexpr (std::is_same_v<M, std::string> || IsVector<M>::value)
        m.clear();
    else if constexpr (IsOptional<M>::value || IsShared<M>::value)
        m.reset();
    else if constexpr (DescribedRecord<M>)
        ZeroDescribedFields(&m, TypeOf<M>());
    else
        m = M{};
}

template <class M>
const Type* TypeFn() {
    return TypeOf<M>();
}

template <class R>
constexpr auto ResultTypeFn() -> const Type* (*)() {
    if constexpr (std::is_void_v<R>)
        return nullptr;
    else
        return &TypeFn<std::decay_t<R>>;
}

template <class F, class... A>
Boxed CallBoxed(F&& f, A&&... a) {
    using R = std::invoke_result_t<F, A...>;
    if constexpr (std::is_void_v<R>) {
        std::invoke(std::forward<F>(f), std::forward<A>(a)...);
        return {};
    } else {
        return Boxed::From(std::invoke(std::forward<F>(f), std::forward<A>(a)...));
    }
}

template <class S>
struct SetterArg;
template <class R, class C, class V>
struct SetterArg<R (C::*)(V)> {
    using type = std::decay_t<V>;
};

}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Type& type) : _type(type) {}

    TypeBuilder& ExecutionOrder(int order) {
        _type._executionOrder = order;
        return *this;
    }
    template <class I>
    TypeBuilder& Implements() {
        static_assert(std::is_base_of_v<I, T>);
        _type._interfaces.push_back(TypeOf<I>());
        _type._interfaceCasts.push_back(Type::InterfaceCast{
            TypeOf<I>(), [](void* p) -> void* { return static_cast<I*>(static_cast<T*>(p)); }});
        return *this;
    }
    template <class... I>
    TypeBuilder& ImplementsAll() {
        (Implements<I>(), ...);
        return *this;
    }
    Type& GetType() { return _type; }

    // Typed class metadata; a derived type's declaration of the same kind hides the base's.
    template <class A>
    TypeBuilder& Attribute(A attribute) {
        _type._attributes.Add(std::move(attribute));
        return *this;
    }
    // On the save reader's allow-list.
    TypeBuilder& SaveRecord() {
        _type._isSaveRecord = true;
        return *this;
    }
    // A struct: copied by value, boxes compared by their fields.
    TypeBuilder& ValueType() {
        _type._isValueType = true;
        return *this;
    }
    TypeBuilder& Serializable(bool serializable = true) {
        _type._isSerializable = serializable;
        return *this;
    }

    // A field of T (or of a base of T): Field("speed", &Self::_speed).Public().FormerlySerializedAs("old").
    template <class M, class C>
    FieldOptions Field(std::string_view name, M C::*member) {
        static_assert(std::is_base_of_v<C, T> && !std::is_function_v<M>);
        auto* f = new FieldInfo(
            std::string(name), &_type, &detail::TypeFn<M>,
            [member](const void* p) { return Boxed::From(static_cast<const T*>(p)->*member); },
            [member](void* p, const Boxed& v) { static_cast<T*>(p)->*member = v.Get<M>(); },
            [member](void* p) { detail::ZeroValue(static_cast<T*>(p)->*member); });
        _type._ownMembers.push_back(f);
        return FieldOptions(*f);
    }

    // A field kept behind accessors: storage private to T, set through a setter that keeps T's rules.
    // b.AccessorField<std::vector<Key>>("keys", &GetKeys, &SetKeys) with plain functions (or captureless
    // lambdas).
    template <class M>
    FieldOptions AccessorField(std::string_view name, M (*get)(const T&), void (*set)(T&, M)) {
        auto* f = new FieldInfo(
            std::string(name), &_type, &detail::TypeFn<M>,
            [get](const void* p) { return Boxed::From(get(*static_cast<const T*>(p))); },
            [set](void* p, const Boxed& v) { set(*static_cast<T*>(p), v.Get<M>()); },
            [set](void* p) {
                M zero{};
                detail::ZeroValue(zero);
                set(*static_cast<T*>(p), std::move(zero));
            });
        _type._ownMembers.push_back(f);
        return FieldOptions(*f);
    }

    // A property from a getter (and a setter) member function: Property("Value", &Self::Value,
    // &Self::set_Value).
    template <class G>
    PropertyOptions Property(std::string_view name, G getter) {
        return AddProperty<G>(name, getter, nullptr);
    }
    template <class G, class S>
    PropertyOptions Property(std::string_view name, G getter, S setter) {
        using V = typename detail::SetterArg<S>::type;
        PropertyInfo::Setter set = [setter](void* p, const Boxed& v) {
            std::invoke(setter, *static_cast<T*>(p), v.Get<V>());
        };
        return AddProperty<G>(name, getter, std::move(set));
    }

    // Methods callable by name, with no parameter or one (bool, int, float, string, Boxed, ...).
    template <class R, class C>
    MethodOptions Method(std::string_view name, R (C::*fn)()) {
        return AddMethod<R, void>(
            name, false, [fn](void* p, const Boxed&) { return detail::CallBoxed(fn, *static_cast<T*>(p)); });
    }
    template <class R, class C>
    MethodOptions Method(std::string_view name, R (C::*fn)() const) {
        return AddMethod<R, void>(
            name, false, [fn](void* p, const Boxed&) { return detail::CallBoxed(fn, *static_cast<T*>(p)); });
    }
    template <class R, class C, class P>
    MethodOptions Method(std::string_view name, R (C::*fn)(P)) {
        using D = std::decay_t<P>;
        return AddMethod<R, D>(name, false, [fn](void* p, const Boxed& a) {
            return detail::CallBoxed(fn, *static_cast<T*>(p), a.Get<D>());
        });
    }
    template <class R, class C, class P>
    MethodOptions Method(std::string_view name, R (C::*fn)(P) const) {
        using D = std::decay_t<P>;
        return AddMethod<R, D>(name, false, [fn](void* p, const Boxed& a) {
            return detail::CallBoxed(fn, *static_cast<T*>(p), a.Get<D>());
        });
    }
    template <class R>
    MethodOptions Method(std::string_view name, R (*fn)()) {
        return AddMethod<R, void>(name, true, [fn](void*, const Boxed&) { return detail::CallBoxed(fn); });
    }
    template <class R, class P>
    MethodOptions Method(std::string_view name, R (*fn)(P)) {
        using D = std::decay_t<P>;
        return AddMethod<R, D>(name, true,
                               [fn](void*, const Boxed& a) { return detail::CallBoxed(fn, a.Get<D>()); });
    }

    template <class Base>
    static const Type* Build(std::string_view fullName, std::string_view module, bool isInterface) {
        Type* t = Make<Base>(fullName, module, isInterface);
        detail::TypeAccess::Finish(*t);
        Type::Register(t);
        return t;
    }

    // A closed generic of a generic class: registered as "Definition`N[[Arg, ArgModule],...]".
    // Arguments resolve on first use, so T may be one of its own base's arguments.
    template <class Base, class... Args>
    static const Type* BuildGeneric(std::string_view definitionName, std::string_view module,
                                    bool isInterface) {
        Type* t = Make<Base>(definitionName, module, isInterface);
        const Type* definition = detail::GenericDefinition(definitionName, module);
        t->_name = definition->Name();
        detail::TypeAccess::SetPendingGeneric(*t, definition, {&detail::TypeFn<Args>...});
        detail::TypeAccess::Finish(*t);
        Type::Register(t);
        return t;
    }

private:
    template <class Base>
    static Type* Make(std::string_view fullName, std::string_view module, bool isInterface) {
        Type* t = detail::TypeAccess::New(fullName, module);
        t->_isInterface = isInterface;
        t->_isAbstract = isInterface || std::is_abstract_v<T>;
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T>);
            t->_base = TypeOf<Base>();
            t->_executionOrder = t->_base->ExecutionOrder();
            t->_upcast = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            t->_fromObject = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
                t->_newObject = [] { return static_cast<Object*>(new T()); };
            }
        } else if (!isInterface) {
            t->_isRecord = true;
            t->_isSerializable = true;
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T> &&
                          std::is_copy_constructible_v<T>) {
                t->_newInstance = [](Boxed& out) { out = Boxed::From(std::make_shared<T>()); };
            }
        }
        TypeBuilder b(*t);
        T::Describe(b);
        return t;
    }

    template <class G>
    PropertyOptions AddProperty(std::string_view name, G getter, PropertyInfo::Setter set) {
        using R = std::decay_t<std::invoke_result_t<G, T&>>;
        PropertyInfo::Getter get = [getter](const void* p) {
            return Boxed::From(std::invoke(getter, *const_cast<T*>(static_cast<const T*>(p))));
        };
        auto* pi =
            new PropertyInfo(std::string(name), &_type, &detail::TypeFn<R>, std::move(get), std::move(set));
        _type._ownMembers.push_back(pi);
        return PropertyOptions(*pi);
    }

    template <class R, class P>
    MethodOptions AddMethod(std::string_view name, bool isStatic, MethodInfo::Call call) {
        const Type* (*param)() = nullptr;
        if constexpr (!std::is_void_v<P>) param = &detail::TypeFn<P>;
        auto* m = new MethodInfo(std::string(name), &_type, isStatic, param, detail::ResultTypeFn<R>(),
                                 std::move(call));
        _type._ownMembers.push_back(m);
        return MethodOptions(*m);
    }

    Type& _type;
};

}  // namespace Engine
