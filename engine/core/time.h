#pragma once
// Time: virtual clocks advanced by the frame loop. Scaled time follows the time scale captured at
// frame begin; inside fixed steps the delta and time read the fixed-step values.
#include <cstdint>

namespace Engine {

class Time {
public:
    // min(unscaled dt, maximumDeltaTime) x timeScale; fixedDeltaTime inside fixed steps.
    static float deltaTime();
    static double deltaTimeAsDouble();
    static float unscaledDeltaTime();
    // Sum of deltaTime; fixedTime inside fixed steps.
    static float time();
    static double timeAsDouble();
    // Real seconds since start, background time included.
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();

    static float fixedDeltaTime();
    // Must be > 0; other values are refused with an error log.
    static void set_fixedDeltaTime(float value);
    // fixedDeltaTime / timeScale for a time scale > 0, else fixedDeltaTime.
    static float fixedUnscaledDeltaTime();
    static float fixedTime();
    static double fixedTimeAsDouble();

    static float timeScale();
    // >= 0 (negative or NaN values are refused with an error log); applies from the next frame.
    static void set_timeScale(float value);

    static int frameCount();
    static float timeSinceLevelLoad();
    static bool inFixedTimeStep();

    static float maximumDeltaTime();
    static void set_maximumDeltaTime(float value);
    static float maximumParticleDeltaTime();
    static void set_maximumParticleDeltaTime(float value);
    // Fixed steps run per frame at most; the accumulated excess is dropped.
    static int maximumFixedStepsPerFrame();
    static void set_maximumFixedStepsPerFrame(int value);

    // Scene manager hook: a Single scene load restarts timeSinceLevelLoad.
    static void ResetTimeSinceLevelLoad();
};

// Driver side of the clocks (the frame loop and the application call these).
struct TimeDriver {
    // Frame begin: frameCount + 1, clocks advanced by dt, the pending time scale taken.
    static void BeginFrame(double unscaledDt);
    // Fixed steps due this frame (<= maximumFixedStepsPerFrame); consumes the accumulator.
    static int TakeFixedSteps();
    // Bracket one fixed step: fixedTime advances, deltaTime/time read the fixed values.
    static void BeginFixedStep();
    static void EndFixedStep();
    // Real clocks only (time spent in the background, no frame runs).
    static void AdvanceRealTime(double seconds);
    // Seconds of scaled time not yet used by fixed steps.
    static double FixedAccumulator();
};

}  // namespace Engine
