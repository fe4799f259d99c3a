#pragma once
// Registration of the audio layer's types (clips, sources, mixers and their groups), so that content
// can name them from the start. Call once before loading.
namespace Engine {

void RegisterAudioTypes();

}  // namespace Engine
