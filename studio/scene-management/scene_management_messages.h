/*
 * Keeps log texts and object names as inline constants, one definition for the library and its
 * tests, so a reworded text changes in the expectations too. Texts with numbered placeholders need
 * formatting with arguments in that order; the others are used as they stand or joined to more
 * text.
 */
#pragma once
// Fixed texts of the scene management library (shared with its tests).
namespace Tarnwick::SceneManagement::Runtime::SceneManagementText {

// Type, object name, message: a handle named "Level one" logging "hello" gives "SceneHandle (Level
// one): hello".
inline constexpr const char* LogFormat = "{0} ({1}): {2}";
inline constexpr const char* LoggerName = "SceneManager";
inline constexpr const char* EngineObjectName = "scene_manager_engine";
inline constexpr const char* HandleNotFound = "Scene for handle {0} not found!";
inline constexpr const char* DuplicateNodes =
    "There is duplicate entries of SceneHandle's in nodes list, they will be ignored";
// A chain that loops back to a node other than its entry (a configuration error).
inline constexpr const char* ChainLoops =
    "World graph {0}: the chain comes back to {1}, which is not its entry; the chain ends there";
inline constexpr const char* NoSettings =
    "WorldGraphProjectSettings not loaded: the scene manager does not start";
inline constexpr const char* HandleOutsideBuild =
    "Scene handle {0} names the scene '{1}', which is not in the build list";

inline constexpr const char* GraphNotAssigned = "Graph not assigned!.";
// The space at the end here, and the one that starts LevelCannotLoad, separate these pieces from
// text joined to them; trimming either would run words together.
inline constexpr const char* EntryLevelFound = "Entry level found: ";
inline constexpr const char* LevelCannotLoad = " cannot be loaded, due to another loading operation";
inline constexpr const char* NextLevelNotFound = "Next level not found";
inline constexpr const char* PreviousLevelNotFound = "Previous level not found";
inline constexpr const char* NoCurrentManager =
    "No WorldGraphManager instance is active. Managers should be defined in project settings. Alos current "
    "manager may be null in between scenes loading/unloading operations";
inline constexpr const char* CompleteWithoutLevel =
    "No level is loaded or loading: the level cannot be completed";

}  // namespace Tarnwick::SceneManagement::Runtime::SceneManagementText
