/*
 * Advances the engine by whole frames and holds a requested quit until the frame's loop has
 * returned.
 */
#include "engine/core/frame_loop.h"

#include "engine/core/application.h"
#include "engine/core/player_loop.h"

namespace Engine {

void Step(double dt) {
    if (Application::hasQuit()) return;
    PlayerLoop::RunFrame(dt);
    if (Application::isQuitRequested()) Application::RunQuitSequence();
}

int StepFrames(int frames, double dt) {
    int run = 0;
    // The frame that quits is counted: quitting in the third of ten returns 3.
    for (; run < frames && !Application::hasQuit(); ++run) Step(dt);
    return run;
}

}  // namespace Engine
