/*
 * Checks that an ease survives the way through content files. One test loads hand-written JSON and
 * lets the loaded curve drive a running tween, the other writes assets, loads them again and
 * compares the ease piece by piece. Both work in a temporary directory that is set as the content
 * root before each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/content_file.h"
#include "engine/assets/content_writer.h"
#include "engine/core/curve_types.h"
#include "engine/storage/test_temp_dir.h"
#include "studio/tweening/tween.h"
#include "studio/tweening/tween_handle.h"
#include "studio/tweening/tween_object.h"
#include "studio/tweening/tweening_test_support.h"
#include "studio/tweening/value_module.h"

namespace Tarnwick::Tweening::Runtime {
namespace {

using ::Engine::AnimationCurve;
using ::Engine::AssetDatabase;
using ::Engine::Keyframe;
using ::Engine::Ref;
using ::Engine::RefCast;

class EaseContent : public Testing::EnginesTest {
protected:
    void SetUp() override {
        EnginesTest::SetUp();
        (void)::Engine::TypeOf<TweenObject>();
        // Load looks names up under this root, so it has to be set before a test loads its asset.
        AssetDatabase::SetContentRoot(_dir.path());
    }
    void Write(const std::string& file, const std::string& text) {
        ::Engine::Testing::WriteFile(_dir / file, text);
    }
    static Ref<TweenObject> Load(const std::string& path) {
        return RefCast<TweenObject>(AssetDatabase::Load(path));
    }
    // Returns a reference into the object, so the caller must hold its Ref for as long as the ease
    // is used.
    static const EaseAggregator& EaseOf(const TweenObject& o) { return o.inlineTween().BaseData().ease; }

private:
    ::Engine::Testing::TempDir _dir;
};

TEST_F(EaseContent, CurveEaseLoadsAndDrivesTheTween) {
    // The keys are out of time order on purpose and mix the two accepted notations, arrays and
    // objects with named members.
    Write("Fade.asset.json", R"({
        "$type": "Tarnwick.Tweening.Runtime.TweenObject",
        "_inlineTween": {"_baseData": {"duration": 2, "ease": {
            "_easeType": "Curve",
            "_curve": {"keys": [[1, 1, 0, 0], [0, 0, 0, 0], {"time": 0.5, "value": 0.8}]}
        }}}
    })");
    Ref<TweenObject> fade = Load("Fade");
    ASSERT_TRUE(fade);
    const EaseAggregator& ease = EaseOf(*fade);
    EXPECT_EQ(ease.Type(), EaseAggregator::EaseType::Curve);
    ASSERT_EQ(ease.Curve().length(), 3);
    // After sorting, index 1 is the key at time 0.5; in file order it would be the one at time 0.
    EXPECT_EQ(ease.Curve()[1].value, 0.8f);  // sorted by time on load
    EXPECT_TRUE(::Engine::Debug::CapturedMessages(::Engine::LogType::Warning).empty());

    float value = 0.0f;
    TweenHandle h = Tween::Create(fade->inlineTween().BaseData());
    // The tween reads its start of 0 through the getter and heads for 10. Both lambdas capture the
    // local by reference, so it must outlive every Tick below.
    h.AddModule(ValueModule<float>::Get([&] { return value; }, [&](float v) { value = v; },
                                        [](float a, float b, float t) { return a + (b - a) * t; }, 10.0f));
    h.Push();
    Tick(1.0f);
    // One second of two is progress 0.5, where the curve has its key of 0.8, hence 10 * 0.8 = 8.
    EXPECT_FLOAT_EQ(value, 8.0f);
    Tick(0.5f);
    // Progress is now 1.5 / 2 = 0.75, between two keys, so the expected value comes from the curve
    // itself.
    EXPECT_FLOAT_EQ(value, 10.0f * ease.Curve().Evaluate(0.75f));
}

TEST_F(EaseContent, WrittenEaseReadsBackTheSame) {
    // The curve has uneven tangents and a value above 1, so swapped tangents or clamping on the
    // way would show up.
    struct Case {
        const char* label;
        EaseAggregator ease;
    } cases[] = {
        {"curve",
         EaseAggregator(AnimationCurve{Keyframe(0, 0, 0, 3), Keyframe(0.4f, 1.2f), Keyframe(1, 1, -1, 0)})},
        {"preset", EaseAggregator(7)},
    };
    for (const Case& c : cases) {
        Ref<TweenObject> a = ::Engine::ConfigAsset::CreateInstance<TweenObject>();
        BaseTweenData data;
        data.duration = 0.25f;
        data.ease = c.ease;
        a->set_inlineTween(InlineTween(data));
        // The label doubles as the asset name: Load(c.label) finds the file only with exactly this
        // suffix.
        const std::string file = std::string(c.label) + ".asset.json";
        ::Engine::ContentFile::Write(file, ::Engine::ContentWriter::WriteAsset(*a));

        Ref<TweenObject> b = Load(c.label);
        ASSERT_TRUE(b) << c.label;
        const EaseAggregator& read = EaseOf(*b);
        EXPECT_EQ(read.Type(), c.ease.Type()) << c.label;
        EXPECT_EQ(read.FuncPresetIndex(), c.ease.FuncPresetIndex()) << c.label;
        // Boxed equality compares the whole curve in one step, and the sampled values further down
        // confirm that it also evaluates the same.
        EXPECT_TRUE(::Engine::Boxed::From(read.Curve()).Equals(::Engine::Boxed::From(c.ease.Curve())))
            << c.label;
        EXPECT_EQ(b->inlineTween().BaseData().duration, 0.25f) << c.label;
        // The comparison is exact, not approximate, so the text form must not lose a single bit of
        // a float.
        for (float k : {0.1f, 0.4f, 0.9f})
            EXPECT_EQ(read.func()(k), c.ease.func()(k)) << c.label << " at " << k;
    }
}

}  // namespace
}  // namespace Tarnwick::Tweening::Runtime
