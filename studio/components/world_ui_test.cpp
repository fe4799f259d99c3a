/*
 * Places cameras and labels in a scene, advances whole frames and compares each label's forward
 * vector with one worked out by hand. Labels pick their camera when they start, so cameras, mode
 * and camera settings have to be ready before the first Step. Later steps only turn the label
 * again from the current positions.
 */
#include "studio/components/world_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "studio/components/components_types.h"

namespace ComponentsTest {
namespace {

using Engine::Vector3;
using Tarnwick::Components::Runtime::WorldUI;

class WorldUITest : public ::testing::Test {
protected:
    void SetUp() override { Tarnwick::Components::Runtime::RegisterTypes(); }

    // Only a tagged camera can be found as the main one; an untagged one has to be referenced
    // directly.
    static Engine::Ref<Engine::Camera> MakeCamera(const std::string& name, Vector3 position, Vector3 euler,
                                                  bool tagged) {
        auto go = Engine::GameObject::Create(name);
        if (tagged) go->set_tag(Engine::Camera::MainCameraTag);
        go->transform()->set_position(position);
        go->transform()->set_eulerAngles(euler);
        return go->AddComponent<Engine::Camera>();
    }
    static Engine::Ref<WorldUI> MakeLabel(Vector3 position, WorldUI::Mode mode) {
        auto go = Engine::GameObject::Create("label");
        go->transform()->set_position(position);
        auto label = go->AddComponent<WorldUI>();
        label->set_Mode(mode);
        return label;
    }
    // Compares by component with a tolerance, as the vector comes back from a rotation and carries
    // float error.
    static void ExpectForward(const Engine::Ref<WorldUI>& label, Vector3 expected) {
        const Vector3 f = label->transform()->forward();
        EXPECT_NEAR(f.x, expected.x, 1e-4f);
        EXPECT_NEAR(f.y, expected.y, 1e-4f);
        EXPECT_NEAR(f.z, expected.z, 1e-4f);
    }
};

TEST_F(WorldUITest, LabelsTurnTowardsTheMainCameraEachFrame) {
    // The camera at the origin looks along +X.
    MakeCamera("camera", Vector3::zero(), {0.0f, 90.0f, 0.0f}, true);
    struct Case {
        const char* name;
        WorldUI::Mode mode;
        Vector3 position;
        Vector3 forward;
    };
    // For the first case the offset (3, 0, 4) has length 5, which gives (0.6, 0, 0.8).
    const std::vector<Case> cases = {
        // Away from the camera's position.
        {"look at, in front and aside", WorldUI::Mode::LookAtCamera, {3.0f, 0.0f, 4.0f}, {0.6f, 0.0f, 0.8f}},
        // Parallel to the camera plane, whatever the sideways offset.
        {"plane, in front",
         WorldUI::Mode::LookAtClosestPointAtCameraPlane,
         {3.0f, 0.0f, 4.0f},
         {1.0f, 0.0f, 0.0f}},
        // Behind the camera the distance along forward changes sign, and so does the facing.
        {"plane, behind",
         WorldUI::Mode::LookAtClosestPointAtCameraPlane,
         {-3.0f, 0.0f, 4.0f},
         {-1.0f, 0.0f, 0.0f}},
    };
    std::vector<Engine::Ref<WorldUI>> labels;
    for (const Case& c : cases) labels.push_back(MakeLabel(c.position, c.mode));
    // This one step covers both the start, where the camera is chosen, and the first turn.
    Engine::Step(0.02);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        ExpectForward(labels[i], cases[i].forward);
    }
    // It keeps facing as it moves.
    labels[0]->transform()->set_position({0.0f, 0.0f, -2.0f});
    Engine::Step(0.02);
    // From the camera at the origin to (0, 0, -2) the direction is straight down -Z.
    ExpectForward(labels[0], {0.0f, 0.0f, -1.0f});
}

TEST_F(WorldUITest, ReferencedCameraIsUsedWhenTheMainOneIsNot) {
    MakeCamera("main", Vector3::zero(), Vector3::zero(), true);
    // Turned by -90 degrees, this camera looks along -X from x = 10. The label at x = 5 is 5 units
    // in front of it, so it faces -X too, and its height of 1 does not matter.
    auto side = MakeCamera("side", {10.0f, 0.0f, 0.0f}, {0.0f, -90.0f, 0.0f}, false);
    auto label = MakeLabel({5.0f, 1.0f, 0.0f}, WorldUI::Mode::LookAtClosestPointAtCameraPlane);
    // Has to come before the first step, because the camera is not chosen again afterwards.
    label->set_UseMainCamera(false);
    label->CameraRef().SetDirectReference(side);
    Engine::Step(0.02);
    EXPECT_EQ(label->CurrentCamera(), side);
    ExpectForward(label, {-1.0f, 0.0f, 0.0f});
}

TEST_F(WorldUITest, WithoutACameraTheLabelKeepsItsRotation) {
    // A camera does exist, but without the tag it does not count as the main one.
    MakeCamera("untagged", Vector3::zero(), Vector3::zero(), false);
    auto label = MakeLabel({0.0f, 0.0f, 5.0f}, WorldUI::Mode::LookAtCamera);
    // Looking away from that camera would mean facing +Z, so a 45 degree start makes any unwanted
    // turn visible.
    label->transform()->set_eulerAngles({0.0f, 45.0f, 0.0f});
    const Engine::Quaternion before = label->transform()->rotation();
    Engine::Step(0.02);
    EXPECT_FALSE(label->CurrentCamera());
    EXPECT_TRUE(label->transform()->rotation() == before);
}

}  // namespace
}  // namespace ComponentsTest
