/*
 * Provides a fixture that sets up the engines before a test, advances the per-frame one by hand
 * and reads back logged errors.
 */
#pragma once
// Test support: the runtime engines created as at start-up, driven with explicit deltas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "studio/tweening/engine_base.h"
#include "studio/tweening/segmented_engine.h"
#include "studio/tweening/tween_engines.h"

namespace Tarnwick::Tweening::Runtime::Testing {

class EnginesTest : public ::testing::Test {
protected:
    // Captured messages are cleared last, so anything logged while the engines are created does
    // not show up in Errors.
    void SetUp() override {
        TweenEngines::InitRuntimeEngines();
        ::Engine::Debug::ClearCaptured();
    }

    static EngineBase& Slots(UpdateType type = UpdateType::PerFrame) {
        // Casting to a reference throws std::bad_cast for an engine of another class, instead of
        // yielding a null pointer.
        return dynamic_cast<EngineBase&>(TweenEngines::GetEngine(type));
    }
    static SegmentedEngine& Segmented() {
        return dynamic_cast<SegmentedEngine&>(TweenEngines::GetEngine(UpdateType::Segmented));
    }
    // One pass of the per-frame engine.
    static void Tick(float scaled, float unscaled) { Slots().UpdateTweens(scaled, unscaled); }
    // Uses one delta for scaled and unscaled time, as at a time scale of 1.
    static void Tick(float dt) { Tick(dt, dt); }

    static std::vector<std::string> Errors() {
        return ::Engine::Debug::CapturedMessages(::Engine::LogType::Error);
    }
};

}  // namespace Tarnwick::Tweening::Runtime::Testing
