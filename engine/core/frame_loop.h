#pragma once
// One frame of the engine: runs the current player loop with the given real delta time, then,
// when a quit was requested during the frame, the quit sequence.
namespace Engine {

void Step(double dt);

// Runs frames of a fixed delta; stops early once the application has quit. Returns frames run.
int StepFrames(int frames, double dt);

}  // namespace Engine
