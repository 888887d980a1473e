/*
 * Plays one long story in which each stage needs the one before: money wins a contact, the log
 * announces it, the panel on the map spends it, and books then win a second one that gets a screen
 * of its own. Items are given straight to DataController, while the panel and the screen are
 * worked by keys and clicks through the driver. Results are read back from the inventories, the
 * tracker and the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "base/GameIO.h"
#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/ui/UiRaycaster.h"
#include "game/DataController.h"
#include "members/ProgressTracker.h"
#include "perks/CM_ContactsInventory.h"
#include "perks/PerkCard.h"
#include "perks/PerkVisualisationController.h"
#include "support/ChapterPlayFixture.h"
#include "ui/GameMessageLog.h"
#include "ui/TutorialManager.h"

namespace {

using P = keys::PerkKey;
using Item = ItemData::ItemKey;

constexpr const char* kPanel = "ChapterCanvas/MapInterface/ContactsPanel/";

// The real scenes on the real content: a contact is won, announced and used on the map.
class ContactsPlayTest : public ChapterPlayFixture {
protected:
    // A message may be on show or still waiting its turn, so both lists are searched. Null lines
    // are skipped, and without a log the answer is false.
    static bool LogHolds(const std::string& part) {
        GameMessageLog* messages = GameMessageLog::instance.Get();
        if (!messages) return false;
        auto holds = [&](const auto& line) {
            return line && line->message.find(part) != std::string::npos;
        };
        return std::any_of(messages->currentLog.begin(), messages->currentLog.end(), holds) ||
               std::any_of(messages->waitingLine.begin(), messages->waitingLine.end(), holds);
    }
    // Null if there is no log, no card object in it, or no PerkCard on that object, so the caller
    // has one check to make.
    static PerkCard* LogCard() {
        GameMessageLog* messages = GameMessageLog::instance.Get();
        engine::GameObject* holder = messages ? messages->perkCard.Get() : nullptr;
        return holder ? holder->GetComponent<PerkCard>() : nullptr;
    }
};

TEST_F(ContactsPlayTest, aWonContactIsAnnouncedUsedOnTheMapAndPresentedOnItsScreen) {
    ASSERT_TRUE(StartPersistent());
    TutorialManager::SetTutorialsOn(false);
    // Used across the scene changes below, so the controller has to outlive them.
    DataController& run = *DataController::instance.Get();
    run.PrepareChapter(GameSystemData::Chapter::Chapter1);
    run.SetFirstAsFounder();
    ASSERT_NE(ProgressTracker::instance.Get(), nullptr);

    // The gain itself has to win the contact; nothing here activates the perk by hand.
    run.ChangeSpecificItemData(Item::MONEY, 300, true, true,
                               RunState::supporterChangeReason::missions);
    driver.Step();
    ASSERT_TRUE(ProgressTracker::IsPerkActive(P::MoneyPatron));
    std::shared_ptr<PerkBonus> patron;
    ASSERT_TRUE(ProgressTracker::GetPerkBonus(P::MoneyPatron, patron));
    EXPECT_TRUE(LogHolds(patron->UsedTitle())) << "the log names the new contact";
    PerkCard* announced = LogCard();
    ASSERT_NE(announced, nullptr);
    EXPECT_TRUE(announced->Visible());
    EXPECT_EQ(announced->myKey, P::MoneyPatron);
    // The driver looks objects up by their full path, so it is put together from the card upwards,
    // with each parent's name set in front.
    std::string path = announced->card->Name();
    for (engine::GameObject* p = announced->card->Parent(); p; p = p->Parent())
        path = p->Name() + "/" + path;
    const auto middle = driver.ScreenPointOf(path);
    ASSERT_TRUE(middle);
    for (const auto& hit : engine::UiRaycaster::RaycastAll(*middle)) {
        const engine::GameObject* at = hit.gameObject.Get();
        // The loop needs no body: it climbs from the hit object until it meets the notice or runs
        // out of parents. Null at the end means the hit lies outside the notice, which is what
        // each hit must show.
        for (; at && at != &announced->gameObject(); at = at->Parent()) {
        }
        EXPECT_EQ(at, nullptr) << hit.gameObject->Name()
                               << " of the passing notice catches a click meant for what lies "
                                  "under it";
    }
    driver.AdvanceSeconds(6);
    EXPECT_FALSE(announced->Visible()) << "it slides out again";

    ASSERT_TRUE(EnterMap());
    driver.PressKey(engine::KeyCode::C);
    driver.Step(10);
    CM_ContactsInventory* panel = CM_ContactsInventory::instance.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsVisible()) << "the contacts key opens the panel";
    ASSERT_EQ(panel->slots[0]->PerkbonusKey(), P::MoneyPatron);
    const int money = run.groupInventory.Count(Item::MONEY);
    // The first click pins the contact and the second confirms it, so the pin is asserted in
    // between.
    ASSERT_TRUE(driver.Click(std::string(kPanel) + "Body/Slot0"));
    ASSERT_TRUE(panel->cardFix);
    ASSERT_TRUE(driver.Click(std::string(kPanel) + "PerkCard/Card/Confirm"));
    // Part of the gain may land in the excess inventory, so both counts are added up.
    EXPECT_EQ(run.groupInventory.Count(Item::MONEY) + run.excessInventory.Count(Item::MONEY),
              money + 150);
    driver.Step(10);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(panel->slots[0]->IsVisible()) << "the used contact's slot goes";
    // With nothing left over here, the one card on the later screen can only be the new contact's.
    EXPECT_TRUE(ProgressTracker::AvailablePerkBonuses().empty());

    run.ChangeSpecificItemData(Item::BOOKS, 40, true, true,
                               RunState::supporterChangeReason::missions);
    ASSERT_TRUE(ProgressTracker::IsPerkActive(P::BooksExile));
    int left = 0;
    // Subscribed before the screen starts, so its signal cannot be missed. A count, unlike a flag,
    // would also show a signal sent twice.
    PerkVisualisationController::Left.Subscribe([&left] { ++left; });
    ASSERT_TRUE(PerkVisualisationController::StartPerkScreen());
    PerkVisualisationController* screen = nullptr;
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            // The search is repeated at each poll because the controller may not exist yet, and a
            // null screen just means waiting on. The arrow's holder turning active marks the point
            // where Continue can be clicked.
            auto found = engine::FindObjectsOfType<PerkVisualisationController>(true);
            screen = found.empty() ? nullptr : found[0];
            return screen && screen->continueArrowHolder->ActiveSelf();
        },
        600));
    EXPECT_EQ(screen->perksAmount, 1);
    EXPECT_EQ(screen->activePerkCards[0]->myKey, P::BooksExile);
    ASSERT_TRUE(driver.Click("UsablePerksCanvas/Screen/Continue"));
    driver.Step(5);
    // Leaving is checked three ways: the signal came exactly once, the screen's scene is unloaded,
    // and the chapter's scene is current again.
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName(VOVER_Scene::Screen_UsablePerks).IsLoaded())
        << "handed back to the chapter";
    EXPECT_EQ(Scene(), "Game_Ch01");
}

}  // namespace
