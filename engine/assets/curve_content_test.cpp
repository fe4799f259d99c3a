/*
 * Checks how animation curves and gradients pass through content JSON, using a small asset type
 * that holds both. One test writes an asset, loads it again and compares the values; another loads
 * hand-written keys that are unsorted, incomplete or out of range. The last puts one bad member at
 * a time into a file and checks the path in the error. ContentTest supplies the Write and ErrorOf
 * helpers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/assets/assets_test_fixture.h"
#include "engine/assets/content_file.h"
#include "engine/assets/content_writer.h"
#include "engine/core/curve_types.h"

namespace AssetsTest {
namespace {

using Engine::AnimationCurve;
using Engine::AssetDatabase;
using Engine::Color;
using Engine::Gradient;
using Engine::GradientAlphaKey;
using Engine::GradientColorKey;
using Engine::GradientMode;
using Engine::Keyframe;
using Engine::Ref;
using Engine::RefCast;
using ::testing::HasSubstr;

// Covers a single curve, a gradient and a list of curves, so the key formats are tried both as
// direct fields and as list elements.
class CurveHolder : public Engine::ConfigAsset {
    ENGINE_TYPE(CurveHolder, Engine::ConfigAsset, "AssetsTest.CurveHolder", "Game.Scripts")

public:
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    Gradient ramp;
    std::vector<AnimationCurve> curves;
};
void CurveHolder::Describe(Engine::TypeBuilder<CurveHolder>& t) {
    t.Field("curve", &CurveHolder::curve).Public();
    t.Field("ramp", &CurveHolder::ramp).Public();
    t.Field("curves", &CurveHolder::curves).Public();
}

// Compares with the equality function held by the type description, which takes the two values by
// address.
template <class T>
bool SameValue(const T& a, const T& b) {
    return Engine::TypeOf<T>()->ValueEquals()(&a, &b);
}

class CurveContent : public ContentTest {
protected:
    // The TypeOf result is dropped: the call is there so that the type is set up before a test
    // loads a file naming it in "$type".
    void SetUp() override {
        ContentTest::SetUp();
        (void)Engine::TypeOf<CurveHolder>();
    }
    Ref<CurveHolder> Load(const std::string& file) { return RefCast<CurveHolder>(AssetDatabase::Load(file)); }
};

TEST_F(CurveContent, WrittenCurvesAndGradientReadBackEqual) {
    Ref<CurveHolder> a = Engine::ConfigAsset::CreateInstance<CurveHolder>();
    const float inf = std::numeric_limits<float>::infinity();
    // The middle key has infinite tangents, for which JSON has no number; they are expected as the
    // text "Infinity" and must come back as infinity.
    a->curve = AnimationCurve{Keyframe(0.0f, 1.0f, 0.0f, 2.5f), Keyframe(0.3f, -0.1f, inf, inf),
                              Keyframe(1.0f, 0.75f, -3.0f, 0.0f)};
    a->ramp.SetKeys(
        {{Color(1, 0, 0, 1), 0.0f}, {Color(0, 0.5f, 1, 1), 0.4f}, {Color(0.2f, 0.2f, 0.2f, 1), 1.0f}},
        {{0.0f, 0.1f}, {1.0f, 0.9f}});
    a->ramp.set_mode(GradientMode::Fixed);
    // The empty curve must come back with no keys, not with those of some default curve.
    a->curves = {AnimationCurve(), AnimationCurve::EaseInOut(0, 2, 3, 4)};
    Engine::ContentJson written = Engine::ContentWriter::WriteAsset(*a);
    Engine::ContentFile::Write("Curves.asset.json", written);

    // Keys are plain values: numbers in field order, colour keys by name.
    EXPECT_EQ(written["curve"]["keys"][1],
              Engine::ContentJson::parse(R"([0.3, -0.1, "Infinity", "Infinity"])"));
    EXPECT_EQ(written["ramp"]["colorKeys"][1],
              Engine::ContentJson::parse(R"({"color": [0, 0.5, 1, 1], "time": 0.4})"));
    // The writer stores the mode as its number, while the reader also takes the name, as the
    // hand-written "Fixed" in the next test shows.
    EXPECT_EQ(written["ramp"]["mode"], 1);

    Ref<CurveHolder> b = Load("Curves");
    ASSERT_TRUE(b);
    EXPECT_TRUE(SameValue(b->curve, a->curve));
    EXPECT_TRUE(SameValue(b->ramp, a->ramp));
    ASSERT_EQ(b->curves.size(), 2u);
    EXPECT_TRUE(b->curves[0].keys().empty());
    EXPECT_TRUE(SameValue(b->curves[1], a->curves[1]));
    EXPECT_EQ(b->curve.Evaluate(0.5f), a->curve.Evaluate(0.5f));
    EXPECT_EQ(b->ramp.Evaluate(0.2f), a->ramp.Evaluate(0.2f));
}

TEST_F(CurveContent, HandWrittenKeysGoThroughTheSetters) {
    // The curve mixes both key forms: [0, 2, 0, 0] lists time, value and the two tangents in field
    // order, while the objects name only the members they set.
    Write("Hand.asset.json", R"({
        "$type": "AssetsTest.CurveHolder",
        "curve": {"keys": [{"time": 1, "value": 5}, [0, 2, 0, 0], {"time": 0.5, "value": 3, "outTangent": 1}]},
        "ramp": {"colorKeys": [
            {"color": [0, 0, 0, 1], "time": 0.9}, {"color": [1, 1, 1, 1], "time": 0.1},
            {"time": 0.2}, {"time": 0.3}, {"time": 0.4}, {"time": 0.5}, {"time": 0.6}, {"time": 1.5},
            {"time": 0.0}
        ], "mode": "Fixed"}
    })");
    Ref<CurveHolder> h = Load("Hand");
    ASSERT_TRUE(h);
    // Sorted by time; missing members keep the key's defaults.
    EXPECT_TRUE(SameValue(h->curve, AnimationCurve{Keyframe(0, 2), Keyframe(0.5f, 3, 0, 1), Keyframe(1, 5)}));
    // The ninth colour key is dropped, times are clamped, then sorted; alpha keys stay the default.
    std::vector<float> times;
    for (const GradientColorKey& k : h->ramp.colorKeys()) times.push_back(k.time);
    // Nine keys are written and eight remain. The last one, at 0.0, is gone while 1.5 survives as
    // 1.0, so the surplus is cut in written order; sorting first would have kept 0.0.
    EXPECT_EQ(times, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.9f, 1.0f}));
    ASSERT_EQ(h->ramp.alphaKeys().size(), 2u);
    EXPECT_EQ(h->ramp.alphaKeys()[0].alpha, 1.0f);
    EXPECT_EQ(h->ramp.alphaKeys()[1].time, 1.0f);
    EXPECT_EQ(h->ramp.mode(), GradientMode::Fixed);
    // 0.05 lies before the first colour key at 0.1, so that key's white applies.
    EXPECT_EQ(h->ramp.Evaluate(0.05f), Color(1, 1, 1, 1));
}

// Each path leads to the innermost bad value: alphaKeys[0][1] is the second number of the first
// key, and keys[0].when is a member that the key type does not have.
TEST_F(CurveContent, BadKeysNameTheFieldPath) {
    struct Case {
        const char* member;
        const char* expected;
    } cases[] = {
        {R"("curve": {"keys": [[0, 1]]})",
         "Bad.asset.json: curve.keys[0]: expected 4 numbers for Keyframe, got 2"},
        {R"("curve": {"keys": [{"when": 1}]})",
         "Bad.asset.json: curve.keys[0].when: no member 'when' in Keyframe"},
        {R"("curve": {"keys": 3})", "Bad.asset.json: curve.keys: expected an array, got number"},
        {R"("ramp": {"alphaKeys": [[1, "late"]]})",
         "Bad.asset.json: ramp.alphaKeys[0][1]: expected a number"},
        {R"("ramp": {"mode": "Smooth"})",
         "Bad.asset.json: ramp.mode: 'Smooth' is not a value of Engine.GradientMode"},
    };
    for (const Case& c : cases) {
        // Every case overwrites the same file. This works because a failed load keeps nothing, so
        // the next Load reads the new text.
        Write("Bad.asset.json", std::string(R"({"$type": "AssetsTest.CurveHolder", )") + c.member + "}");
        EXPECT_THAT(ErrorOf([] { AssetDatabase::Load("Bad"); }), HasSubstr(c.expected)) << c.member;
    }
}

}  // namespace
}  // namespace AssetsTest
