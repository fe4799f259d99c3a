#pragma once
// Texts of the render data types, shared with the tests.
namespace Engine::RenderText {

inline constexpr const char* NegativeTextureSize = "Texture size must not be negative.";
inline constexpr const char* NullValue = "Value cannot be null.";

}  // namespace Engine::RenderText
