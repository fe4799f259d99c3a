#pragma once
// Lookup of the shared-content member behind a view-side reference.
#include "engine/core/ref.h"
#include "studio/components/shared_content_element_property.h"

namespace Tarnwick::SharedContents::Runtime {

struct ShareContentExtensions {
    // The member the reference is bound to when it is a SharedContentElementProperty; empty otherwise.
    static ::Engine::Ref<SharedContentElementProperty> GetShareContentMember(
        const SharedContentElement::ElementReference& property) {
        return ::Engine::RefCast<SharedContentElementProperty>(property.Reference());
    }
};

}  // namespace Tarnwick::SharedContents::Runtime
