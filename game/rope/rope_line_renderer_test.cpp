/*
 * Runs a line renderer component against a real pooled rope and reads the results back from its
 * two strips. The fixture wires everything while the holder is inactive, and each test then
 * applies a skin and checks what the rope's events changed. Only the last test calls Update,
 * because styling and sizes must already follow from the events alone.
 */
#include "game/rope/rope_line_renderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/frame_loop.h"
#include "engine/core/math/quaternion.h"
#include "game/rope/rope_test_util.h"

namespace Game::Scripts::Runtime::Ropes {
namespace {

using ::Engine::GameObject;
using ::Engine::LineRenderer;
using ::Engine::Ref;
using ::Engine::Vector3;
using Testing::RopeRig;

// A tolerance is needed for values that come out of rotations; copied points are compared exactly
// instead.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A pooled rope of ten segments with a line renderer component and its two strips.
class RopeLineRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        rope = rig.pool->Get();
        auto strip = GameObject::Create("Strip");
        strip->transform()->SetParent(rope->transform(), false);
        auto crossed = GameObject::Create("Crossed");
        crossed->transform()->SetParent(rope->transform(), false);
        main = strip->AddComponent<LineRenderer>();
        cross = crossed->AddComponent<LineRenderer>();

        auto holder = GameObject::Create("LineHolder");
        // Kept inactive until the rope and both strips are set, because Awake reads the rope to
        // subscribe and the holder has no Rope of its own to fall back on. Activating it at the
        // end lets Awake run with everything in place.
        holder->SetActive(false);
        lines = holder->AddComponent<RopeLineRenderer>();
        lines->set_Rope(rope);
        lines->set_Renderer(main);
        lines->set_CrossSectionedRenderer(cross);
        holder->SetActive(true);
    }

    // Builds a fresh skin on every call, so the cases share no skin settings; they share only the
    // material, which the style checks compare by reference.
    Ref<RopeSkin> Skin(bool line, bool crossed, bool onlyEnds = false) {
        auto skin = ::Engine::ConfigAsset::CreateInstance<RopeSkin>();
        skin->set_AnchorPointStagesSettings({rig.anchorTemplate, nullptr, nullptr});
        skin->set_UseLineRenderer(line);
        skin->set_UseCrossSectionedLineRenderer(crossed);
        RopeSkin::LineRendererData data;
        data.Width = 0.3f;
        data.Material = material;
        data.AlingWithRopeZ = true;
        data.TexureMode = ::Engine::LineTextureMode::Tile;
        data.UseOnlyEndpoints = onlyEnds;
        skin->set_LineRendererSettings(data);
        return skin;
    }

    RopeRig rig{10};
    Ref<::Engine::Material> material = ::Engine::ConfigAsset::CreateInstance<::Engine::Material>();
    Ref<Rope> rope;
    Ref<LineRenderer> main;
    Ref<LineRenderer> cross;
    Ref<RopeLineRenderer> lines;
};

TEST_F(RopeLineRendererTest, SkinsTurnTheStripsOnAndOffAndStyleBoth) {
    struct Case {
        bool line, crossed, mainOn, crossOn;
    };
    // Covers all four flag pairs. The third, crossed without line, must leave both strips off.
    for (const Case& c : {Case{true, true, true, true}, Case{true, false, true, false},
                          Case{false, true, false, false}, Case{false, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.line << c.crossed);
        rope->set_CurrentSkin(Skin(c.line, c.crossed));
        EXPECT_EQ(main->enabled(), c.mainOn);
        EXPECT_EQ(cross->enabled(), c.crossOn);
        // Also covers strips that are switched off: the style is applied to both whatever their
        // enabled state.
        for (const Ref<LineRenderer>& r : lines->EnumerateRenderers()) {
            EXPECT_FLOAT_EQ(r->widthMultiplier(), 0.3f);
            EXPECT_EQ(r->sharedMaterial(), material);
            EXPECT_EQ(r->alignment(), ::Engine::LineAlignment::TransformZ);
            EXPECT_EQ(r->textureMode(), ::Engine::LineTextureMode::Tile);
        }
    }
}

TEST_F(RopeLineRendererTest, StripsHoldAllRenderPointsOrOnlyTheEndsAndFollowLength) {
    rope->set_CurrentSkin(Skin(true, true));
    // Ten segments plus three give 13 positions.
    EXPECT_EQ(lines->RenderPointsLength(), 13);
    EXPECT_EQ(main->positionCount(), 13);
    EXPECT_EQ(cross->positionCount(), 13);
    // The length event alone must resize the strip to 4 + 3 = 7, with no Update in between.
    rope->set_Length(4);
    EXPECT_EQ(main->positionCount(), 7);
    EXPECT_EQ(lines->Positions().size(), 7u);
    // The skin change alone brings the count down to 2, because restyling ends with a resize.
    rope->set_CurrentSkin(Skin(true, true, true));
    EXPECT_EQ(lines->RenderPointsLength(), 2);
    EXPECT_EQ(cross->positionCount(), 2);
}

TEST_F(RopeLineRendererTest, EachFrameTheStripsTakeTheRopesPointsFromItsFirstEnd) {
    auto wall = GameObject::Create("Wall");
    auto skin = Skin(true, true);
    skin->set_DontUseConnectionsDepth(true);
    rope->set_CurrentSkin(skin);
    // The first end is at z = 0 and the last at z = -10, so the direction from last to first is
    // +z, which the axis checks below rely on.
    rope->MakeConnection(ConnectionPoint::Static(wall->transform(), Vector3(0, 0, 0), Vector3::up()),
                         ConnectionPoint::Static(wall->transform(), Vector3(0, 0, -10), Vector3::up()), true);
    // The rope's step comes before the component's Update, so the lines copy the points it leaves
    // behind.
    rope->FixedUpdate();
    lines->Update();

    const auto& render = Rope::GetRenderPositions(*rope);
    // An assertion that stops the test, since the loop below indexes render by the strip's own
    // count.
    ASSERT_EQ(main->positionCount(), static_cast<int>(render.size()));
    // Exact equality holds because the points are copied without any arithmetic.
    for (int i = 0; i < main->positionCount(); ++i) EXPECT_EQ(main->GetPosition(i), render[i]) << i;
    EXPECT_EQ(cross->positions(), main->positions());
    ExpectNear(main->transform()->position(), render.front());
    // The strip's up runs along the rope (towards its first end); the crossed one is a quarter turn about it.
    ExpectNear(main->transform()->up(), Vector3(0, 0, 1));
    ExpectNear(cross->transform()->up(), Vector3(0, 0, 1));
    // A dot product of 0 means the two strips face at right angles.
    EXPECT_NEAR(Vector3::Dot(main->transform()->forward(), cross->transform()->forward()), 0.0f, 1e-4f);

    // Switches to end points only, so the strip must drop the inner points and keep the first and
    // last in that order.
    rope->set_CurrentSkin(Skin(true, false, true));
    lines->Update();
    ASSERT_EQ(main->positionCount(), 2);
    EXPECT_EQ(main->GetPosition(0), render.front());
    EXPECT_EQ(main->GetPosition(1), render.back());
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Ropes
