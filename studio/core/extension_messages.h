/*
 * Message constants kept in one place, so that the code that reports an error and the test that
 * expects it use the same text. They are inline, so every file that includes them shares one
 * definition. One text has numbered slots to fill in; the others are complete.
 */
#pragma once
// Texts of the extension classes, shared with the tests.
namespace Tarnwick::Core::Runtime::ExtensionText {

// The slots are positional: b, discriminant, minSpeed and speed must be supplied in that order.
inline constexpr const char* UnableToReachTarget =
    "Unable to reach the target. b = {0}, discriminant = {1}, minSpeed = {2}, speed = {3}";
inline constexpr const char* LocalTargetOnWorldJoint =
    "SetTargetRotationLocal should not be used with joints that are configured in world space. For world "
    "space "
    "joints, use SetTargetRotation.";
// Mirror of the text above; each names the other's function, so a rename touches both.
inline constexpr const char* WorldTargetOnLocalJoint =
    "SetTargetRotation must be used with joints that are configured in world space. For local space joints, "
    "use "
    "SetTargetRotationLocal.";
inline constexpr const char* TypeMustBeInterface = "The type must be an interface.";
// Shift distances outside 0..length.
inline constexpr const char* ShiftOutOfRange = "Shift distance must lie between 0 and the length.";

}  // namespace Tarnwick::Core::Runtime::ExtensionText
