#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

}  // namespace

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::ReportSize(1600, 900);
        GameObject* o = GameObject::Create("Main Camera");
        o->SetTag("MainCamera");
        camera = o->AddComponent<Camera>();
        camera->SetOrthographicSize(10);
        o->transform().SetPosition({30, -5, -10});
    }
    headless::TestDriver driver;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, ConvertsBetweenScreenViewportAndWorld) {
    // 900 pixels cover 20 world units: 45 pixels per unit, centred on (30, -5).
    struct Case {
        Vector3 world, screen, viewport;
    };
    const Case cases[] = {
        {{30, -5, 0}, {800, 450, 10}, {0.5f, 0.5f, 10}},
        {{30 - 160.f / 9, -15, -10}, {0, 0, 0}, {0, 0, 0}},
        {{31, -4, 5}, {845, 495, 15}, {845.f / 1600, 0.55f, 15}},
    };
    for (const Case& c : cases) {
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport);
        ExpectNear(camera->ViewportToWorldPoint(c.viewport), c.world);
    }
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(CameraTest, ZoomViewportAndRotationChangeTheMapping) {
    camera->SetOrthographicSize(5);  // zoomed in twice
    ExpectNear(camera->WorldToScreenPoint({31, -5, 0}), {890, 450, 10});
    camera->SetViewportRect({0.5f, 0, 0.5f, 1});  // right half: aspect 800/900
    EXPECT_NEAR(camera->Aspect(), 800.f / 900, 1e-5);
    ExpectNear(camera->WorldToScreenPoint({30, -5, 0}), {1200, 450, 10});
    camera->SetViewportRect({0, 0, 1, 1});
    camera->transform().SetLocalRotation(90);
    // With the view turned a quarter left, world +y points to the screen's left.
    ExpectNear(camera->WorldToScreenPoint({30, -4, 0}), {800 + 90, 450, 10});
}

TEST_F(CameraTest, FrameDrawsWhatTheCameraSeesByLayerAndOrder) {
    auto sprite = Picture::FromRaster("dot", "", {100, 100});
    auto make = [&](const char* name, Vector3 at, int order, int layer) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(at);
        o->SetLayer(layer);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetSortingOrder(order);
        return r;
    };
    make("Front", {30, -5, 0}, 2, 0);
    make("Back", {31, -5, 0}, 1, 0);
    make("FarAway", {300, 0, 0}, 0, 0);
    make("Hidden", {30, -5, 0}, 0, 3);
    camera->SetCullingMask(~(1u << 3));
    DrawList list;
    FrameBuilder::Build(list);
    std::vector<float> xs;
    for (const DrawCommand& c : list.Commands())
        if (c.type == DrawCommand::Type::Mesh)
            xs.push_back(list.Vertices()[c.firstVertex].position.x);
    // Back (drawn first, order 1) at 845 - 22.5, then Front at 800 - 22.5; culled ones absent.
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_NEAR(xs[0], 822.5f, 1e-3);
    EXPECT_NEAR(xs[1], 777.5f, 1e-3);
}
