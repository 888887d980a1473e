/*
 * Checks how mission icons are laid out on the results map. Each test begins with one base icon
 * under a map object; Refresh uses that base for the first mission, instantiates its template for
 * the further ones and keeps the icons in mission order in actionIcon. The template and the icon
 * image go into shared registries during setup, so both are in place before Refresh runs.
 */
#include "results/MapActionIcons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RouteFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/io/VectorImage.h"
#include "engine/render/Picture.h"
#include "engine/render/VectorRenderer.h"
#include "interface/IconManager.h"

namespace {

class MapActionIconsTest : public ::testing::Test {
protected:
    RouteWorld route;
    engine::GameObject* map = nullptr;
    engine::GameObject* base = nullptr;
    MapActionIcons* icons = nullptr;

    void SetUp() override {
        IconManager::AddUngroupedSVG(
            std::string(MapActionIcons::kFallbackIcon),
            engine::VectorImage::FromMemory(
                "MORALE_icon",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>"));
        map = engine::GameObject::Create("ResultsMap");
        map->transform().SetPosition({0, 0, 2});
        engine::RegisterTemplate("MapActionIcon", [](engine::GameObject& root) {
            root.AddComponent<engine::VectorRenderer>();
        });
        base = engine::Instantiate("MapActionIcon", map);
        icons = map->AddComponent<MapActionIcons>();
        icons->baseIcon = engine::Ref<engine::GameObject>(base);
    }
    // The icon registry is static, so the image added in SetUp would otherwise still be there for
    // later tests.
    void TearDown() override { IconManager::Clear(); }
};

TEST_F(MapActionIconsTest, noMissionsMakeNoIcons) {
    icons->Refresh({});
    EXPECT_TRUE(icons->actionIcon.empty());
    EXPECT_EQ(map->transform().ChildCount(), 1);
}

TEST_F(MapActionIconsTest, copiesTheBaseForEveryFurtherMissionAtItsPlace) {
    // The depths 7, 1 and -4 all differ from the map's own 2: an icon takes x and y from its
    // mission but keeps a local z of 0, which puts it in the map's plane.
    const std::vector<engine::Vector3> places{{1, 2, 7}, {-3, 4, 1}, {5, -6, -4}};
    for (engine::Vector3 place : places) route.Mission(place);
    icons->Refresh(route.missions);

    ASSERT_EQ(icons->actionIcon.size(), places.size());
    EXPECT_EQ(icons->actionIcon[0].Get(), base);
    // Three missions give three children: the base itself and two copies, whose names end in 1 and
    // 2.
    EXPECT_EQ(map->transform().ChildCount(), 3);
    for (size_t i = 0; i < places.size(); ++i) {
        engine::GameObject* icon = icons->actionIcon[i].Get();
        ASSERT_NE(icon, nullptr) << i;
        if (i > 0) {
            EXPECT_EQ(icon->Name(), "MapActionIcon " + std::to_string(i));
        }
        EXPECT_EQ(icon->transform().Parent(), &map->transform()) << i;
        engine::Vector3 world = icon->transform().Position();
        EXPECT_FLOAT_EQ(world.x, places[i].x) << i;
        EXPECT_FLOAT_EQ(world.y, places[i].y) << i;
        EXPECT_FLOAT_EQ(icon->transform().LocalPosition().z, 0) << i;
        auto* renderer = icon->GetComponent<engine::VectorRenderer>();
        ASSERT_NE(renderer, nullptr) << i;
        ASSERT_NE(renderer->VectorImage(), nullptr) << i;
        EXPECT_EQ(renderer->VectorImage()->Name(), "MORALE_icon") << i;
    }
}

TEST_F(MapActionIconsTest, aBaseWithoutTemplateMarksOnlyTheFirstAndSaysSo) {
    engine::LogCapture log;
    // Built directly and not through Instantiate, this object has no template to copy from. With
    // two missions the first takes the object itself and the second stays unmarked, which is the 1
    // in the logged error.
    engine::GameObject* loose = engine::GameObject::Create("Loose", map);
    loose->AddComponent<engine::VectorRenderer>();
    icons->baseIcon = engine::Ref<engine::GameObject>(loose);
    route.Mission({1, 1, 0});
    route.Mission({2, 2, 0});
    icons->Refresh(route.missions);
    ASSERT_EQ(icons->actionIcon.size(), 1u);
    EXPECT_FLOAT_EQ(loose->transform().Position().x, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "1 missions are not marked"));
}

}  // namespace
