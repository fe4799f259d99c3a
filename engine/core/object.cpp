#include "engine/core/object.h"

#include <atomic>

namespace Engine {
namespace {
std::atomic<int> gNextInstanceId{1};
}

Object::Object() : _instanceId(gNextInstanceId.fetch_add(1)) {}
Object::~Object() = default;

const Type* Object::StaticType() {
    static const Type* t = TypeBuilder<Object>::Build<void>("Engine.Object", "Engine", false);
    return t;
}

std::string Object::ToString() const { return _name + " (" + GetType()->FullName() + ")"; }

}  // namespace Engine
