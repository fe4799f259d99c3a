#pragma once
// Texts of the audio data types, shared with the tests.
namespace Engine::AudioText {

inline constexpr const char* PlayOnInactiveSource = "Can not play a disabled audio source";
inline constexpr const char* InvalidClipLength = "Clip length must be a finite number not below zero.";

}  // namespace Engine::AudioText
