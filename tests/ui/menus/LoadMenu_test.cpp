/*
 * Tests the load menu against save files on disk: saves are written, the menu is opened, and its
 * slots are scrolled to and clicked. The slots, the index held by SaveGameSerialiser and the files
 * describe the same saves, and the tests compare them after loading, deleting, damage and
 * restarts. Saves are normally written before the menu opens, since opening lists what the index
 * holds and does not search the folder. Loading or deleting a save takes effect only after the
 * confirm window is answered with yes. The geometry helpers work in screen coordinates, so a test
 * can tell whether a control lies inside the list's visible part.
 */
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "MenuFixture.h"
#include "OlderSaves.h"
#include "base/VOVER_File.h"
#include "base/VOVER_Scene.h"
#include "base/actions/ActionObject.h"
#include "engine/io/Files.h"
#include "engine/io/Yaml.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "localisation/VexaLocalisation.h"
#include "ui/SavegameSlot.h"

namespace {

class LoadMenuTest : public MenuFixture {
protected:
    static constexpr const char* kNo =
        "ConfirmWindowCanvas/ConfirmWindow/ConfirmCard/Card/NoButton";

    // The number belongs to the object's name. In a long list the slots are reused for other
    // places, and Kept is the way to find a slot by its place.
    SavegameSlot* Slot(int i) {
        return driver.FindComponent<SavegameSlot>(kLoad + ("Slot" + std::to_string(i)));
    }
    // Counts the older saves of the first group from 0. The group's newest save is the top slot
    // itself, so child 0 is the second newest.
    static std::string Child(int k, const std::string& part) {
        return std::string(kLoad) + "Slot0/Row/Children/ChildSlot" + std::to_string(k) + "/" + part;
    }
    bool FileThere(const std::string& name) const {
        return engine::Files::Exists(SaveGameSerialiser::SlotFolderPath(0) + name);
    }
    // A missing path is reported as a failure and gives an empty rectangle, so the calling
    // geometry can go on without a null check.
    engine::Rect OnScreen(const std::string& path) const {
        auto* rect = driver.FindComponent<engine::RectTransform>(path);
        EXPECT_NE(rect, nullptr) << path;
        return rect ? OnScreen(*rect) : engine::Rect{};
    }
    static engine::Rect OnScreen(const engine::RectTransform& rect) {
        // Brings the layout up to date first; otherwise a rectangle read right after a click or a
        // scroll could still be the old one.
        engine::Canvas::UpdateAll();
        const engine::Canvas* canvas = rect.GetComponentInParent<engine::Canvas>(true);
        return engine::RectTransformUtility::ScreenRect(rect,
                                                        canvas ? canvas->EventCamera() : nullptr);
    }
    // The open menu's top slots by the place in the list they show.
    std::map<int, SavegameSlot*> Kept() {
        std::map<int, SavegameSlot*> kept;
        // Slots of older saves are marked as children and skipped. The key is the place in the
        // list, so two slots claiming the same place would leave one entry.
        for (SavegameSlot* slot : Menu().gameObject().GetComponentsInChildren<SavegameSlot>(true))
            if (!slot->isChild) kept[slot->indexInArray] = slot;
        return kept;
    }
    std::string PathOf(const SavegameSlot& slot) const {
        return std::string(kLoad) + slot.gameObject().Name();
    }
    // Turns the wheel down a notch at a time to the list's end, calling `look` before each.
    void WheelDownThroughTheList(const std::function<void()>& look) {
        driver.MoveMouse(View().center());
        // The bar's value is 1 at the top and 0 at the end. The limit of 120 notches keeps the
        // loop from running on if the end is never reached.
        for (int turn = 0; turn < 120 && Menu().scroolRect->Value() > 0; ++turn) {
            look();
            driver.Scroll({0, -1});
        }
        // The loop looks before each notch, so the position after the last one needs this extra
        // look.
        look();
    }
    // Keeps the first third of the file: of 900 bytes 300 remain. The name and the index entry
    // stay, so the damage shows only when the file is read. The file must exist.
    void Damage(const std::string& file) {
        const std::string path = SaveGameSerialiser::SlotFolderPath(0) + file;
        std::string text = *engine::Files::ReadText(path);
        ASSERT_TRUE(engine::Files::WriteText(path, text.substr(0, text.size() / 3)));
    }
    engine::Rect View() const { return OnScreen("LoadingMenuCanvas/LoadingMenu/Card/Slots"); }
    // Asks for the control's full height. A button from 90 to 130 in a view that starts at 100
    // fails here but passes CentreShows, since its centre is at 110.
    bool Shows(const std::string& path) const {
        const engine::Rect r = OnScreen(path), v = View();
        return r.yMin() >= v.yMin() && r.yMax() <= v.yMax();
    }
    bool CentreShows(const std::string& path) const {
        return View().Contains(OnScreen(path).center());
    }
    // Turns the wheel over the list, towards the control, until it shows whole.
    bool WheelTo(const std::string& path) {
        // The pointer is put over the list so that the wheel turns there.
        driver.MoveMouse(View().center());
        // Screen y grows upwards, so a control whose centre is below the view's centre needs a
        // notch of -1. The direction is worked out anew each turn, and after sixty turns the
        // answer is false if the control still does not show whole.
        for (int turn = 0; turn < 60 && !Shows(path); ++turn)
            driver.Scroll({0, OnScreen(path).center().y < View().center().y ? -1.f : 1.f});
        return Shows(path);
    }
    LoadMenuController& Menu() { return *LoadMenuController::Instance.Get(); }
    // Loading replaces the DataController, so the instance is fetched anew at each try and may be
    // absent in between.
    bool Loaded(const std::string& file) {
        return Until([&] {
            return DataController::instance && DataController::instance->LastSaveGame() == file;
        });
    }
};

TEST_F(LoadMenuTest, aSaveIsListedWithItsDatesAndLoadsAfterTheQuestion) {
    const std::string file = SaveRun("Weiße Tauben");
    OpenLoadMenu();
    ASSERT_NE(Slot(0), nullptr);
    EXPECT_FALSE(Slot(0)->IsEmpty());
    EXPECT_EQ(Slot(0)->SlotFileName(), file);
    EXPECT_EQ(Label(std::string(kLoad) + "Slot0/Row/GroupName"), "Weiße Tauben");
    EXPECT_EQ(Slot(0)->FileCreationDateText(), "2025-12-17 18:30");
    EXPECT_FALSE(Slot(0)->IngameDateText().empty());
    // The menu shows four places even when there are fewer groups.
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(Slot(i)->IsEmpty()) << i;

    // Without this change the live run would already have the awaited name, and the wait below
    // would succeed before anything was loaded.
    DataController::instance->gameSystemData.groupName = "changed since";
    ASSERT_TRUE(Click(std::string(kLoad) + "Slot0/Row/LoadButton"));
    ASSERT_TRUE(ConfirmWindow::IsVisible());
    ASSERT_TRUE(Click(kYes));
    ASSERT_TRUE(Until([] {
        return DataController::instance &&
               DataController::instance->gameSystemData.groupName == "Weiße Tauben";
    }));
    EXPECT_EQ(LoadMenuController::Instance.Get(), nullptr);
}

TEST_F(LoadMenuTest, deletingTheOnlySaveOfAGroupEmptiesItsSlotAndTheIndex) {
    const std::string file = SaveRun("Weiße Tauben");
    OpenLoadMenu();
    ASSERT_TRUE(Click(std::string(kLoad) + "Slot0/Row/DeleteButton"));
    ASSERT_TRUE(ConfirmWindow::IsVisible());
    ASSERT_TRUE(Click(kYes));
    EXPECT_FALSE(FileThere(file));
    EXPECT_TRUE(Slot(0)->IsEmpty());
    EXPECT_TRUE(SaveGameSerialiser::instance->SaveGames().empty());
}

TEST_F(LoadMenuTest, aGroupWithOlderSavesFoldsThemOutAndIsDeletedWhole) {
    std::vector<std::string> files;
    for (int week = 1; week <= 3; ++week) {
        DataController::instance->week = week;
        files.push_back(SaveRun("Gruppe Ost"));
    }
    OpenLoadMenu();
    SavegameSlot& top = *Slot(0);
    // The group's saves as the keeper kept them after pruning.
    const std::vector<std::string> kept =
        SaveGameSerialiser::instance->SaveGames().at(0).saveGameName;
    ASSERT_GE(kept.size(), 2u);
    // The newest save belongs to the top slot, so the children are one fewer than the saves kept.
    ASSERT_EQ(top.childSavegames.size(), kept.size() - 1);
    ASSERT_TRUE(Click(std::string(kLoad) + "Slot0/Row/ExpandButton"));
    // Each save of an open group takes a height of 185, the newest included: three kept saves give
    // 555. Folded, the slot goes back to 175. While the group is open the other slots are hidden.
    EXPECT_FLOAT_EQ(top.layoutElement->MinHeight(), static_cast<float>(kept.size()) * 185);
    EXPECT_TRUE(top.childSavegames[0]->gameObject().ActiveSelf());
    EXPECT_FALSE(Slot(1)->gameObject().ActiveSelf());
    ASSERT_TRUE(Click(std::string(kLoad) + "Slot0/Row/ExpandButton"));
    EXPECT_FLOAT_EQ(top.layoutElement->MinHeight(), 175);
    EXPECT_TRUE(Slot(1)->gameObject().ActiveSelf());

    // Deleting from the top row removes the whole group, older saves included, after a single
    // question.
    ASSERT_TRUE(Click(std::string(kLoad) + "Slot0/Row/DeleteButton"));
    ASSERT_TRUE(Click(kYes));
    for (const std::string& f : kept) EXPECT_FALSE(FileThere(f)) << f;
    EXPECT_TRUE(SaveGameSerialiser::instance->SaveGames().empty());
}

TEST_F(LoadMenuTest, everyOlderSaveOfASixSaveGroupIsScrolledToAndLoadedByAClick) {
    const std::vector<std::string> files = WriteOlderSaves(SaveRun("Gruppe Ost"), 6);
    OpenLoadMenu();
    SavegameSlot& top = *Slot(0);
    ASSERT_EQ(top.childSavegames.size(), 5u);
    ASSERT_TRUE(Click(std::string(kLoad) + "Slot0/Row/ExpandButton"));
    EXPECT_FLOAT_EQ(Menu().scroolRect->Value(), 0.99f);
    EXPECT_LT(Menu().scroolRect->Size(), 0.8f)
        << "the bar's handle tells how much of the group shows";
    ASSERT_FALSE(CentreShows(Child(4, "LoadButton"))) << "the oldest save starts below the view";
    // No save has this week, so finding week 1 at the end shows that the oldest save was really
    // loaded.
    DataController::instance->week = 99;
    for (int k = 0; k < 5; ++k) {
        const std::string button = Child(k, "LoadButton");
        SavegameSlot& child = *top.childSavegames[static_cast<size_t>(k)];
        // The files run from newest to oldest with the top slot's save first, so child 0 shows
        // files[1] and child 4 shows files[5].
        EXPECT_EQ(child.SlotFileName(), files[static_cast<size_t>(k) + 1]);
        // A button outside the view is clicked before it is scrolled to. Click returns true even
        // then, so it is the missing confirm window that shows the mask at work.
        if (!CentreShows(button)) {
            ASSERT_TRUE(Click(button));
            EXPECT_FALSE(ConfirmWindow::IsVisible())
                << "masked out, " << button << " takes no click";
        }
        ASSERT_TRUE(WheelTo(button)) << button;
        ASSERT_TRUE(Click(button));
        ASSERT_TRUE(ConfirmWindow::IsVisible()) << button;
        EXPECT_EQ(child.attached_type, ConfirmWindow::Type::LoadSaveGame)
            << "the question is the clicked slot's";
        // The first four questions are answered with no, which keeps the menu and its slots for
        // the next round. Only the oldest save is loaded, as loading ends the menu.
        if (k < 4) {
            ASSERT_TRUE(Click(kNo));
            continue;
        }
        ASSERT_TRUE(Click(kYes));
        ASSERT_TRUE(Loaded(files.back()));
        EXPECT_EQ(DataController::instance->week, 1);
    }
}

TEST_F(LoadMenuTest, deletingAnOlderSaveOfAnOpenGroupLeavesNoHoleAndTheLastOneFoldsTheGroup) {
    const std::vector<std::string> files = WriteOlderSaves(SaveRun("Gruppe Ost"), 4);
    OpenLoadMenu();
    SavegameSlot& top = *Slot(0);
    ASSERT_EQ(top.childSavegames.size(), 3u);
    ASSERT_TRUE(Click(std::string(kLoad) + "Slot0/Row/ExpandButton"));
    auto place = [](SavegameSlot& slot) {
        return slot.gameObject().GetComponent<engine::RectTransform>()->AnchoredPosition();
    };
    const engine::Vector2 second = place(*top.childSavegames[1]);
    // Held as a pointer because the slot's index changes from 2 to 1 when the one before it is
    // deleted.
    SavegameSlot* third = top.childSavegames[2].Get();

    ASSERT_TRUE(WheelTo(Child(1, "DeleteButton")));
    ASSERT_TRUE(Click(Child(1, "DeleteButton")));
    ASSERT_TRUE(Click(kYes));
    driver.Step(2);
    // Child 1 shows files[2], as the top slot holds files[0].
    EXPECT_FALSE(FileThere(files[2]));
    ASSERT_EQ(top.childSavegames.size(), 2u);
    EXPECT_EQ(place(*third), second) << "the save below moves up into the deleted one's place";
    // Three saves remain, the newest and two older ones: 3 * 185 = 555.
    EXPECT_FLOAT_EQ(top.layoutElement->MinHeight(), 3 * 185.f);
    EXPECT_FALSE(Slot(1)->gameObject().ActiveSelf()) << "the group stays open";

    // The remaining slots keep their object names after the deletion, so they are still ChildSlot2
    // and ChildSlot0.
    for (int k : {2, 0}) {
        const std::string button = Child(k, "DeleteButton");
        ASSERT_TRUE(WheelTo(button)) << button;
        ASSERT_TRUE(Click(button));
        ASSERT_TRUE(Click(kYes));
        driver.Step(2);
    }
    EXPECT_TRUE(top.childSavegames.empty());
    EXPECT_FLOAT_EQ(top.layoutElement->MinHeight(), 175)
        << "with only its newest save the group folds";
    EXPECT_TRUE(Slot(1)->gameObject().ActiveSelf());
    EXPECT_FALSE(top.expandButton->gameObject().ActiveSelf());
    // Deleting through the child slots never touches the group's newest save.
    EXPECT_TRUE(FileThere(files[0]));
}

TEST_F(LoadMenuTest, theMenuOpensAtTheTopAndAGroupFoldedAgainLeavesTheListWhereItWas) {
    WriteOlderSaves(SaveRun("Gruppe Ost"), 6);
    OpenLoadMenu();
    EXPECT_FLOAT_EQ(Menu().scroolRect->Value(), 1);
    EXPECT_FLOAT_EQ(Menu().scroolRect->Size(), 1) << "four places fit: nothing to scroll";
    const std::string row = std::string(kLoad) + "Slot0/Row";
    // The position before unfolding is the measure for the one after folding again.
    const engine::Rect folded = OnScreen(row);
    EXPECT_NEAR(folded.yMax(), View().yMax(), 10) << "the first slot heads the list";

    ASSERT_TRUE(Click(row + "/ExpandButton"));
    // Scrolls to the oldest save and back, so that the group is folded after the list has really
    // been moved, not from its untouched starting position.
    ASSERT_TRUE(WheelTo(Child(4, "DeleteButton")));
    ASSERT_TRUE(WheelTo(row + "/ExpandButton"));
    ASSERT_TRUE(Click(row + "/ExpandButton"));
    const engine::Rect back = OnScreen(row);
    EXPECT_NEAR(back.y, folded.y, 0.5f);
    EXPECT_NEAR(back.height, folded.height, 0.5f);
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(Shows(std::string(kLoad) + "Slot" + std::to_string(i) + "/Row")) << i;
    EXPECT_FLOAT_EQ(Menu().scroolRect->Size(), 1);
    EXPECT_FALSE(Slot(0)->childSavegames[4]->gameObject().ActiveInHierarchy());
}

TEST_F(LoadMenuTest, groupsBeyondTheFourPlacesAreScrolledToAndLoaded) {
    for (int week = 1; week <= 6; ++week) {
        DataController::instance->week = week;
        SaveRun("Gruppe " + std::to_string(week));
    }
    OpenLoadMenu();
    ASSERT_NE(Slot(5), nullptr) << "a slot for each group";
    EXPECT_FLOAT_EQ(Menu().scroolRect->Value(), 1);
    EXPECT_LT(Menu().scroolRect->Size(), 1);
    const std::string button = std::string(kLoad) + "Slot5/Row/LoadButton";
    ASSERT_FALSE(CentreShows(button));
    ASSERT_TRUE(Click(button));
    EXPECT_FALSE(ConfirmWindow::IsVisible()) << "masked out, the sixth group takes no click";
    ASSERT_TRUE(WheelTo(button));
    EXPECT_NEAR(Menu().scroolRect->Value(), 0, 0.05f) << "the last group lies at the list's end";
    // Both are copied before the click, because the menu and its slots are gone once the save is
    // loaded.
    const std::string group = Slot(5)->MyHeader()->GroupName, file = Slot(5)->SlotFileName();
    DataController::instance->gameSystemData.groupName = "changed since";
    ASSERT_TRUE(Click(button));
    ASSERT_TRUE(Click(kYes));
    ASSERT_TRUE(Loaded(file));
    EXPECT_EQ(DataController::instance->gameSystemData.groupName, group);
}

TEST_F(LoadMenuTest, anEmptySlotOffersOnlyANewGame) {
    SaveRun("Weiße Tauben");
    OpenLoadMenu();
    const std::string empty = std::string(kLoad) + "Slot2/Row/";
    // Makes sure the button exists and is merely hidden; the next check also dereferences it.
    ASSERT_NE(driver.Find(empty + "DeleteButton"), nullptr);
    EXPECT_FALSE(driver.Find(empty + "DeleteButton")->ActiveInHierarchy())
        << "an empty slot offers a deletion";
    EXPECT_EQ(Label(empty + "LoadButton"),
              Localisation::ui().StartText(LocalisationUI::Start::NewGame));
    EXPECT_EQ(Label(std::string(kLoad) + "Slot0/Row/LoadButton"),
              Localisation::ui().StartText(LocalisationUI::Start::LoadGame));
    EXPECT_TRUE(driver.Find(std::string(kLoad) + "Slot0/Row/DeleteButton")->ActiveInHierarchy());
    // The same button serves both cases: on an empty slot it leads to the game mode menu, with no
    // save to ask about.
    ASSERT_TRUE(Click(empty + "LoadButton"));
    ASSERT_TRUE(Until([] { return GameModeMenu::IsActive; }));
}

// Regression: every language wrote the date in the German form, and with the month of the
// language the slots had been built in.
TEST_F(LoadMenuTest, theInGameDateIsWrittenInTheFormOfTheCurrentLanguage) {
    using Language = Localisation::Language;
    SaveRun("Weiße Tauben");
    struct Case {
        Language language;
        const char* date;
    };
    // The save is written once, before the loop, so the different forms can only come from how the
    // slot writes the date. The menu is opened anew for each language.
    for (const Case& c :
         {Case{Language::English, "30 January 1933"}, Case{Language::German, "30. Januar 1933"},
          Case{Language::French, "30 janvier 1933"}, Case{Language::Spanish, "30 de enero de 1933"},
          Case{Language::Russian, "30 января 1933 г."},
          Case{Language::Japanese, "1933年1月30日"}}) {
        Localisation::ChangeLanguage(c.language);
        driver.Step(3);
        OpenLoadMenu();
        EXPECT_EQ(Slot(0)->IngameDateText(), c.date) << engine::Enum<Language>::Name(c.language);
        ASSERT_TRUE(Click("LoadingMenuCanvas/LoadingMenu/Card/CloseButton"));
        driver.Step(3);
    }
}

TEST_F(LoadMenuTest, scrollingWaitsForTheLayoutAndCountsFromEitherEnd) {
    OpenLoadMenu();
    LoadMenuController& menu = *LoadMenuController::Instance.Get();
    ASSERT_TRUE(menu.scroolRect);
    const engine::Canvas* canvas = menu.GetComponentInParent<engine::Canvas>(true);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->SortingLayerName(), "UIForeground");
    EXPECT_FLOAT_EQ(menu.scroolRect->Value(), 1) << "the menu opens scrolled to the top";
    struct Case {
        float position;
        bool initPos;
        float expected;
    };
    // With initPos the position is the bar's value itself, 0.25. Without it the position counts
    // from the top, which gives 1 - 0.25 = 0.75.
    for (const Case& c : {Case{0.25f, true, 0.25f}, Case{0.25f, false, 0.75f}}) {
        // Puts the bar back to 1, so that the check before the wait also means something in the
        // second case.
        menu.SetScrollbarUp();
        menu.RefreshScrolling(c.position, c.initPos);
        // One step is too early for the new position; it is applied only after a short time has
        // passed.
        driver.Step();
        EXPECT_FLOAT_EQ(menu.scroolRect->Value(), 1) << "not before the wait";
        driver.AdvanceSeconds(0.1f);
        EXPECT_FLOAT_EQ(menu.scroolRect->Value(), c.expected);
    }
}

TEST_F(LoadMenuTest, theOlderListingReadsJsonSavesAndEntersThemIntoTheIndexOnce) {
    const std::string yaml = SaveRun("Weiße Tauben");
    const std::string folder = SaveGameSerialiser::SlotFolderPath(0);
    const std::string json = "autosave_19330301_2512171830.json";
    // The good .json file holds the YAML save's text unchanged. The second file has unclosed
    // brackets and cannot be read as either format.
    ASSERT_TRUE(engine::Files::WriteText(folder + json, *engine::Files::ReadText(folder + yaml)));
    ASSERT_TRUE(
        engine::Files::WriteText(folder + "autosave_19330302_2512171831.json", "{not: [a save"));
    SaveGameSerialiser& saves = *SaveGameSerialiser::instance.Get();
    // Empties the index in memory while the files stay, so the listing has something to enter.
    saves.SaveGames().clear();
    OpenLoadMenu();
    LoadMenuController& menu = *LoadMenuController::Instance.Get();
    std::vector<SaveGame> read;
    std::vector<std::string> names;
    menu.GetSaveGames(read, names);
    ASSERT_EQ(names, std::vector<std::string>{json}) << "the unreadable file is left out";
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].dataControllerSerialisation.gameSystemData.groupName, "Weiße Tauben");
    EXPECT_TRUE(saves.SaveGamesAdded);
    // Taken after the first listing, so the second one is measured against an index that already
    // has the entry.
    const size_t entries = saves.SaveGames().size();
    menu.GetSaveGames(read, names);
    EXPECT_EQ(saves.SaveGames().size(), entries) << "a second listing adds nothing";
}

// Counts the actions below the current DataController, so after a load it looks at the new run's
// object.
size_t LiveActions() {
    return DataController::instance->gameObject()
        .GetComponentsInChildren<ActionObject>(true)
        .size();
}

// Takes the action's key from the chapter's data and plans it. The data must be loaded first, as
// `at` throws for a row that does not exist.
void PlanAction(int row) {
    DataController& c = *DataController::instance.Get();
    const keys::ActionKey key = c.allActionData.at(static_cast<size_t>(row))->actionKey;
    ActionObject::Create(key)->Initialise(key);
}

TEST_F(LoadMenuTest, loadingDuringPlayReplacesTheRunInsteadOfAddingToIt) {
    // The save: chapter 2, one planned action, two candidates.
    DataController* c = DataController::instance.Get();
    c->PrepareChapter(GameSystemData::Chapter::Chapter2);
    c->LoadData();
    PlanAction(0);
    // Persons of a run have ids of their own; a save in which two share one is refused.
    c->memberCandidates = {std::make_shared<MemberData>(), std::make_shared<MemberData>()};
    for (const auto& candidate : c->memberCandidates) candidate->Initialize();
    const std::string file = SaveRun("Gespeicherte Gruppe");
    // Confirms that the save holds exactly one action, the number expected again after loading.
    const int savedChapterActions = static_cast<int>(LiveActions());
    ASSERT_EQ(savedChapterActions, 1);

    // The live run: chapter 1, three planned actions, four candidates, in the game scene.
    c->PrepareChapter(GameSystemData::Chapter::Chapter1);
    c->LoadData();
    // The first run's action is removed at once, so that the live run has exactly the three
    // planned next.
    for (ActionObject* a : c->gameObject().GetComponentsInChildren<ActionObject>(true))
        engine::DestroyImmediate(&a->gameObject());
    for (int row : {1, 2, 3}) PlanAction(row);
    // The live counts differ from the saved ones on purpose: a load that added to the run would
    // give 4 actions instead of 1 and 6 candidates instead of 2. All four entries share one
    // object, as only their number matters.
    c->memberCandidates.assign(4, std::make_shared<MemberData>());
    c->gameSystemData.groupName = "Laufende Gruppe";
    // This reference turns false when the old controller is destroyed, which the wait below
    // requires before it looks at the new one.
    engine::Ref<DataController> live(c);
    VOVER_Scene::Load(VOVER_Scene::Game_CurrentChapter());
    // The main menu's scene has to be gone before the load menu is added on top of the running
    // game.
    ASSERT_TRUE(
        Until([] { return !engine::SceneManager::GetSceneByName("MenuScreen").IsValid(); }));
    VOVER_Scene::Load_Additional("LoadingMenu");
    ASSERT_TRUE(Until([] { return LoadMenuController::Instance.Get() != nullptr; }));
    driver.Step(2);

    ASSERT_TRUE(Click(std::string(kLoad) + "Slot0/Row/LoadButton"));
    ASSERT_TRUE(Click(kYes));
    // "Persistent" starts afresh and hands the save over a few seconds later.
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            return !live && DataController::instance &&
                   DataController::instance->gameSystemData.groupName == "Gespeicherte Gruppe";
        },
        2000));
    DataController& loaded = *DataController::instance.Get();
    EXPECT_EQ(loaded.Chapter(), GameSystemData::Chapter::Chapter2);
    EXPECT_EQ(LiveActions(), 1u);
    EXPECT_EQ(loaded.memberCandidates.size(), 2u);
    EXPECT_EQ(loaded.LastSaveGame(), file);
}

TEST_F(LoadMenuTest, aGroupWhoseFilesAreAllDamagedStaysListedAsDamagedAndCanBeDeleted) {
    const std::string good = SaveRun("Heile Gruppe");
    // A different identifier makes the second save a group of its own instead of a newer save of
    // the first.
    DataController::instance->gameSystemData.GameIdentifier += 1;
    const std::string bad = SaveRun("Beschädigte Gruppe");
    // The file is damaged only after the restart, so the start still sees it whole and the index
    // keeps its entry.
    Restart();
    Damage(bad);
    OpenLoadMenu();
    // Found when its slot shows, the damaged group keeps its place, the newest, at the top.
    ASSERT_FALSE(Slot(0)->IsEmpty());
    EXPECT_FALSE(Slot(1)->IsDamaged());
    EXPECT_EQ(Slot(1)->SlotFileName(), good);
    EXPECT_TRUE(Slot(0)->IsDamaged());
    EXPECT_EQ(Slot(0)->SlotFileName(), bad);
    EXPECT_EQ(Label(std::string(kLoad) + "Slot0/Row/GroupName"), "Beschädigte Gruppe");
    EXPECT_EQ(Label(std::string(kLoad) + "Slot0/Row/GameMode"),
              VexaLocalisation::TextOf(LocalisationVexa::SAVEGAME_DAMAGED));

    EXPECT_FALSE(Slot(0)->loadButton->Interactable()) << "a damaged save offers no loading";
    EXPECT_TRUE(Slot(1)->loadButton->Interactable());
    // Calls the handler directly, past the disabled button: even then no question may appear.
    Slot(0)->Button_LoadSaveGame();
    driver.Step(2);
    EXPECT_FALSE(ConfirmWindow::IsVisible());
    ASSERT_TRUE(Click(std::string(kLoad) + "Slot0/Row/DeleteButton"));
    ASSERT_TRUE(Click(kYes));
    EXPECT_FALSE(FileThere(bad));
    EXPECT_TRUE(FileThere(good));
    // The deleted group leaves an empty slot in its place, while the good group's file is
    // untouched.
    EXPECT_TRUE(Slot(0)->IsEmpty());
    EXPECT_TRUE(SaveGameSerialiser::instance->unusableSaves.empty());
}

TEST_F(LoadMenuTest, aFewSlotsShowTheGroupsTheWheelBringsIntoViewAndTheLastOneLoads) {
    SaveGroups(14);
    // A copy, because it is still needed after the load has replaced the running game.
    const std::vector<SaveGameHeader> index = SaveGameSerialiser::instance->SaveGames();
    ASSERT_EQ(index.size(), 14u);
    OpenLoadMenu();
    EXPECT_LT(Menu().scroolRect->Size(), 0.35f) << "the bar stands for all fourteen groups";
    std::set<int> shown;
    WheelDownThroughTheList([&] {
        const std::map<int, SavegameSlot*> kept = Kept();
        // The number of slots stays limited however long the list is; scrolling gives the same
        // slots other places.
        EXPECT_LE(kept.size(), LoadMenuController::kKeptSlots);
        for (const auto& [place, slot] : kept) {
            const engine::Rect row = OnScreen(*slot->rectTransform), view = View();
            // Slots wholly above or below the view are not judged. A row that is partly visible
            // must already show the right group.
            if (row.yMax() < view.yMin() || row.yMin() > view.yMax()) continue;
            ASSERT_GE(place, 0);
            ASSERT_LT(place, 14);
            shown.insert(place);
            ASSERT_NE(slot->MyHeader(), nullptr) << place;
            EXPECT_EQ(slot->MyHeader()->GroupName, index[static_cast<size_t>(place)].GroupName);
            EXPECT_EQ(slot->SlotFileName(), index[static_cast<size_t>(place)].saveGameName.front());
        }
    });
    EXPECT_EQ(shown.size(), 14u) << "every group came into view once the wheel went down";
    // For a place without a slot the map's operator gives a null pointer, which the next line
    // catches. The newest group comes first, so place 13 is the oldest, Gruppe 1.
    SavegameSlot* last = Kept()[13];
    ASSERT_NE(last, nullptr);
    const std::string button = PathOf(*last) + "/Row/LoadButton";
    ASSERT_TRUE(CentreShows(button));
    ASSERT_TRUE(Click(button));
    ASSERT_TRUE(Click(kYes));
    ASSERT_TRUE(Loaded(index.back().saveGameName.front()));
    EXPECT_EQ(DataController::instance->gameSystemData.groupName, "Gruppe 1");
}

TEST_F(LoadMenuTest, aDamagedSaveIsFoundWhenItsSlotComesIntoView) {
    SaveGroups(12);
    Restart();
    // Place 10 of 12 lies below the first view, so opening the menu does not read this save yet.
    const SaveGameHeader far = SaveGameSerialiser::instance->SaveGames()[10];
    Damage(far.saveGameName.front());
    OpenLoadMenu();
    EXPECT_TRUE(SaveGameSerialiser::instance->unusableSaves.empty())
        << "the group was read before its slot showed";
    // No look is needed; scrolling past is enough for the slot to show and its file to be read.
    WheelDownThroughTheList([] {});
    std::map<int, SavegameSlot*> kept = Kept();
    ASSERT_NE(kept[10], nullptr);
    ASSERT_NE(kept[11], nullptr);
    EXPECT_TRUE(kept[10]->IsDamaged());
    EXPECT_EQ(kept[10]->MyHeader()->GroupName, far.GroupName);
    EXPECT_FALSE(kept[10]->loadButton->Interactable());
    EXPECT_FALSE(kept[11]->IsDamaged());
    ASSERT_EQ(SaveGameSerialiser::instance->unusableSaves.size(), 1u);
    EXPECT_EQ(SaveGameSerialiser::instance->unusableSaves[0].GroupName, far.GroupName);
    // The path is built from the slot's own name, because a reused slot's number need not match
    // its place.
    ASSERT_TRUE(Click(PathOf(*kept[10]) + "/Row/DeleteButton"));
    ASSERT_TRUE(Click(kYes));
    EXPECT_FALSE(FileThere(far.saveGameName.front()));
    EXPECT_TRUE(SaveGameSerialiser::instance->unusableSaves.empty());
}

// The menu lists what the index holds; a save put in the folder by hand is only found by the
// next start, which rebuilds an index that is missing or no longer matches the files.
TEST_F(LoadMenuTest, anIndexMissingOrBehindTheFilesIsRebuiltAtTheNextStart) {
    // Each round begins without saves: first the index stays but lacks a file, then it is deleted
    // before the restart.
    for (const bool crashed : {false, true}) {
        SCOPED_TRACE(crashed ? "after a crash, without the index" : "with an index behind");
        const std::string north = SaveRun("Gruppe Nord");
        std::optional<SaveGame> copy = SaveGameSerialiser::PreLoad(north);
        ASSERT_TRUE(copy);
        copy->dataControllerSerialisation.gameSystemData.groupName = "Gruppe Süd";
        // With a new name and identifier the copy counts as another group, not as a second save of
        // Gruppe Nord.
        copy->dataControllerSerialisation.gameSystemData.GameIdentifier += 1;
        std::string text;
        ASSERT_TRUE(engine::Yaml::Write(*copy, text));
        // The name's last part is a time of 17:00, earlier than the 18:30 of the first save, so
        // this group is expected in the second slot. Writing the file directly leaves the index
        // unaware of it.
        const std::string south = "autosave_19330130_2512171700.yaml";
        ASSERT_TRUE(SaveGameSerialiser::WriteStreamToFile(0, south, text));
        OpenLoadMenu();
        EXPECT_EQ(Slot(0)->SlotFileName(), north);
        EXPECT_TRUE(Slot(1)->IsEmpty()) << "the folder was read on opening";
        ASSERT_TRUE(Click("LoadingMenuCanvas/LoadingMenu/Card/CloseButton"));
        driver.Step(3);

        if (crashed) {
            ASSERT_TRUE(engine::Files::Delete(VOVER_File::DIR_SaveGames() + "header.yaml"));
        }
        Restart(!crashed);
        const std::optional<std::string> index =
            engine::Files::ReadText(VOVER_File::DIR_SaveGames() + "header.yaml");
        ASSERT_TRUE(index);
        EXPECT_NE(index->find("Gruppe Süd"), std::string::npos) << "the rebuilt index is written";
        OpenLoadMenu();
        EXPECT_EQ(Slot(0)->SlotFileName(), north);
        EXPECT_EQ(Slot(1)->SlotFileName(), south);
        EXPECT_EQ(Slot(1)->MyHeader()->GroupName, "Gruppe Süd");
        ASSERT_TRUE(Click("LoadingMenuCanvas/LoadingMenu/Card/CloseButton"));
        driver.Step(3);
        // Clears the files and the index and restarts, so that the second round does not find the
        // first one's groups.
        SaveGameSerialiser::DeleateAllSaves();
        engine::Files::Delete(VOVER_File::DIR_SaveGames() + "header.yaml");
        Restart();
    }
}

TEST_F(LoadMenuTest, anIndexEntryNamingNoSaveIsLeftOut) {
    const std::string file = SaveRun("Weiße Tauben");
    SaveGameHeader nameless;
    // The entry has a group name but no save name. It is inserted at the front, where it would
    // take the first slot if the menu did not leave it out.
    nameless.GroupName = "Ohne Namen";
    auto& index = SaveGameSerialiser::instance->SaveGames();
    index.insert(index.begin(), nameless);
    OpenLoadMenu();
    EXPECT_EQ(Slot(0)->SlotFileName(), file);
    EXPECT_TRUE(Slot(1)->IsEmpty());
}

}  // namespace
