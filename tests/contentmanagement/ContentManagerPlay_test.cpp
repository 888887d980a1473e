/*
 * Checks in the running game that the bundle loader lives in the persistent scene and keeps its
 * bundles across a scene change. The path overrides are in force only while a small bundle is
 * written and loaded. The menu scene is then entered with the normal paths back, and the bundle's
 * text is read once more.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/VOVER_Scene.h"
#include "contentmanagement/AssetBundleManager.h"
#include "engine/core/SceneManager.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "support/RealContentFixture.h"

namespace {

using Vexa::ContentManagement::AssetBundles::AssetBundleManager;
using Mode = Vexa::ContentManagement::AssetBundles::AssetBundleLifecycleMode;

class ContentManagerPlayTest : public RealContentFixture {};

// The long-lived scene holds the framework's loader; a package's bundle loaded through it
// stays loaded while the player goes on to the main menu.
TEST_F(ContentManagerPlayTest, thePersistentSceneHoldsTheLoaderAndItOutlivesTheNextScene) {
    // Started before the overrides are set, so the scene itself comes from the real content.
    ASSERT_TRUE(StartPersistent());
    AssetBundleManager* manager = AssetBundleManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject().Name(), "ContentManager");

    engine::TemporaryPaths data;
    engine::Paths::SetOverrides(data.Root() + "/persistent", data.Root());
    const std::string folder = engine::Paths::StreamingAssetsPath() + "/AssetBundles/BaseGame/";
    engine::BundleWriter writer;
    writer.Add("Assets/Resource/Leaflets/first.asset", "Wir sind noch da.");
    ASSERT_TRUE(engine::Files::WriteText(folder + "basegame_assets_resources", *writer.Finish()));
    ASSERT_TRUE(engine::Files::WriteText(
        folder + "basegame_assets_resources.manifest",
        "CRC: 7\nAssets:\n- Assets/Resource/Leaflets/first.asset\nDependencies: []\n"));
    manager->LoadResourceBundles();
    // Reset before the scene change, so that the menu does not look for its content in the
    // temporary folder.
    engine::Paths::SetOverrides("", "");

    engine::SceneManager::LoadScene(std::string(VOVER_Scene::Menu_Start));
    // The new scene does not become active within the LoadScene call, so the driver runs on until
    // it is, within a limit.
    ASSERT_TRUE(driver.RunUntil(
        [] { return engine::SceneManager::GetActiveScene().Name() == VOVER_Scene::Menu_Start; },
        60));
    EXPECT_EQ(AssetBundleManager::Instance(), manager);
    EXPECT_TRUE(manager->IsManual("basegame_assets_resources"));
    std::shared_ptr<engine::TextAsset> leaflet = manager->LoadResource("Leaflets/first", {}, {});
    ASSERT_NE(leaflet, nullptr);
    EXPECT_EQ(leaflet->Text(), "Wir sind noch da.");
}

}  // namespace
