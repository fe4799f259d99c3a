/*
 * Keeps one shared set of clocks that the frame loop advances through TimeDriver and other code
 * reads through Time. BeginFrame moves the real and the scaled clocks and adds the scaled delta to
 * an accumulator, which TakeFixedSteps then turns into a number of steps. Each step is bracketed
 * by BeginFixedStep and EndFixedStep, and between them deltaTime and time return the fixed values.
 * Sums are kept in double and narrowed to float only on reading, so small deltas are not lost in a
 * long run.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/base/tagged_static.h"
#include "engine/core/debug.h"
#include "engine/core/math/mathf.h"
#include "engine/core/text/clock.h"
#include "engine/core/text/timespan.h"

namespace Engine {
namespace {

// Lets a frame that misses a step only by rounding still get it: 0.0199999999995 counts as 0.02.
constexpr double kFixedTolerance = 1e-9;

struct Clocks {
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;
    double accumulator = 0;
    double timeScale = 1;       // as set
    double frameTimeScale = 1;  // taken at frame begin
    double levelLoadTime = 0;
    double maximumDeltaTime = 1.0 / 3.0;
    double maximumParticleDeltaTime = 0.03;
    int maximumFixedSteps = 8;
    int frameCount = 0;
    bool inFixedStep = false;
    std::int64_t wallTicks = 0;  // real time already handed to the wall clock
};

struct ClocksTag;
// The installed source reads Time::deltaTime when it is called, so Mathf functions see the fixed
// delta inside a fixed step.
Clocks& C() {
    return TaggedStatic<Clocks, ClocksTag>(
        [] { return new Clocks(); }, &TaggedStaticDetail::ResetToFirstState<Clocks>,
        [](Clocks&) {
            // Math functions without an explicit step read the frame's delta time.
            Mathf::SetDeltaTimeSource([] { return static_cast<float>(Time::deltaTime()); });
        });
}

// The wall clock follows the real clock, in whole ticks without drift.
void SyncWallClock(Clocks& c) {
    // Rounds the running total, not each frame's share, so rounding errors do not add up over many
    // frames.
    auto target =
        static_cast<std::int64_t>(std::llround(c.realtime * static_cast<double>(TimeSpan::TicksPerSecond)));
    if (target > c.wallTicks) {
        WallClock::Advance(TimeSpan::FromTicks(target - c.wallTicks));
        c.wallTicks = target;
    }
}

}  // namespace

float Time::deltaTime() {
    return static_cast<float>(deltaTimeAsDouble());
}
double Time::deltaTimeAsDouble() {
    return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime;
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(C().unscaledDeltaTime);
}
float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    return C().inFixedStep ? C().fixedTime : C().time;
}
float Time::unscaledTime() {
    return static_cast<float>(C().unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return C().unscaledTime;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(C().realtime);
}
double Time::realtimeSinceStartupAsDouble() {
    return C().realtime;
}

float Time::fixedDeltaTime() {
    return static_cast<float>(C().fixedDeltaTime);
}
void Time::set_fixedDeltaTime(float value) {
    // The negated comparison also refuses NaN, for which value > 0 is false.
    if (!(value > 0) || !std::isfinite(value)) {
        Debug::LogError("Time.fixedDeltaTime must be positive, got " + std::to_string(value));
        return;
    }
    C().fixedDeltaTime = value;
}
float Time::fixedUnscaledDeltaTime() {
    auto& c = C();
    // Uses the scale captured for this frame: 0.02 at scale 0.5 gives 0.04. A scale of 0 would
    // divide by zero, so the plain step is returned.
    return static_cast<float>(c.frameTimeScale > 0 ? c.fixedDeltaTime / c.frameTimeScale : c.fixedDeltaTime);
}
float Time::fixedTime() {
    return static_cast<float>(C().fixedTime);
}
double Time::fixedTimeAsDouble() {
    return C().fixedTime;
}

float Time::timeScale() {
    return static_cast<float>(C().timeScale);
}
void Time::set_timeScale(float value) {
    if (!(value >= 0) || !std::isfinite(value)) {
        Debug::LogError("Time.timeScale must be a finite value >= 0, got " + std::to_string(value));
        return;
    }
    // The running frame works with frameTimeScale, which picks this value up in the next
    // BeginFrame.
    C().timeScale = value;
}

int Time::frameCount() {
    return C().frameCount;
}
float Time::timeSinceLevelLoad() {
    return static_cast<float>(timeAsDouble() - C().levelLoadTime);
}
bool Time::inFixedTimeStep() {
    return C().inFixedStep;
}

float Time::maximumDeltaTime() {
    return static_cast<float>(C().maximumDeltaTime);
}
void Time::set_maximumDeltaTime(float value) {
    // A bad value is ignored here without a log.
    if (value > 0 && std::isfinite(value)) C().maximumDeltaTime = value;
}
float Time::maximumParticleDeltaTime() {
    return static_cast<float>(C().maximumParticleDeltaTime);
}
void Time::set_maximumParticleDeltaTime(float value) {
    if (value > 0 && std::isfinite(value)) C().maximumParticleDeltaTime = value;
}
int Time::maximumFixedStepsPerFrame() {
    return C().maximumFixedSteps;
}
void Time::set_maximumFixedStepsPerFrame(int value) {
    // Zero or a negative value becomes 1, so a due step can always run.
    C().maximumFixedSteps = std::max(1, value);
}

void Time::ResetTimeSinceLevelLoad() {
    C().levelLoadTime = C().time;
}

void TimeDriver::BeginFrame(double unscaledDt) {
    auto& c = C();
    // A negative, NaN or infinite delta counts as 0: the frame is still counted, but no clock
    // moves.
    if (!(unscaledDt >= 0) || !std::isfinite(unscaledDt)) unscaledDt = 0;
    c.frameCount += 1;
    c.frameTimeScale = c.timeScale;
    c.unscaledDeltaTime = unscaledDt;
    c.unscaledTime += unscaledDt;
    c.realtime += unscaledDt;
    // The cap comes before the scale, so 1.0 at scale 0.5 gives 1/3 x 0.5. The real clocks above
    // take the uncapped delta.
    c.deltaTime = std::min(unscaledDt, c.maximumDeltaTime) * c.frameTimeScale;
    c.time += c.deltaTime;
    c.accumulator += c.deltaTime;
    SyncWallClock(c);
}

int TimeDriver::TakeFixedSteps() {
    auto& c = C();
    int steps = 0;
    // With a step of 0.02, an accumulator of 0.05 gives two steps and keeps 0.01; another 0.05
    // makes 0.06 and gives three.
    while (c.accumulator >= c.fixedDeltaTime - kFixedTolerance && steps < c.maximumFixedSteps) {
        c.accumulator -= c.fixedDeltaTime;
        ++steps;
    }
    // Reached when the step cap stopped the loop. From 0.3333, eight steps leave 0.1733; fmod
    // drops the whole steps and keeps 0.0133, so the phase within a step survives.
    if (c.accumulator >= c.fixedDeltaTime - kFixedTolerance)
        c.accumulator = std::fmod(c.accumulator, c.fixedDeltaTime);
    if (c.accumulator < 0) c.accumulator = 0;  // the tolerance may overshoot by a hair
    return steps;
}

void TimeDriver::BeginFixedStep() {
    auto& c = C();
    // Advances before the step's callbacks run, so the first step reads 0.02 rather than 0.
    c.fixedTime += c.fixedDeltaTime;
    c.inFixedStep = true;
}

void TimeDriver::EndFixedStep() {
    C().inFixedStep = false;
}

void TimeDriver::AdvanceRealTime(double seconds) {
    // The accumulator is left alone, so a long stay in the background is not followed by a burst
    // of fixed steps.
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    C().unscaledTime += seconds;
    C().realtime += seconds;
    SyncWallClock(C());
}

double TimeDriver::FixedAccumulator() {
    return C().accumulator;
}

}  // namespace Engine
