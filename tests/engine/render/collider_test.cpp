#include <gtest/gtest.h>

#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/CircleCollider2D.h"
#include "engine/render/Physics2D.h"
#include "engine/render/PolygonCollider2D.h"

using namespace engine;

TEST(ColliderTest, ShapesFollowTheirTransformAndDisabledOnesAreNotHit) {
    headless::TestDriver driver;
    GameObject* box = GameObject::Create("Box");
    box->transform().SetPosition({10, 0, 0});
    box->transform().SetLocalRotation(45);
    box->transform().SetLocalScale({2, 2, 1});
    auto* b = box->AddComponent<BoxCollider2D>();
    b->SetSize({1, 1});
    GameObject* ring = GameObject::Create("Ring");
    auto* c = ring->AddComponent<CircleCollider2D>();
    c->SetRadius(1);
    c->SetOffset({0, 3});
    GameObject* vee = GameObject::Create("Vee");
    vee->transform().SetPosition({0, -10, 0});
    vee->AddComponent<PolygonCollider2D>()->SetPoints({{-2, 2}, {0, -2}, {2, 2}, {0, 0}});

    struct Case {
        Vector2 point;
        const char* hit;
    };
    const Case cases[] = {
        {{10, 1.3f}, "Box"},  // inside the turned square's corner along y
        {{10.9f, 0.9f}, nullptr}, {{0.5f, 3.5f}, "Ring"}, {{0, 0}, nullptr},
        {{0, -11}, "Vee"},        {{0, -9}, nullptr},  // in the notch of the V
    };
    for (const Case& k : cases) {
        Collider2D* got = Physics2D::OverlapPoint(k.point);
        EXPECT_EQ(got ? got->gameObject().Name() : std::string("none"), k.hit ? k.hit : "none")
            << k.point.x << "," << k.point.y;
    }
    b->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 1.3f}), nullptr);
}
