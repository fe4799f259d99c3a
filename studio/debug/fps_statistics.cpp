/*
 * Turns frame counts into rate figures that listeners can observe. SampleFps yields a whole number
 * and AddSample feeds it to the properties one after another, so a listener on the current rate
 * runs before the minimum, maximum and average have been updated.
 */
#include "studio/debug/fps_statistics.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::Core::Runtime::Debugging {

FpsStatistics::FpsStatistics(int cacheFpsCount) : _cacheFpsCount(std::max(1, cacheFpsCount)) {}

int FpsStatistics::SampleFps(int frames, float seconds) {
    // The negated test also catches NaN, which a plain "seconds <= 0" would let through.
    if (!(seconds > 0.0f)) return 0;
    const float fps = static_cast<float>(frames) / seconds;
    // A very small positive time can overflow the division to infinity.
    if (!std::isfinite(fps)) return 0;
    const float rounded = std::nearbyint(fps);  // default rounding mode: half to even
    // As a float this limit is 2147483648, so everything that passes fits an int; converting a
    // larger value would be undefined.
    if (rounded >= 2147483647.0f) return 2147483647;
    if (rounded <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(rounded);
}

std::string FpsStatistics::WidgetText(int currentFps, int value) {
    return currentFps < 0 ? "---" : std::to_string(value);
}

bool FpsStatistics::AddSample(int fps) {
    _currentFPS.set_Value(fps);
    if (!_countNext) {
        _countNext = true;
        return false;
    }
    _minFPS.set_Value(std::min(_minFPS.Value(), fps));
    _maxFPS.set_Value(std::max(_maxFPS.Value(), fps));
    if (static_cast<int>(_cachedFPS.size()) >= _cacheFpsCount) {
        // With a length of 3, samples 10, 20, 30 sum to 60; adding 40 gives 60 - 10 + 40 = 90,
        // average 30.
        _averageFpsSum -= _cachedFPS.front();
        _cachedFPS.pop_front();
    }
    _cachedFPS.push_back(fps);
    _averageFpsSum += fps;
    _averageFPS.set_Value(static_cast<int>(_averageFpsSum / static_cast<std::int64_t>(_cachedFPS.size())));
    return true;
}

void FpsStatistics::Clear() {
    _currentFPS.set_Value(StartCurrent);
    // The largest int, so the first counted sample becomes the minimum.
    _minFPS.set_Value(StartMin);
    _maxFPS.set_Value(0);
    _cachedFPS.clear();
    _averageFpsSum = 0;
    _averageFPS.set_Value(0);
    _countNext = false;
}

std::string FpsStatistics::LabelText(const std::string& title, int value) const {
    return title + ": " + (HasCountedSamples() ? std::to_string(value) : std::string("---"));
}

}  // namespace Tarnwick::Core::Runtime::Debugging
