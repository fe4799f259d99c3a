#include "studio/core/service_locator.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/text/format.h"
#include "studio/core/service_locator_messages.h"

namespace Tarnwick::Core::Runtime::ServiceLocatorPattern {

using ::Engine::Boxed;
using ::Engine::Type;

namespace {
void RequireType(const Type* type) {
    if (!type) throw ::Engine::ArgumentNullException(Messages::ValueCannotBeNull, Messages::TypeParam);
}
}  // namespace

void ServiceLocator::Describe(::Engine::TypeBuilder<ServiceLocator>& t) {
    t.Implements<IServiceLocator>();
}

void ServiceLocator::Register(const Type* type, const Boxed& service) {
    if (service.IsNull())
        throw ::Engine::ArgumentNullException(Messages::ValueCannotBeNull, Messages::ServiceParam);
    RequireType(type);
    if (!type->IsAssignableFrom(service.GetType()))
        throw ::Engine::ArgumentException(::Engine::Format(Messages::NotAssignable, type->FullName()));
    {
        std::lock_guard lock(_mutex);
        if (!services.emplace(type, service).second)
            throw ::Engine::ArgumentException(
                ::Engine::Format(Messages::AlreadyRegistered, type->FullName()));
    }
    OnRegistered(type, service);
}

Boxed ServiceLocator::Get(const Type* type) const {
    RequireType(type);
    std::lock_guard lock(_mutex);
    auto it = services.find(type);
    if (it == services.end())
        throw ::Engine::KeyNotFoundException(::Engine::Format(Messages::NotRegistered, type->FullName()));
    return it->second;
}

bool ServiceLocator::TryGet(const Type* type, Boxed& service) const {
    service = Boxed();
    if (!type) return false;
    std::lock_guard lock(_mutex);
    auto it = services.find(type);
    if (it == services.end()) return false;
    service = it->second;
    return true;
}

bool ServiceLocator::IsRegistered(const Type* type) const {
    RequireType(type);
    std::lock_guard lock(_mutex);
    return services.count(type) != 0;
}

std::vector<Boxed> ServiceLocator::GetEnumerator() const {
    std::lock_guard lock(_mutex);
    std::vector<Boxed> out;
    out.reserve(services.size());
    for (const auto& [key, service] : services) out.push_back(service);
    return out;
}

void ServiceLocator::OnRegistered(const Type*, const Boxed&) {}

Boxed ServiceLocator::Remove(const Type* type) {
    std::lock_guard lock(_mutex);
    auto node = services.extract(type);
    return node ? std::move(node.mapped()) : Boxed();
}

}  // namespace Tarnwick::Core::Runtime::ServiceLocatorPattern
