/*
 * Passes the field to the application in Awake; changing the field later does not alter the rate
 * by itself.
 */
#include "studio/components/framerate_adjuster.h"

#include "engine/core/application.h"

namespace Tarnwick::Components::Runtime {

void FramerateAdjuster::Describe(::Engine::TypeBuilder<FramerateAdjuster>& t) {
    t.Field("targetFramerate", &FramerateAdjuster::targetFramerate).Public();
}

void FramerateAdjuster::Awake() {
    ::Engine::Application::set_targetFrameRate(targetFramerate);
}

}  // namespace Tarnwick::Components::Runtime
