/*
 * Copies settings between two objects through the engine's type descriptions, leaving out a fixed
 * set of names, and builds a node's world matrix. CopySettings takes the type from its caller, so
 * only members described for that type are copied.
 */
#include "studio/core/component_ext.h"

#include <array>
#include <string_view>

#include "engine/core/member_info.h"

namespace Tarnwick::Core::Runtime {

namespace {
// The identity of an object and its enabled flag stay with the target.
bool IsKept(const std::string& name) {
    static constexpr std::array<std::string_view, 5> Kept = {"name", "tag", "enabled", "gameObject",
                                                             "transform"};
    for (std::string_view k : Kept)
        if (name == k) return true;
    return false;
}
}  // namespace

void ComponentExt::CopySettings(const Engine::Type* type, Engine::Object& source, Engine::Object& target) {
    const Engine::Instance from(source), to(target);
    for (const Engine::FieldInfo* field : type->Fields()) {
        if (IsKept(field->Name())) continue;
        // Fields go first, so a property setter runs when the target already holds the copied
        // fields.
        field->Set(to, field->Get(from));
    }
    for (const Engine::PropertyInfo* property : type->Properties()) {
        // Both accessors are needed, as the value is read from one object and written to the
        // other.
        if (!property->CanRead() || !property->CanWrite() || property->IsObsolete() ||
            IsKept(property->Name()))
            continue;
        property->SetValue(to, property->GetValue(from));
    }
}

Engine::Matrix4x4 ComponentExt::GetTRSMatrix(const Engine::Transform& transform) {
    return Engine::Matrix4x4::TRS(transform.position(), transform.rotation(), transform.lossyScale());
}

}  // namespace Tarnwick::Core::Runtime
