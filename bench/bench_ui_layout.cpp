// The canvas layout pass over a vertical group of 200 labelled rows under an overlay canvas: a full
// rebuild after a change, and a frame with nothing dirty (the shape check only).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/base/main_thread.h"
#include "engine/core/base/statics.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

namespace {

using namespace Engine;

struct Scene {
    Ref<GameObject> canvas;
    // Kept so that a benchmark can change one row without searching for it.
    Ref<LayoutElement> first;
    Scene() {
        canvas = GameObject::Create("canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        Ref<GameObject> column = GameObject::Create("column", canvas->transform().Get());
        Ref<RectTransform> rect = column->AddComponent<RectTransform>();
        // Anchors from 0 to 1 with a zero size delta stretch the column over its parent. The
        // fitter added below then drives its height.
        rect->set_anchorMin({0, 0});
        rect->set_anchorMax({1, 1});
        rect->set_sizeDelta({0, 0});
        column->AddComponent<VerticalLayoutGroup>()->set_spacing(4);
        column->AddComponent<ContentSizeFitter>()->set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 200; ++i) {
            Ref<GameObject> row = GameObject::Create("row", column->transform().Get());
            row->AddComponent<RectTransform>();
            row->AddComponent<Text>()->set_text("row " + std::to_string(i));
            Ref<LayoutElement> e = row->AddComponent<LayoutElement>();
            // Minimum heights and spacing add up to 200 × 40 + 199 × 4 = 8796, or 8806 while the
            // first row is at 50.
            e->set_minHeight(40);
            if (i == 0) first = e;
        }
        // Runs the first layout here, so the timed loops start from a canvas that is already laid
        // out.
        LayoutRebuilder::Update();
    }
    ~Scene() { GameObject::DestroyImmediate(canvas); }
};

void BM_LayoutRebuildAfterAChange(benchmark::State& state) {
    MainThreadId::MarkMainThread();
    Statics::ResetAll();
    Scene scene;
    // Starts at the height the constructor gave the row, so the first pass already changes it to
    // 50. Each later pass switches between the two values and never sets the one already there.
    // Both are exact as floats, which makes the equality test reliable.
    float height = 40;
    for (auto _ : state) {
        height = height == 40 ? 50 : 40;
        scene.first->set_minHeight(height);
        LayoutRebuilder::Update();
    }
}
BENCHMARK(BM_LayoutRebuildAfterAChange);

void BM_LayoutFrameWithNothingDirty(benchmark::State& state) {
    MainThreadId::MarkMainThread();
    Statics::ResetAll();
    Scene scene;
    // Nothing is modified between calls, so no pass finds a change to lay out.
    for (auto _ : state) LayoutRebuilder::Update();
}
BENCHMARK(BM_LayoutFrameWithNothingDirty);

}  // namespace

BENCHMARK_MAIN();
