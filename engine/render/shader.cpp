/*
 * Gives indexed access to a shader's property list and turns property names into integer ids. The
 * indexed getters go through At, which holds the only bounds check. Ids depend on the name alone,
 * so they can be used without any shader asset.
 */
#include "engine/render/shader.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/text/hash.h"

namespace Engine {

void ShaderPropertyInfo::Describe(TypeBuilder<ShaderPropertyInfo>& t) {
    t.Field("name", &ShaderPropertyInfo::name).Public();
    t.Field("type", &ShaderPropertyInfo::type).Public();
    t.Field("flags", &ShaderPropertyInfo::flags).Public();
    t.Field("description", &ShaderPropertyInfo::description).Public();
}

void Shader::Describe(TypeBuilder<Shader>& t) {
    t.Field("properties", &Shader::_properties).SerializeField();
}

int Shader::PropertyToID(std::string_view name) {
    return HashIntern::Id(name);
}

// With two properties, 0 and 1 pass while -1 and 2 throw. The reference points into the list, so
// it must not be kept across set_properties.
const ShaderPropertyInfo& Shader::At(int index) const {
    if (index < 0 || index >= GetPropertyCount())
        throw ArgumentOutOfRangeException("Property index is out of bounds.", "propertyIndex");
    return _properties[static_cast<std::size_t>(index)];
}

// Worked out from the name on each call, so it always agrees with PropertyToID.
int Shader::GetPropertyNameId(int index) const {
    return PropertyToID(At(index).name);
}
const std::string& Shader::GetPropertyName(int index) const {
    return At(index).name;
}
ShaderPropertyType Shader::GetPropertyType(int index) const {
    return At(index).type;
}
ShaderPropertyFlags Shader::GetPropertyFlags(int index) const {
    return At(index).flags;
}
const std::string& Shader::GetPropertyDescription(int index) const {
    return At(index).description;
}

}  // namespace Engine
