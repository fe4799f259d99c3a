/*
 * Measures how long the application stays paused and derives a clock that leaves that time out.
 * One State, shared through Statics, holds the start of the open pause and the sum of the closed
 * ones. OnBackground opens a pause, OnForeground closes it and adds its length to the sum.
 */
#include "publisher-sdk/core/app_state.h"

#include "engine/core/base/event.h"
#include "engine/core/base/statics.h"
#include "engine/core/time.h"
#include "publisher-sdk/core/app_events_dispatcher.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Core {

namespace {
struct State {
    std::optional<double> lastBackground;
    double totalBackground = 0;
    // The dispatcher's events live on its component; the subscriptions are dropped with it.
    std::weak_ptr<bool> listening;
};
State& S() {
    return ::Engine::Statics::Instance<State>();
}
}  // namespace

void AppState::Initialize() {
    // A live token means a pause handler is still subscribed, so a repeated call adds no second
    // one. Once that handler is gone, a new call subscribes again.
    if (!S().listening.expired()) return;
    auto dispatcher = Quenlo::ServiceLocator()->Resolve<IAppEventsDispatcher>();
    if (!dispatcher) return;
    auto token = std::make_shared<bool>(true);
    S().listening = token;
    auto pause = dispatcher->OnPause().Add([token](bool paused) {
        if (paused)
            OnBackground();
        else
            OnForeground();
    });
    // The handler holds the token; once removed, listening expires.
    IAppEventsDispatcher* raw = dispatcher.get();
    // The raw pointer keeps the dispatcher's own event from owning the dispatcher, which would be
    // a reference cycle.
    dispatcher->OnDispatcherDestroy().Add([raw, pause]() { raw->OnPause().Remove(pause); });
}

void AppState::OnBackground() {
    // A second pause keeps the first start: paused at 10 and 12, resumed at 15, adds 5 seconds.
    if (!S().lastBackground) S().lastBackground = ::Engine::Time::realtimeSinceStartupAsDouble();
}

void AppState::OnForeground() {
    if (!S().lastBackground) return;
    S().totalBackground += ::Engine::Time::realtimeSinceStartupAsDouble() - *S().lastBackground;
    S().lastBackground.reset();
}

std::optional<double> AppState::LastBackgroundTime() {
    return S().lastBackground;
}
float AppState::TotalBackgroundTime() {
    return static_cast<float>(S().totalBackground);
}
float AppState::RealtimeSinceStartupWithoutBackground() {
    // Subtracts closed pauses only, in double, and narrows the result last.
    return static_cast<float>(::Engine::Time::realtimeSinceStartupAsDouble() - S().totalBackground);
}

}  // namespace QuenloSDK::Module::Core
