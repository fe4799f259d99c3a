#pragma once
// Fixed texts of the service registry, shared with its tests. {0} is the type's full name.
namespace Tarnwick::Core::Runtime::ServiceLocatorPattern::Messages {

inline constexpr const char* AlreadyRegistered = "Service of type {0} is already registered";
inline constexpr const char* NotRegistered = "Service of type {0} is not registered";
inline constexpr const char* NotAssignable = "The given service is not assignable from the given type {0}";
inline constexpr const char* ValueCannotBeNull = "Value cannot be null.";

inline constexpr const char* ServiceParam = "service";
inline constexpr const char* TypeParam = "type";

}  // namespace Tarnwick::Core::Runtime::ServiceLocatorPattern::Messages
