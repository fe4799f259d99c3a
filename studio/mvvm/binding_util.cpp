/*
 * Collects the binding references of a component into a sink. Marked members come from reflection:
 * the list for a class is built at first use and cached, each entry is checked by type, and its
 * mark then reads the member from the given instance. The component's own GetUsedMembers adds the
 * rest.
 */
#include "studio/mvvm/binding_util.h"

#include "engine/core/base/statics.h"
#include "engine/core/list_ops.h"
#include "engine/core/object.h"

namespace Tarnwick::MVVM::Runtime {

using ::Engine::Type;

std::unordered_map<const Type*, std::vector<BindingUtil::ValidMemberInfo>>& BindingUtil::Cache() {
    return ::Engine::Statics::Instance<std::unordered_map<const Type*, std::vector<ValidMemberInfo>>>();
}

void BindingUtil::GetAllReferences(IDataModelBindable& bindable, MemberReferenceSink& sink) {
    if (bindable.UseReflectionsBinding()) GetReflectionsReferences(bindable, sink);
    // Runs whether or not reflection is used, and after it, so listed members follow marked ones.
    // A member that is both marked and listed is offered to the sink twice.
    bindable.GetUsedMembers(sink);
}

void BindingUtil::GetReflectionsReferences(IDataModelBindable& target, MemberReferenceSink& sink) {
    // The interface is not itself an Object, so a cross-cast finds the component behind it;
    // GetType then gives the type whose marks are read.
    auto* object = dynamic_cast<::Engine::Object*>(&target);
    if (!object) return;  // only described components carry marks
    GetReflectionsReferences(::Engine::Instance(*object), object->GetType(), sink);
}

void BindingUtil::GetReflectionsReferences(const ::Engine::Instance& target, const Type* type,
                                           MemberReferenceSink& sink) {
    for (const ValidMemberInfo& info : GetValidMembers(type)) {
        if (const ::Engine::ListOps* list = ::Engine::ListOps::For(info.Type)) {
            // For a list the element type decides, so a list of int32 is skipped as a whole,
            // without visiting its elements.
            if (!IsValidType(list->elementType)) continue;
        } else if (!IsValidType(info.Type)) {
            continue;
        }
        info.mark->visit(target, sink);
    }
}

bool BindingUtil::IsValidType(const Type* type) {
    if (!type) return false;
    return ::Engine::TypeOf<DataModelMemberReference>()->IsAssignableFrom(type) ||
           ::Engine::TypeOf<IValueProvider>()->IsAssignableFrom(type);
}

const std::vector<BindingUtil::ValidMemberInfo>& BindingUtil::GetValidMembers(const Type* type) {
    auto& cache = Cache();
    // Marks are read once per class; later calls for the same type return the stored list.
    if (auto it = cache.find(type); it != cache.end()) return it->second;
    std::vector<ValidMemberInfo> members;
    if (type) {
        // Fields go in before properties, and this order is the one in which the sink receives
        // them. A property also has to be readable, since its mark calls the getter.
        for (const ::Engine::FieldInfo* f : type->Fields())
            if (const auto* mark = f->Attribute<BindMemberAttribute>())
                members.push_back({f, true, f->FieldType(), mark});
        for (const ::Engine::PropertyInfo* p : type->Properties())
            if (const auto* mark = p->Attribute<BindMemberAttribute>(); mark && p->CanRead())
                members.push_back({p, false, p->PropertyType(), mark});
    }
    // References to unordered_map elements survive rehashing, so the returned list stays valid
    // while other classes are added. A null type is cached too, with an empty list.
    return cache.emplace(type, std::move(members)).first->second;
}

}  // namespace Tarnwick::MVVM::Runtime
