/*
 * Renders the group panel and the excess window offscreen on the real content and checks in each
 * language that their texts fit. The platform is created at the size of the test parameter, the
 * panels are built on a canvas of their own, and then one loop switches the language, measures the
 * labels, passes each known item through a slot and the information area, and saves a picture.
 * Measuring writes into the live widgets, so the real inventory is drawn again before the picture
 * is taken.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "OffscreenScreens.h"
#include "ShownTexts.h"
#include "base/GlobalEvent.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/TextTools.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "inventory/CM_InventoryController.h"
#include "inventory/CM_InventoryOpener.h"
#include "inventory/GarbageInventoryController.h"
#include "inventory/InventoryPanelBuilder.h"
#include "localisation/Localisation.h"
#include "support/RealContentFixture.h"
#include "ui/MenuWidgets.h"
#include "ui/TutorialManager.h"
#include "ui/UI_Management.h"

namespace {

using Language = Localisation::Language;
using Item = ItemData::ItemKey;

// The group panel beside the excess window on the real content, offscreen.
class InventoryScreenshotTest : public RealContentFixture,
                                public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        RealContentFixture::SetUp();
        // The platform has to exist before the game starts, so that the run begins at the screen
        // size under test.
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
        ASSERT_TRUE(StartPersistent(120));
        TutorialManager::SetTutorialsOn(false);
    }
    // Runs a frame first so that pending changes reach the picture. The name joins subject,
    // language and screen, as in "inventory_Japanese_Phone.png".
    void Shoot(const std::string& what, Language language) {
        driver.Step();
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng(what + "_" + engine::Enum<Language>::Name(language) + "_" +
                                      GetParam().name + ".png"));
    }
    // A text that is null or inactive passes, as nothing of it can be seen. Height is always
    // checked, width only if the text does not wrap, both with a tolerance of one unit for
    // rounding.
    static bool Fits(const engine::Text* text) {
        if (!text || !text->gameObject().ActiveInHierarchy()) return true;
        const engine::Rect box =
            text->gameObject().GetComponent<engine::RectTransform>()->GetRect();
        auto* shown = const_cast<engine::Text*>(text);
        return shown->PreferredHeight() <= box.height + 1 &&
               (text->Wrapping() || shown->PreferredWidth() <= box.width + 1);
    }
    // No word of the text is cut at the box's edge; Japanese and Chinese break anywhere.
    static bool WordsFit(engine::Text& text) {
        const std::string whole = text.GetText();
        const float width =
            text.gameObject().GetComponent<engine::RectTransform>()->GetRect().width;
        bool fits = true;
        for (std::string_view word : engine::TextTools::Split(whole, ' ')) {
            if (word.empty()) continue;
            text.SetText(std::string(word));
            fits = fits && text.PreferredWidth() <= width + 1;
        }
        text.SetText(whole);
        return fits;
    }
    bool SwitchTo(Language language) {
        // No change is coming if the language is already set, so waiting for the event could run
        // into the limit.
        if (Localisation::CurrentLanguage() == language) return true;
        bool updated = false;
        // Subscribed before the change is requested, so an event raised during the call is not
        // missed.
        const engine::SubscriptionId id =
            GlobalEvent::Change_UpdateLanguage.Subscribe([&updated] { updated = true; });
        Localisation::ChangeLanguage(language);
        const bool done = driver.RunUntil([&updated] { return updated; }, 300);
        // The handler refers to a local variable, so it has to be removed before the function
        // returns, also when the wait failed.
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(id);
        return done;
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

TEST_P(InventoryScreenshotTest, thePanelAndTheExcessWindowFitInEveryLanguage) {
    DataController& run = *DataController::instance.Get();
    // Both inventories are cleared first so that the picture shows the same items on each run.
    run.groupInventory.Clear();
    run.excessInventory.Clear();
    for (auto [item, amount] :
         {std::pair{Item::MONEY, 120}, std::pair{Item::FAKE_NAZI_MEMBER_ID, 1},
          std::pair{Item::MEDICINE, 3}, std::pair{Item::CRITICAL_LEAFLETS, 40}})
        run.groupInventory.Add(item, amount);
    for (auto [item, amount] : {std::pair{Item::RADIO_TRANSMITTER, 1}, std::pair{Item::PAPER, 60},
                                std::pair{Item::PIECE_OF_ART, 1}})
        run.excessInventory.Add(item, amount);
    // The main menu the game starts on would draw over the map's canvases.
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        root->SetActive(false);
    engine::RectTransform* canvas =
        MenuWidgets::Canvas("MapCanvas", -30, engine::SceneManager::GetActiveScene());
    MenuWidgets::Fill(MenuWidgets::Stretched("Map", canvas->gameObject()), {0.55f, 0.58f, 0.5f, 1});
    engine::RectTransform* map = MenuWidgets::Stretched("MapInterface", canvas->gameObject());
    InventoryPanelBuilder::Built built = InventoryPanelBuilder::Build(map->gameObject(), nullptr);
    driver.Step();
    built.excess->Open();
    built.panel->Open();
    // Gives both panels thirty frames to come to rest before anything is measured.
    driver.Step(30);
    ASSERT_TRUE(built.panel->IsVisible());
    ASSERT_TRUE(built.excess->IsVisible());
    CM_InventoryController& panel = *built.panel;
    // One slot serves as the stage for all items, so each name is measured in the same box.
    InventoryItem& shown = *panel.inventoryItems.at(1);
    for (Language language : kEveryLanguage) {
        const std::string name = engine::Enum<Language>::Name(language);
        // A failed switch ends the test, as the texts measured next would still be in the language
        // before.
        ASSERT_TRUE(SwitchTo(language)) << name;
        for (engine::Text* text :
             {panel.title.Get(), panel.sortButtonText.Get(), panel.trashButtonText.Get(),
              built.excess->excessTitleText.Get(), built.excess->pushButtonText.Get(),
              built.excess->trashallButtonText.Get()}) {
            ASSERT_NE(text, nullptr);
            EXPECT_FALSE(text->GetText().empty()) << name;
            EXPECT_TRUE(Fits(text)) << name << ": \"" << text->GetText() << "\"";
        }
        // Every item's name in a slot and its description in the information area.
        for (Item item : RunState::KnownItemKeys()) {
            if (item == Item::NONE) continue;
            const std::string key = engine::Enum<Item>::Name(item);
            // Written into the drawn item alone, without touching the inventory. The amount is
            // above one so that the label is measured in the form for several.
            shown.itemKey = item;
            shown.itemAmount = 2;
            shown.UpdateItem();
            panel.SelectItem(shown);
            const bool breaksAnywhere =
                language == Language::Japanese || language == Language::SimplifiedChinese;
            EXPECT_TRUE(Fits(shown.itemText.Get()) && (breaksAnywhere || WordsFit(*shown.itemText)))
                << name << " " << key << ": \"" << shown.itemText->GetText() << "\"";
            EXPECT_TRUE(Fits(panel.infoTitle.Get())) << name << " " << key;
            EXPECT_TRUE(Fits(panel.infoDescription.Get()))
                << name << " " << key << ": \"" << panel.infoDescription->GetText() << "\"";
            EXPECT_FALSE(panel.infoDescription->GetText().empty()) << name << " " << key;
        }
        // Draws the slots from the inventory again, replacing the last item tried. The selection
        // follows, or the information area would still describe that item.
        panel.UpdateInventory();
        panel.SelectItem(shown);
        // Moves the keyboard focus so that the picture includes a focus frame.
        panel.HandleKey(engine::KeyCode::Tab);
        panel.HandleKey(engine::KeyCode::Tab);
        // Looks through the card's parent and what lies below it. Only problems that mention a
        // placeholder fail the test here; others are passed over.
        for (const std::string& problem : ShownTexts().Problems(
                 *built.panel->opener->movedCard->gameObject().Parent(), language))
            EXPECT_EQ(problem.find("placeholder"), std::string::npos) << name << ": " << problem;
        Shoot("inventory", language);
        panel.HandleKey(engine::KeyCode::LeftArrow);
    }
}

// The name ends up in the test's name and in the picture's file name, so the two sizes do not
// overwrite each other's pictures.
INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, InventoryScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{2400, 1080, "Phone"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
