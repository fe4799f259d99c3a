#pragma once
// Member lookup by GUID text or by member hash, through the model's members cache; clamps of number
// properties, clones of referenced members, component lookups and binding adapters.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/text/format.h"
#include "studio/mvvm/binding_util.h"
#include "studio/mvvm/data_model.h"
#include "studio/mvvm/data_model_event.h"
#include "studio/mvvm/data_model_property.h"
#include "studio/mvvm/event_reference.h"
#include "studio/mvvm/idata_model_bindable.h"
#include "studio/mvvm/property_interfaces.h"
#include "studio/mvvm/property_reference.h"

namespace Tarnwick::MVVM::Runtime {

struct MVVMExtensions {
    static bool TryGetMember(DataModel& model, std::string_view guid,
                             ::Engine::Ref<DataModelMember>& member) {
        return model.MembersCache().TryGetMember(guid, member);
    }
    static bool TryGetMember(DataModel& model, std::int32_t guidHash,
                             ::Engine::Ref<DataModelMember>& member) {
        return model.MembersCache().TryGetMember(guidHash, member);
    }
    // Kept only when the member is an M.
    template <class M>
    static bool TryGetMember(DataModel& model, std::string_view guid, ::Engine::Ref<M>& member) {
        return TryGetMember(model, ::Tarnwick::Core::Runtime::GUIDField::StringToHash(guid), member);
    }
    template <class M>
    static bool TryGetMember(DataModel& model, std::int32_t guidHash, ::Engine::Ref<M>& member) {
        ::Engine::Ref<DataModelMember> found;
        const bool ok = model.MembersCache().TryGetMember(guidHash, found);
        member = ok ? ::Engine::RefCast<M>(found) : ::Engine::Ref<M>();
        return static_cast<bool>(member);
    }

    // The value types that count as numbers: float, int, double, long.
    static const std::array<const ::Engine::Type*, 4>& PropertyNumberTypes() {
        static const std::array<const ::Engine::Type*, 4> types{
            ::Engine::TypeOf<float>(), ::Engine::TypeOf<std::int32_t>(), ::Engine::TypeOf<double>(),
            ::Engine::TypeOf<std::int64_t>()};
        return types;
    }
    static bool IsNumberProperty(const IDataModelMember* member) {
        if (!member) return false;
        const ::Engine::Type* type = member->GetGenericType();
        const auto& numbers = PropertyNumberTypes();
        return std::find(numbers.begin(), numbers.end(), type) != numbers.end();
    }

    // Writes the value clamped to [min, max] back through Value (so only a real change notifies); a
    // NaN is written back unchanged. max below min is an ArgumentException and changes nothing.
    template <class T>
    requires std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> ||
        std::is_same_v<T, double>
    static void Clamp(IDataModelProperty<T>& property, std::type_identity_t<T> min,
                      std::type_identity_t<T> max) {
        const T value = property.Value();
        if (max < min)
            throw ::Engine::ArgumentException(
                ::Engine::Format("'{0}' cannot be greater than {1}.", min, max));
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(value)) {
                property.set_Value(value);
                return;
            }
        }
        property.set_Value(std::clamp(value, min, max));
    }
    template <class T>
    static void Clamp0(IDataModelProperty<T>& property, std::type_identity_t<T> max) {
        Clamp<T>(property, T{0}, max);
    }
    template <class T>
    static void Clamp0(IDataModelProperty<T>& property) {
        Clamp<T>(property, T{0}, std::numeric_limits<T>::max());
    }
    template <class T>
    static void Clamp01(IDataModelProperty<T>& property) {
        Clamp<T>(property, T{0}, T{1});
    }

    static ::Engine::Ref<DataModelMember> GetMember(const DataModelMemberReference& reference) {
        return reference.Reference();
    }
    // The held member when it is an M, else none; whether it is set.
    template <class M>
    static bool TryGetMember(const DataModelMemberReference& reference, ::Engine::Ref<M>& member) {
        member = ::Engine::RefCast<M>(reference.Reference());
        return static_cast<bool>(member);
    }

    // The member of the cloned model with the original's GUID hash; none as original is a
    // NullReferenceException.
    static bool TryGetClone(const ::Engine::Ref<DataModelMember>& originalMember, DataModel& clonedModel,
                            ::Engine::Ref<DataModelMember>& clonedMember) {
        if (!originalMember) throw ::Engine::NullReferenceException(::Engine::BoxText::NullReference);
        return clonedModel.MembersCache().TryGetMember(originalMember->GUIDHash(), clonedMember);
    }
    // The reference's member looked up in the cloned model, kept when it has the requested type.
    template <class T>
    static bool TryGetClone(const Property<T>& reference, DataModel& clonedModel,
                            ::Engine::Ref<DataModelProperty<T>>& clone) {
        return TryGetTypedClone(reference, clonedModel, clone);
    }
    template <class T>
    static bool TryGetClone(const Event<T>& reference, DataModel& clonedModel,
                            ::Engine::Ref<DataModelEvent<T>>& clone) {
        return TryGetTypedClone(reference, clonedModel, clone);
    }

    static std::unique_ptr<DataModel::IMemberReference> GetReference(DataModelMemberReference& reference) {
        return BindingUtil::GetReference(reference);
    }
    static std::unique_ptr<DataModel::IMemberReference> GetReference(const IValueProvider& provider) {
        return BindingUtil::GetReference(provider);
    }

    // The property's component when it is a T, else none.
    template <class T>
    static ::Engine::Ref<T> GetComponent(const Property<::Engine::Ref<::Engine::Component>>& property) {
        return ::Engine::RefCast<T>(property.Value());
    }
    template <class T>
    static bool TryGetComponent(const Property<::Engine::Ref<::Engine::Component>>& property,
                                ::Engine::Ref<T>& component) {
        component = GetComponent<T>(property);
        return static_cast<bool>(component);
    }
    static ::Engine::Ref<::Engine::Component> GetComponent(IDataModelBindable& bindable) {
        return ::Engine::Ref<::Engine::Component>(dynamic_cast<::Engine::Component*>(&bindable));
    }

private:
    template <class R, class M>
    static bool TryGetTypedClone(const R& reference, DataModel& clonedModel, ::Engine::Ref<M>& clone) {
        ::Engine::Ref<DataModelMember> found;
        const bool ok = TryGetClone(reference.Reference(), clonedModel, found);
        clone = ok ? ::Engine::RefCast<M>(found) : ::Engine::Ref<M>();
        return static_cast<bool>(clone);
    }
};

}  // namespace Tarnwick::MVVM::Runtime
