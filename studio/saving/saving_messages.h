#pragma once
// Fixed texts of the save system: log tag and format, summaries, errors.
namespace Tarnwick::Saving::Runtime::SavingText {

inline constexpr const char* Tag = "SaveSystem";
inline constexpr const char* LogFormat = "{0}: {1}";

inline constexpr const char* LoadedHeader = "Next Saves is loaded: ";
inline constexpr const char* SavedHeader = "Next Saves is saved: ";
inline constexpr const char* WithDefaultValue = " WITH DEFAULT VALUE";
inline constexpr const char* Loaded = " Loaded";
inline constexpr const char* Saved = " Saved";
inline constexpr const char* DeletedHeader = "Next save files was deleted:";
inline constexpr const char* DuplicateId = "The saveID {0} of {1} are already exists, it must be unique!";
inline constexpr const char* ExplicitSave =
    "Save with key {0} is saved explicitly, and not contained in SaveSystem Saves list";

inline constexpr const char* SavePathNotFound = "Save path not found";
inline constexpr const char* InvalidSerializationType = "Invalid serialization type";
inline constexpr const char* WrongMemberType = "Wrong member type";
inline constexpr const char* NotRegistered = "Save {0} is not registered with a save system";
inline constexpr const char* NoPublicField = "Field {0} is not a public field of {1}";
inline constexpr const char* NullSave = "Save at index {0} is null";
inline constexpr const char* NullSubSave = "Sub-save at index {0} of {1} is null";
// Slot names and keys become file and folder names under the save root.
inline constexpr const char* UnsafeName = "Save name \"{0}\" is not a plain file or folder name";
inline constexpr const char* OutsideRoot = "Save path {0} lies outside the save root";

}  // namespace Tarnwick::Saving::Runtime::SavingText
