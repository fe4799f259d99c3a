#pragma once
// Fixed texts of the data-binding library: failures and logged errors.
namespace Tarnwick::MVVM::Runtime::Messages {

inline constexpr const char* HashCollision = "Multiple members with HASH {0} (GUID: {1} )in model {2}";
inline constexpr const char* DuplicateGuid =
    "Duplicate guid for member {0} with guid {1}. Its state won't be serialized";
inline constexpr const char* AbsentReference = "Member refernece can't be null";
inline constexpr const char* EmptyReference = "Member reference can't be null";
inline constexpr const char* MemberNotPresented = "Member with guid {0} not presented in {1}";
inline constexpr const char* InvalidReference = "Invalid data model member reference exception";
inline constexpr const char* InvalidTypeReference =
    "DataModelFieldValidator: invalid type reference, actual type was {0}, and target type is {1}";
inline constexpr const char* CantRestoreReference =
    "<b>{0}</b>: Can't restore reference to member with guid hash {1} ({2})";
inline constexpr const char* MissingMember = "Member on index {0} is missing in model {1}";
inline constexpr const char* NotSupportedForModelConstraint =
    " is not supported for ModelConstraintAttribute";
// Events and tags have no state.
inline constexpr const char* NoState = "Specified method is not supported.";
// Whole-value assignment of a collection member without a sequence.
inline constexpr const char* NoSequence = "Value cannot be null.";
// The JSON form of a saved state.
inline constexpr const char* BadStateJson =
    "The saved state must be an array of objects with \"guid\" and \"data\"";

}  // namespace Tarnwick::MVVM::Runtime::Messages
