#pragma once
// AnalysisProvider: the "Analysis" tab (priority 300). It samples the frame rate every
// _fpsFrequency seconds of game time (frames over real seconds) into FpsStatistics, from the page's
// creation on and also while the panel is closed; counting restarts two frames after any scene load
// or unload (once per frame) and on "Clear FPS". A dropdown puts a frame-rate widget on the panel's
// widget layer. While the panel is open two routines refresh the memory and managed-heap labels.
#include <memory>
#include <string>

#include "engine/assets/text_asset.h"
#include "engine/core/base/event.h"
#include "engine/core/routine.h"
#include "studio/debug/content_provider.h"
#include "studio/debug/fps_statistics.h"
#include "studio/debug/widget_element.h"

namespace Tarnwick::Core::Runtime::Debugging {

class AnalysisProvider : public ContentProvider {
    ENGINE_TYPE(AnalysisProvider, ContentProvider, "Tarnwick.Core.Runtime.Debugging.AnalysisProvider",
                "Tarnwick.Core.Runtime.Debugging")

public:
    ~AnalysisProvider() override;

    int GetTabPriority() const override { return 300; }
    std::string GetTabName() const override { return "Analysis"; }
    void PopulateContent() override;

    // 0 none, 1 minimalistic, 2 extended; others raise an invalid-switch error.
    void ChangeFpsWidget(int index);
    void ClearFps();
    void GcCollect();
    void Clean();

    FpsStatistics& statistics() { return _fps; }
    WidgetElement* fpsWidget() const { return _fpsWidget.get(); }
    Label* fpsLabel() const { return _fpsLabels[0].get(); }
    Label* minLabel() const { return _fpsLabels[1].get(); }
    Label* maxLabel() const { return _fpsLabels[2].get(); }
    Label* avgLabel() const { return _fpsLabels[3].get(); }
    Label* usingMemoryLabel() const { return _usingMemory.get(); }
    Label* totalMemoryLabel() const { return _totalMemory.get(); }
    Label* usingMonoMemoryLabel() const { return _usingMonoMemory.get(); }
    Label* totalMonoMemoryLabel() const { return _totalMonoMemory.get(); }
    bool IsSupportedMonoMemory() const { return _isSupportedMonoMemeory; }

    float& fpsFrequency() { return _fpsFrequency; }
    float& memoryFrequency() { return _memoryFrequency; }
    float& monoMemoryFrequency() { return _monoMemoryFrequency; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void StartCounting();
    void StopCounting();
    void OnSceneChanged();
    void UpdateFpsCountingLabels();
    void FollowPanel(bool open);
    void RefreshMemory();
    void RefreshMonoMemory();
    void RestartMemory();
    void RestartMonoMemory();
    bool PanelOpen() const;
    ::Engine::Routine Counting();
    ::Engine::Routine RestartCountingLater();
    ::Engine::Routine MemoryRoutine();
    ::Engine::Routine MonoMemoryRoutine();
    ::Engine::Routine CleanRoutine();

    ::Engine::Ref<::Engine::TextAsset> _widgetsStyle;
    float _fpsFrequency = 0.5f;
    int _cacheFpsCount = 30;
    float _memoryFrequency = 1.0f;
    float _monoMemoryFrequency = 1.0f;

    FpsStatistics _fps;
    bool _populated = false;
    int _lastFrameCount = 0;
    float _lastTime = 0.0f;
    int _reloadingFrame = -1;
    bool _isSupportedMonoMemeory = false;
    std::shared_ptr<Label> _fpsLabels[4];
    std::shared_ptr<Label> _totalMemory, _usingMemory, _totalMonoMemory, _usingMonoMemory;
    std::int64_t _totalMemoryValue = 0, _usingMemoryValue = 0, _totalMonoMemoryValue = 0,
                 _usingMonoMemoryValue = 0;
    std::shared_ptr<WidgetElement> _fpsWidget;
    ::Engine::Event<> _onUpdateFpsCountingLabels;
    ::Engine::RoutineHandle _counting, _restartCounting, _memory, _monoMemory, _clean;
    ::Engine::Subscription _sceneLoaded, _sceneUnloaded;
    WeakSubscription<bool> _panelFollow;
};

}  // namespace Tarnwick::Core::Runtime::Debugging
