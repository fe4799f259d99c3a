#pragma once
// FpsStatistics: the frame-rate figures of the analysis tab. Each sample is frames over real seconds,
// rounded half to even. The first sample after a start or Clear only sets the current value; later
// ones also enter the minimum, the maximum and a moving average over the last _cacheFpsCount samples
// (a running sum keeps each sample constant time).
#include <cstdint>
#include <list>
#include <string>

#include "engine/core/enum_type.h"
#include "studio/mvvm/local_property.h"

namespace Tarnwick::Core::Runtime::Debugging {

enum class FpsWidgetType : std::int32_t { Disable = 0, Minimalistic = 1, Extended = 2 };
ENGINE_ENUM(FpsWidgetType, "Tarnwick.Core.Runtime.Debugging.FpsWidgetType", "Tarnwick.Core.Runtime.Debugging",
            Disable, Minimalistic, Extended)

class FpsStatistics {
public:
    static constexpr int StartCurrent = -1;
    static constexpr int StartMin = 2147483647;

    explicit FpsStatistics(int cacheFpsCount = 30);
    // The average's length, set before the first sample.
    void set_cacheFpsCount(int value) { _cacheFpsCount = value < 1 ? 1 : value; }

    // frames / seconds in single precision, rounded half to even; 0 when no real time has passed.
    static int SampleFps(int frames, float seconds);
    // The current value as a widget shows it: "---" below 0, else decimal.
    static std::string WidgetText(int currentFps, int value);

    // The next sample starts uncounted (after a start, a scene change or Clear).
    void Restart() { _countNext = false; }
    // Adds one sample; returns true when it entered the statistics.
    bool AddSample(int fps);
    // Back to the start values; the next sample is uncounted.
    void Clear();

    bool HasCountedSamples() const { return !_cachedFPS.empty(); }
    // "FPS: 60", or "FPS: ---" while no sample has entered the average.
    std::string LabelText(const std::string& title, int value) const;

    ::Tarnwick::MVVM::Runtime::LocalProperty<int>& currentFPS() { return _currentFPS; }
    ::Tarnwick::MVVM::Runtime::LocalProperty<int>& minFPS() { return _minFPS; }
    ::Tarnwick::MVVM::Runtime::LocalProperty<int>& maxFPS() { return _maxFPS; }
    ::Tarnwick::MVVM::Runtime::LocalProperty<int>& averageFPS() { return _averageFPS; }
    const std::list<int>& cachedFPS() const { return _cachedFPS; }

private:
    int _cacheFpsCount;
    bool _countNext = false;
    ::Tarnwick::MVVM::Runtime::LocalProperty<int> _currentFPS{StartCurrent};
    ::Tarnwick::MVVM::Runtime::LocalProperty<int> _minFPS{StartMin};
    ::Tarnwick::MVVM::Runtime::LocalProperty<int> _maxFPS{0};
    ::Tarnwick::MVVM::Runtime::LocalProperty<int> _averageFPS{0};
    std::list<int> _cachedFPS;
    std::int64_t _averageFpsSum = 0;
};

// Byte counts in whole mebibytes, fraction cut off.
inline std::int64_t WholeMebibytes(std::int64_t bytes) {
    return (bytes >> 10) / 1024;
}

}  // namespace Tarnwick::Core::Runtime::Debugging
