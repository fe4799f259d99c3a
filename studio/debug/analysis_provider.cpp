/*
 * Builds a debug page with frame-rate and memory sections and keeps it current through coroutines.
 * PopulateContent creates the labels, then in play mode starts the sampling loop and ties the
 * memory loops to the panel's open state. Samples go into one statistics object, whose properties
 * feed both the page labels and the optional widget. The routine handles are members so that a
 * button, a scene change or the closing panel can stop a loop that is already running.
 */
#include "studio/debug/analysis_provider.h"

#include "engine/assets/resources.h"
#include "engine/core/application.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/enum_type.h"
#include "engine/core/profiler.h"
#include "engine/core/text/format.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/scenes/scene_manager.h"
#include "engine/ui/ui_layout_document.h"
#include "studio/debug/debug_panel.h"
#include "studio/debug/fps_widgets.h"

namespace Tarnwick::Core::Runtime::Debugging {

namespace {
constexpr std::int64_t kMebibyte = 1048576;

// Joins the title and the size in whole mebibytes: 200 << 20 bytes with "Using" gives "Using:
// 200MB".
std::string Megabytes(const char* title, std::int64_t bytes) {
    return std::string(title) + ": " + std::to_string(WholeMebibytes(bytes)) + "MB";
}
}  // namespace

void AnalysisProvider::Describe(::Engine::TypeBuilder<AnalysisProvider>& t) {
    // Only these five settings are serialized; the labels, counters and handles are runtime state.
    t.Field("_widgetsStyle", &AnalysisProvider::_widgetsStyle).SerializeField();
    t.Field("_fpsFrequency", &AnalysisProvider::_fpsFrequency).SerializeField();
    t.Field("_cacheFpsCount", &AnalysisProvider::_cacheFpsCount).SerializeField();
    t.Field("_memoryFrequency", &AnalysisProvider::_memoryFrequency).SerializeField();
    t.Field("_monoMemoryFrequency", &AnalysisProvider::_monoMemoryFrequency).SerializeField();
}

AnalysisProvider::~AnalysisProvider() {
    // The widget lives in the panel's tree and listens to this component's properties.
    if (_fpsWidget) _fpsWidget->RemoveFromHierarchy();
}

void AnalysisProvider::OnEnable() {
    auto& loaded = ::Engine::SceneManager::sceneLoaded();
    // Both lambdas capture this, so the subscriptions are kept in members that OnDisable resets.
    _sceneLoaded = ::Engine::Subscription(
        loaded, loaded.Add([this](::Engine::Scene, ::Engine::LoadSceneMode) { OnSceneChanged(); }));
    auto& unloaded = ::Engine::SceneManager::sceneUnloaded();
    _sceneUnloaded =
        ::Engine::Subscription(unloaded, unloaded.Add([this](::Engine::Scene) { OnSceneChanged(); }));
}

void AnalysisProvider::OnDisable() {
    _sceneLoaded = {};
    _sceneUnloaded = {};
}

bool AnalysisProvider::PanelOpen() const {
    // A missing panel counts as closed, so the callers that ask first write no labels without one.
    DebugPanel* panel = LinkedDebugPanel();
    return panel && panel->IsEnabledPanel();
}

void AnalysisProvider::PopulateContent() {
    // The cache size has to reach the statistics before the first sample, and counting starts
    // further down in this method.
    _fps.set_cacheFpsCount(_cacheFpsCount);
    const bool playing = ::Engine::Application::isPlaying();
    {
        Group fps(*this, GroupOptions::Vertical, "FPS", true);
        // The index order (current, minimum, maximum, average) must match the titles and values
        // arrays in UpdateFpsCountingLabels.
        _fpsLabels[0] = AddLabel("FPS: ---");
        {
            Group row(*this, GroupOptions::Horizontal | GroupOptions::Borderless);
            _fpsLabels[1] = AddLabel("Min: ---");
            AddFlexGrowSpace(0.1f);
            _fpsLabels[2] = AddLabel("Max: ---");
            AddFlexGrowSpace(0.1f);
            _fpsLabels[3] = AddLabel("AVG: ---");
        }
        // The dropdown hands over an index, not a name, so the order of FpsWidgetType must match
        // the cases in ChangeFpsWidget.
        AddDropdown(
            "Widget: ", [] { return ::Engine::Enum::GetNames<FpsWidgetType>(); },
            [this](int index) { ChangeFpsWidget(index); }, 0);
        AddButton("Clear FPS", [this] { ClearFps(); });
    }
    _onUpdateFpsCountingLabels.Add([this] { UpdateFpsCountingLabels(); });
    // A managed size of zero at this moment counts as unsupported for good; RefreshMonoMemory then
    // takes its total from the collector instead.
    _isSupportedMonoMemeory = ::Engine::Profiler::GetMonoUsedSizeLong() > 0;
    {
        Group mono(*this, GroupOptions::Vertical, "Mono Memory", true);
        _usingMonoMemory = AddLabel("Using: ---");
        _totalMonoMemory = AddLabel("Total: ---");
        AddButton("GC Collect", [this] { GcCollect(); });
    }
    {
        Group memory(*this, GroupOptions::Vertical, "Memory", true);
        _usingMemory = AddLabel("Using: ---");
        _totalMemory = AddLabel("Reserved: ---");
        AddButton("Clean", [this] { Clean(); });
    }
    // From here on the labels exist, so OnSceneChanged may act.
    _populated = true;
    // Outside play mode the page keeps its placeholder texts: no loop starts and the panel is not
    // followed.
    if (!playing) return;
    StartCounting();
    if (DebugPanel* panel = LinkedDebugPanel())
        _panelFollow =
            WeakSubscription<bool>(panel->EnableStateChanged(), [this](bool open) { FollowPanel(open); });
    // The event reports changes, so the present state is applied once by hand; otherwise a panel
    // that is already open would get no memory readings until toggled.
    FollowPanel(PanelOpen());
}

void AnalysisProvider::FollowPanel(bool open) {
    // Samples taken while the panel was closed did not touch the labels, so they catch up here.
    if (open) _onUpdateFpsCountingLabels.Raise();
    // Both loops are stopped even when opening, so a repeated open signal cannot leave two of a
    // kind running.
    StopCoroutine(_memory);
    StopCoroutine(_monoMemory);
    _memory = {};
    _monoMemory = {};
    if (!open) return;
    _memory = StartCoroutine(MemoryRoutine());
    _monoMemory = StartCoroutine(MonoMemoryRoutine());
}

void AnalysisProvider::UpdateFpsCountingLabels() {
    static const char* titles[4] = {"FPS", "Min", "Max", "AVG"};
    FpsProperty* values[4] = {&_fps.currentFPS(), &_fps.minFPS(), &_fps.maxFPS(), &_fps.averageFPS()};
    // LabelText decides when a number appears: after the first sample the current rate is already
    // 60, yet the label still shows dashes.
    for (int i = 0; i < 4; ++i)
        if (_fpsLabels[i]) _fpsLabels[i]->set_text(_fps.LabelText(titles[i], values[i]->Value()));
}

void AnalysisProvider::StartCounting() {
    _counting = StartCoroutine(Counting());
}

void AnalysisProvider::StopCounting() {
    StopCoroutine(_counting);
    _counting = {};
}

::Engine::Routine AnalysisProvider::Counting() {
    // After Restart the first sample stays out of the statistics; the two baselines below open its
    // interval.
    _fps.Restart();
    _lastFrameCount = ::Engine::Time::frameCount();
    _lastTime = ::Engine::Time::realtimeSinceStartup();
    for (;;) {
        // The wait follows game time but the division below uses real time, so the time scale
        // changes how often samples come, not what they measure. At half speed the 0.5 s wait
        // lasts 1 s, 60 frames pass instead of 30, and the rate is still 60.
        co_await ::Engine::WaitForSeconds{_fpsFrequency};
        const int frames = ::Engine::Time::frameCount() - _lastFrameCount;
        const float seconds = ::Engine::Time::realtimeSinceStartup() - _lastTime;
        _fps.AddSample(FpsStatistics::SampleFps(frames, seconds));
        if (PanelOpen()) _onUpdateFpsCountingLabels.Raise();
        // Fresh baselines make each sample cover its own interval instead of the whole run.
        _lastFrameCount = ::Engine::Time::frameCount();
        _lastTime = ::Engine::Time::realtimeSinceStartup();
    }
}

void AnalysisProvider::ClearFps() {
    // Stopping first drops the interval in progress, so no frames from before the clear enter the
    // new statistics.
    StopCounting();
    _fps.Clear();
    _onUpdateFpsCountingLabels.Raise();
    if (::Engine::Application::isPlaying()) StartCounting();
}

void AnalysisProvider::OnSceneChanged() {
    // Nothing counts before the page exists.
    if (!_populated || !::Engine::Application::isPlaying()) return;
    const int frame = ::Engine::Time::frameCount();
    // A load and an unload in the same frame share one restart. The initial -1 matches no frame
    // number.
    if (_reloadingFrame == frame) return;
    // A restart still waiting from an earlier frame is cancelled, or both would start a counting
    // loop.
    StopCoroutine(_restartCounting);
    _reloadingFrame = frame;
    StopCounting();
    _restartCounting = StartCoroutine(RestartCountingLater());
}

::Engine::Routine AnalysisProvider::RestartCountingLater() {
    co_await ::Engine::WaitForFrames{2};
    StartCounting();
}

void AnalysisProvider::ChangeFpsWidget(int index) {
    // The old widget goes before the index is checked, so 0 and an invalid index both leave none
    // behind.
    if (_fpsWidget) {
        _fpsWidget->RemoveFromHierarchy();
        _fpsWidget.reset();
    }
    switch (index) {
        case 0:
            return;
        case 1:
            // The widget gets the property rather than a number, so it can follow later changes by
            // itself.
            _fpsWidget = Make<MinimalisticFPSWidget>(_fps.currentFPS());
            break;
        case 2:
            _fpsWidget =
                Make<ExtendedFPSWidget>(_fps.currentFPS(), _fps.minFPS(), _fps.maxFPS(), _fps.averageFPS());
            break;
        default:
            throw ::Engine::ArgumentOutOfRangeException(
                ::Engine::Format(::Engine::ExceptionText::InvalidSwitch, index, "FpsWidgetType"), "index");
    }
    if (_widgetsStyle) {
        _fpsWidget->styleSheets().push_back(_widgetsStyle->name());
        ::Engine::UIElements::StyleSheet::Parse(_widgetsStyle->text(), _widgetsStyle->name())
            .ApplyToTree(*_fpsWidget);
    }
    DebugPanel* panel = LinkedDebugPanel();
    // Without a panel or widget layer the widget is still created and kept in _fpsWidget, just not
    // shown.
    if (Element* widgets = panel ? panel->WidgetsContent() : nullptr) widgets->Add(_fpsWidget);
}

void AnalysisProvider::RefreshMemory() {
    _totalMemoryValue = ::Engine::Profiler::GetTotalReservedMemoryLong();
    _usingMemoryValue = ::Engine::Profiler::GetTotalAllocatedMemoryLong();
    // The stored values are updated in any case; only the label text depends on the open panel.
    if (!PanelOpen()) return;
    _totalMemory->set_text(Megabytes("Reserved", _totalMemoryValue));
    _usingMemory->set_text(Megabytes("Using", _usingMemoryValue));
}

void AnalysisProvider::RefreshMonoMemory() {
    _totalMonoMemoryValue = _isSupportedMonoMemeory ? ::Engine::Profiler::GetMonoHeapSizeLong()
                                                    : ::Engine::GC::GetTotalMemory(false);
    _usingMonoMemoryValue = ::Engine::Profiler::GetMonoUsedSizeLong();
    if (!PanelOpen()) return;
    _totalMonoMemory->set_text(Megabytes("Total", _totalMonoMemoryValue));
    // Below 1 MiB the label keeps its previous text, so 900 KiB leaves the dashes or an older
    // number standing.
    if (_usingMonoMemoryValue >= kMebibyte)
        _usingMonoMemory->set_text(Megabytes("Using", _usingMonoMemoryValue));
}

::Engine::Routine AnalysisProvider::MemoryRoutine() {
    co_await ::Engine::WaitForEndOfFrame{};
    for (;;) {
        RefreshMemory();
        // The interval is read anew for each wait, so a change through memoryFrequency() takes
        // effect after the current one.
        co_await ::Engine::WaitForSeconds{_memoryFrequency};
    }
}

::Engine::Routine AnalysisProvider::MonoMemoryRoutine() {
    co_await ::Engine::WaitForEndOfFrame{};
    for (;;) {
        RefreshMonoMemory();
        co_await ::Engine::WaitForSeconds{_monoMemoryFrequency};
    }
}

void AnalysisProvider::RestartMemory() {
    StopCoroutine(_memory);
    _memory = StartCoroutine(MemoryRoutine());
}

void AnalysisProvider::RestartMonoMemory() {
    StopCoroutine(_monoMemory);
    _monoMemory = StartCoroutine(MonoMemoryRoutine());
}

void AnalysisProvider::GcCollect() {
    ::Engine::GC::Collect();
    // Restarting the loop brings a new reading at the end of a frame instead of after the rest of
    // the interval.
    RestartMonoMemory();
}

void AnalysisProvider::Clean() {
    // A second click gives up the clean-up routine in progress and begins again.
    StopCoroutine(_clean);
    _clean = StartCoroutine(CleanRoutine());
}

::Engine::Routine AnalysisProvider::CleanRoutine() {
    ::Engine::GC::Collect();
    auto unloading = ::Engine::Resources::UnloadUnusedAssets();
    // An invalid handle counts as finished, so the wait cannot hang on it. The lambda holds its
    // own copy of the handle across the suspension.
    co_await ::Engine::WaitUntil{[unloading] { return !unloading.IsValid() || unloading.IsCompleted(); }};
    ::Engine::GC::Collect();
    // Comes last, so the new reading already reflects the unloaded assets.
    RestartMemory();
}

}  // namespace Tarnwick::Core::Runtime::Debugging
