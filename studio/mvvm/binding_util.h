#pragma once
// BindingUtil: the binding adapters of a bindable, from its marked members and its own list.
//
// Members are marked in the class's Describe, in place of Field or Property:
//   BindingUtil::BindField(t, "_max", &Self::_max).SerializeField();
//   BindingUtil::BindProperty(t, "Source", &Self::Source);   // a getter returning a reference or a value
// The mark carries typed access to the member. A member counts when its type is a member reference
// (DataModelMemberReference and derived), a value provider, a shared pointer to one (none gives the
// invalid adapter), or a list of those (each element in order). Members of other types are ignored.
// The bindable members of a class are looked up once per class and kept for the run.
#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/member_info.h"
#include "engine/core/type.h"
#include "studio/mvvm/data_model.h"
#include "studio/mvvm/data_model_member_reference.h"
#include "studio/mvvm/idata_model_bindable.h"
#include "studio/mvvm/member_reference_sink.h"
#include "studio/mvvm/value_provider.h"
#include "studio/mvvm/value_provider_reference.h"

namespace Tarnwick::MVVM::Runtime {

namespace detail {
template <class M>
struct BindShape {
    static constexpr bool reference =
        std::is_base_of_v<DataModelMemberReference, M> || std::is_base_of_v<IValueProvider, M>;
    static constexpr bool valid = reference;
};
template <class M>
struct BindShape<std::shared_ptr<M>> {
    static constexpr bool valid = BindShape<M>::reference;
};
template <class M>
struct BindShape<std::vector<M>> {
    static constexpr bool valid = BindShape<M>::valid;
};
}  // namespace detail

// The mark of a bindable field or property: the member's adapters on one instance of the class.
struct BindMemberAttribute {
    std::function<void(const ::Engine::Instance& target, MemberReferenceSink& sink)> visit;
};

struct BindingUtil {
    // One bindable member of a class, with its declared type.
    struct ValidMemberInfo {
        const ::Engine::MemberInfo* member = nullptr;
        bool isField = true;
        const ::Engine::Type* Type = nullptr;
        const BindMemberAttribute* mark = nullptr;
    };

    // The reflection adapters (when the bindable uses them), then those of GetUsedMembers.
    static void GetAllReferences(IDataModelBindable& bindable, MemberReferenceSink& sink);
    // The adapters of the target's marked members, in their listed order.
    static void GetReflectionsReferences(const ::Engine::Instance& target, const ::Engine::Type* type,
                                         MemberReferenceSink& sink);
    // For a bindable component.
    static void GetReflectionsReferences(IDataModelBindable& target, MemberReferenceSink& sink);

    static std::unique_ptr<DataModel::IMemberReference> GetReference(DataModelMemberReference& value) {
        return std::make_unique<DataModel::DefualtReference>(value);
    }
    static std::unique_ptr<DataModel::IMemberReference> GetReference(const IValueProvider& value) {
        return std::make_unique<ValueProviderReference>(value);
    }
    // Anything else, none included.
    template <class V>
    static std::unique_ptr<DataModel::IMemberReference> GetReference(const V*) {
        return std::make_unique<DataModel::InvalidReference>();
    }

    static bool IsValidType(const ::Engine::Type* type);
    static const std::vector<ValidMemberInfo>& GetValidMembers(const ::Engine::Type* type);

    // Marking (see the top of this file).
    template <class T, class M, class C>
    static ::Engine::FieldOptions BindField(::Engine::TypeBuilder<T>& t, std::string_view name,
                                            M C::*member) {
        ::Engine::FieldOptions options = t.Field(name, member);
        options.Attribute(
            BindMemberAttribute{[member](const ::Engine::Instance& target, MemberReferenceSink& sink) {
                Produce(sink, static_cast<T*>(target.For(::Engine::TypeOf<T>()))->*member);
            }});
        return options;
    }
    template <class T, class G>
    static ::Engine::PropertyOptions BindProperty(::Engine::TypeBuilder<T>& t, std::string_view name,
                                                  G getter) {
        ::Engine::PropertyOptions options = t.Property(name, getter);
        options.Attribute(
            BindMemberAttribute{[getter](const ::Engine::Instance& target, MemberReferenceSink& sink) {
                T& self = *static_cast<T*>(target.For(::Engine::TypeOf<T>()));
                auto&& value = (self.*getter)();
                Produce(sink, value);
            }});
        return options;
    }

    // The adapters of one member value.
    template <class M>
    static void Produce(MemberReferenceSink& sink, M& value) {
        using V = std::remove_const_t<M>;
        if constexpr (!detail::BindShape<V>::valid) {
            return;
        } else if constexpr (std::is_base_of_v<DataModelMemberReference, V>) {
            sink.Add(const_cast<V&>(value));
        } else if constexpr (std::is_base_of_v<IValueProvider, V>) {
            sink.Add(static_cast<const IValueProvider&>(value));
        } else if constexpr (requires { value.get(); }) {  // shared pointer
            if (!value)
                sink.AddInvalid();
            else
                Produce(sink, *value);
        } else {  // list
            for (auto& element : value) Produce(sink, element);
        }
    }

private:
    static std::unordered_map<const ::Engine::Type*, std::vector<ValidMemberInfo>>& Cache();
};

}  // namespace Tarnwick::MVVM::Runtime
