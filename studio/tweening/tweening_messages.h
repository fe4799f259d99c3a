/*
 * Holds the library's log and exception texts as compile-time constants, some of them templates
 * whose numbered placeholders are filled by position.
 */
#pragma once
// Fixed texts of the tweening library, shared with its tests.
namespace Tarnwick::Tweening::Runtime::Messages {

inline constexpr const char* Tag = "TWEENING";
// Filled with Tag and then the message, giving for example "TWEENING: Tween already pushed."
inline constexpr const char* LogFormat = "{0}: {1}";

inline constexpr const char* EngineCapacityExceeded = "Tweening engine \"{0}\" exceeded its capacity!";
inline constexpr const char* SegmentsCapacityExceeded = "SegmentedEngine: segements capacity exceeded!";

// The tests spell out this text, TweenAlreadyPushed and DisposedTwice as literals, so a change of
// wording here has to be made there too.
inline constexpr const char* AddModuleAfterPush = "Cannot AddModule module if Tween already pushed.";
inline constexpr const char* TweenAlreadyPushed = "Tween already pushed.";
inline constexpr const char* DisposedTwice = "Tween.Dispose() called multiple times";

inline constexpr const char* SequenceWithoutTweens = "TweenSequence cannot start without tweens!";
inline constexpr const char* SequenceAlreadyPushed = "TweenSequence already pushed.";
inline constexpr const char* AppendAfterPush = "Cannot Append Tween if TweenSequence already pushed.";

inline constexpr const char* StrongReferenceDisposed = "Strong reference is already dispossed";
inline constexpr const char* NoTween = "Object reference not set to an instance of an object.";

inline constexpr const char* DynamicGetterNull = "Dynamic value getter can't be null";

inline constexpr const char* TimerDurationWhileRunning = "Can't set timer duration while it running";

// The arguments go in as field, type and blackboard field name; swapping them would still format,
// but name the wrong thing.
inline constexpr const char* MissingBlackboardField =
    "Field {0} in type {1} refrencing non-existing blackboard field \"{2}\"";

inline constexpr const char* DefaultModuleDescription =
    "DEFAULT DESCRIPTION (Modify it in attribute constructor)";

}  // namespace Tarnwick::Tweening::Runtime::Messages
