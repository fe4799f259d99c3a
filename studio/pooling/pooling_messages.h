/*
 * Holds the message texts as constants, so that the code that throws or logs them and the tests
 * compare the same string. Numbered placeholders are filled by position through Format, so a
 * reworded text must keep the meaning of each number.
 */
#pragma once
// Texts of the pools and pool assets, shared with the tests.
namespace Tarnwick::Pooling::Runtime::PoolingText {

inline constexpr const char* MaxSizeNotPositive = "The maximum pool size must be greater than 0.";
inline constexpr const char* ElementTypeMismatch =
    "The element {0} is not a {1} and cannot be released into this pool.";
inline constexpr const char* ElementNull = "A released element must exist.";
inline constexpr const char* CreateFailed = "The pool could not create a new element.";
inline constexpr const char* AlreadyReleased =
    "Trying to release an object that has already been released to the pool.";
inline constexpr const char* SourceMissing =
    "A pool without a parent needs a source object to name its holder.";
inline constexpr const char* ActiveNotReleased = "Active elements in {0} were not released!";
// Has no placeholder and is thrown as it stands, without Format.
inline constexpr const char* PrefabNull = "Pool element prefab is null!";
inline constexpr const char* TargetTypeNotFound = "Pool target type not found. Serialized type data: {0}";
inline constexpr const char* InvalidRequestedType = "Invalid requested type {0}. Pool target type is {1}.";
inline constexpr const char* ElementNotRequestedType =
    "The pooled element {0} is not a {1}; it went back to its pool.";
// {0} is the zero-based position in the settings list, so the first container is reported as index
// 0.
inline constexpr const char* ContainerNull =
    "PoolObjectsContainer at index {0} is null! Check your project settings.";
// {0} is the index and {1} the container's name: entry 2 of "Effects" gives "Pool object at index
// 2 of Effects is null!".
inline constexpr const char* PoolObjectNull = "Pool object at index {0} of {1} is null!";
// {0} is the name of the pool asset whose Get or Release ran before its Init.
inline constexpr const char* NotInitialized =
    "Pool {0} has not been initialized: list it in the pooling project settings.";
inline constexpr const char* NoSettings = "PoolingProjectSettings has not been loaded: no pool is built.";

}  // namespace Tarnwick::Pooling::Runtime::PoolingText
