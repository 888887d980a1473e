/*
 * Loads the music test scene and works its panel by clicks, checking the player's state and the
 * panel's status text. The music is started before a layer is switched, and the same button turns
 * its layer on and then off.
 */
#include <string>

#include "MenuFixture.h"
#include "audio/LayeredMusic.h"
#include "base/VOVER_Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"

namespace {

class LayeredMusicSceneTest : public MenuFixture {};

TEST_F(LayeredMusicSceneTest, ThePanelSwitchesTheShippedStemsAndLogsWhatItDid) {
    ASSERT_TRUE(VOVER_Scene::Load("LayeredMusicTest"));
    ASSERT_TRUE(Until([&] { return driver.Find("Playground/Card/Layer1") != nullptr; }));
    auto* player = driver.FindComponent<LayeredMusic>("LayeredMusic");
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->musicLayerData.size(), 3u);
    for (const auto& layer : player->musicLayerData) {
        ASSERT_NE(layer.layerClip, nullptr) << layer.editorName;
        EXPECT_NEAR(layer.layerClip->Length(), 9.6, 1e-3) << layer.editorName;
    }
    EXPECT_NEAR(player->LoopLength(), 9.6, 1e-3);

    ASSERT_TRUE(Click("Playground/Card/Start"));
    ASSERT_TRUE(Click("Playground/Card/Layer2"));
    driver.Step(2);
    EXPECT_TRUE(player->Music_IsPlaying());
    EXPECT_TRUE(player->Layer_IsPlaying(2));
    EXPECT_FALSE(player->Layer_IsPlaying(1));
    // Each source plays although layer 1 is off, so a silent layer does not mean a stopped source.
    for (auto* source : player->audioSources) EXPECT_TRUE(source->IsPlaying());
    ASSERT_TRUE(Click("Playground/Card/Layer2"));
    EXPECT_FALSE(player->Layer_IsPlaying(2));

    // The label keeps its earlier lines. The capital A stops the search for "Activating Layer 2"
    // from matching "Deactivating Layer 2".
    const std::string log = Label("Playground/Card/Status");
    EXPECT_NE(log.find("Start Playing."), std::string::npos) << log;
    EXPECT_NE(log.find("Activating Layer 2"), std::string::npos) << log;
    EXPECT_NE(log.find("Deactivating Layer 2"), std::string::npos) << log;
    ASSERT_TRUE(Click("Playground/Card/Stop"));
    EXPECT_FALSE(player->Music_IsPlaying());
}

}  // namespace
