#pragma once
// Described members: fields, properties and methods callable by name. Accessors take an Instance:
// an engine object, a boxed record, or any described value by reference.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/attributes.h"
#include "engine/core/boxed.h"
#include "engine/core/type_core.h"

namespace Engine {

namespace ReflectionText {
inline constexpr const char* TargetMismatch = "Object does not match target type.";
inline constexpr const char* NotWritable = "Property set method not found.";
inline constexpr const char* NotReadable = "Property get method not found.";
}  // namespace ReflectionText

// The object a member is read from or called on.
class Instance {
public:
    Instance() = default;  // none: static members only
    // A boxed record or value (changed in place through the box), or a boxed engine object.
    Instance(const Boxed& box);
    template <class T, class = std::enable_if_t<!std::is_same_v<std::remove_cv_t<T>, Boxed> &&
                                                !std::is_same_v<std::remove_cv_t<T>, Instance>>>
    Instance(T& value) {
        using V = std::remove_cv_t<T>;
        if constexpr (std::is_base_of_v<Object, V>) {
            _object = static_cast<Object*>(const_cast<V*>(&value));
        } else {
            _ptr = const_cast<V*>(&value);
            _type = TypeOf<V>();
        }
    }
    // A pointer to an instance of exactly type's class.
    Instance(void* instance, const Type* type) : _ptr(instance), _type(type) {}

    bool IsNone() const { return !_ptr && !_object; }
    // The instance viewed as declaring's class; throws ArgumentException when it is not one.
    void* For(const Type* declaring) const;

private:
    void* _ptr = nullptr;
    const Type* _type = nullptr;
    Object* _object = nullptr;
};

enum class MemberKind { Field, Property, Method };

class MemberInfo {
public:
    virtual ~MemberInfo() = default;
    MemberKind Kind() const { return _kind; }
    const std::string& Name() const { return _name; }
    const Type* DeclaringType() const { return _declaring; }
    const AttributeList& Attributes() const { return _attributes; }
    template <class A>
    const A* Attribute() const {
        return _attributes.Get<A>();
    }

protected:
    MemberInfo(MemberKind kind, std::string name, const Type* declaring)
        : _kind(kind), _name(std::move(name)), _declaring(declaring) {}

private:
    template <class T>
    friend class TypeBuilder;
    friend class FieldOptions;
    friend class PropertyOptions;
    friend class MethodOptions;

    MemberKind _kind;
    std::string _name;
    const Type* _declaring;
    AttributeList _attributes;
};

class FieldInfo : public MemberInfo {
public:
    using Getter = std::function<Boxed(const void*)>;
    using Setter = std::function<void(void*, const Boxed&)>;
    using Zeroer = std::function<void(void*)>;

    FieldInfo(std::string name, const Type* declaring, const Type* (*type)(), Getter get, Setter set,
              Zeroer zero)
        : MemberInfo(MemberKind::Field, std::move(name), declaring),
          _type(type),
          _get(std::move(get)),
          _set(std::move(set)),
          _zero(std::move(zero)) {}

    const Type* FieldType() const { return _type(); }
    const std::vector<std::string>& FormerNames() const { return _formerNames; }
    // The name or one of the former names.
    bool HasName(std::string_view name) const;
    bool IsPublic() const { return _isPublic; }
    // Public and not marked non-serialized, or explicitly serialized.
    bool IsSerialized() const { return _serialize.value_or(_isPublic); }

    Boxed Get(const Instance& target) const { return _get(target.For(DeclaringType())); }
    // The box is unboxed under the exact rules (InvalidCastException, NullReferenceException).
    void Set(const Instance& target, const Boxed& value) const { _set(target.For(DeclaringType()), value); }
    // Zero, false, null or empty (nested records by value: each of their fields so).
    void SetZero(const Instance& target) const { _zero(target.For(DeclaringType())); }

private:
    friend class FieldOptions;
    const Type* (*_type)();
    Getter _get;
    Setter _set;
    Zeroer _zero;
    std::vector<std::string> _formerNames;
    bool _isPublic = false;
    std::optional<bool> _serialize;
};

class PropertyInfo : public MemberInfo {
public:
    using Getter = std::function<Boxed(const void*)>;
    using Setter = std::function<void(void*, const Boxed&)>;

    PropertyInfo(std::string name, const Type* declaring, const Type* (*type)(), Getter get, Setter set)
        : MemberInfo(MemberKind::Property, std::move(name), declaring),
          _type(type),
          _get(std::move(get)),
          _set(std::move(set)) {}

    const Type* PropertyType() const { return _type(); }
    bool CanRead() const { return static_cast<bool>(_get); }
    bool CanWrite() const { return static_cast<bool>(_set); }
    bool IsObsolete() const { return _obsolete; }
    // Throws InvalidOperationException when the property has no getter (setter).
    Boxed GetValue(const Instance& target) const;
    void SetValue(const Instance& target, const Boxed& value) const;

private:
    friend class PropertyOptions;
    const Type* (*_type)();
    Getter _get;
    Setter _set;
    bool _obsolete = false;
};

class MethodInfo : public MemberInfo {
public:
    using Call = std::function<Boxed(void*, const Boxed&)>;

    MethodInfo(std::string name, const Type* declaring, bool isStatic, const Type* (*parameter)(),
               const Type* (*result)(), Call call)
        : MemberInfo(MemberKind::Method, std::move(name), declaring),
          _isStatic(isStatic),
          _parameter(parameter),
          _result(result),
          _call(std::move(call)) {}

    bool IsStatic() const { return _isStatic; }
    int ParameterCount() const { return _parameter ? 1 : 0; }
    // The one parameter's type, or nullptr.
    const Type* ParameterType() const { return _parameter ? _parameter() : nullptr; }
    // nullptr for a method returning nothing.
    const Type* ReturnType() const { return _result ? _result() : nullptr; }
    // Calls the method (target ignored when static); the argument is unboxed to the parameter type
    // and ignored without a parameter. The result is boxed (null for none).
    Boxed Invoke(const Instance& target, const Boxed& argument = {}) const {
        return _call(_isStatic ? nullptr : target.For(DeclaringType()), argument);
    }

private:
    bool _isStatic;
    const Type* (*_parameter)();
    const Type* (*_result)();
    Call _call;
};

// Chained options returned by TypeBuilder::Field.
class FieldOptions {
public:
    explicit FieldOptions(FieldInfo& f) : _f(f) {}
    FieldOptions& FormerlySerializedAs(std::string_view oldName) {
        _f._formerNames.emplace_back(oldName);
        return *this;
    }
    FieldOptions& Public() {
        _f._isPublic = true;
        return *this;
    }
    FieldOptions& SerializeField() {
        _f._serialize = true;
        return *this;
    }
    FieldOptions& NonSerialized() {
        _f._serialize = false;
        return *this;
    }
    template <class A>
    FieldOptions& Attribute(A attribute) {
        _f._attributes.Add(std::move(attribute));
        return *this;
    }

private:
    FieldInfo& _f;
};

class PropertyOptions {
public:
    explicit PropertyOptions(PropertyInfo& p) : _p(p) {}
    PropertyOptions& Obsolete() {
        _p._obsolete = true;
        return *this;
    }
    template <class A>
    PropertyOptions& Attribute(A attribute) {
        _p._attributes.Add(std::move(attribute));
        return *this;
    }

private:
    PropertyInfo& _p;
};

class MethodOptions {
public:
    explicit MethodOptions(MethodInfo& m) : _m(m) {}
    template <class A>
    MethodOptions& Attribute(A attribute) {
        _m._attributes.Add(std::move(attribute));
        return *this;
    }

private:
    MethodInfo& _m;
};

}  // namespace Engine
