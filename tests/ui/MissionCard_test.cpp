#include "ui/MissionCard.h"

#include <gtest/gtest.h>

#include <memory>

#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "narrative/MemberEventController.h"
#include "narrative/UnlockCardSlot.h"
#include "support/TestWorld.h"
#include "ui/QuitMenue.h"

namespace {

using Key = keys::ActionKey;

class MissionCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        controller = world.AddController();
        world.driver.Step();
        controller->allActionData.clear();
        for (auto [key, required] :
             {std::pair{Key::SPREAD_LEAFLETS_TEMPELHOF_1, Key::CONTACT_SUPPORTER_TEMPELHOF_1},
              std::pair{Key::HIDE_REFUGEE_STEGLITZ_CH1, Key::HE_JEWISH_DOCTOR}}) {
            auto row = std::make_shared<ActionData>();
            row->actionKey = key;
            row->requiredTokenData = required;
            controller->allActionData.push_back(row);
        }
        auto* canvas = engine::RectTransform::CreateObject("Canvas", nullptr);
        canvas->gameObject().AddComponent<engine::Canvas>();
        card = MissionCard::Build(canvas->gameObject());
        world.driver.Step();
    }

    float CardX() const {
        return static_cast<engine::RectTransform&>(card->card->transform()).AnchoredPosition().x;
    }

    TestWorld world;
    DataController* controller = nullptr;
    MissionCard* card = nullptr;
};

TEST_F(MissionCardTest, TheCardFindsTheActionATokenUnlocksAndKeepsItsLastOneOtherwise) {
    EXPECT_FALSE(card->Visible());
    EXPECT_FALSE(card->Initialise_RequiredTokenData(Key::NONE, nullptr));
    EXPECT_TRUE(card->Initialise_RequiredTokenData(Key::HE_JEWISH_DOCTOR, nullptr));
    EXPECT_EQ(card->usedKey, Key::HIDE_REFUGEE_STEGLITZ_CH1);
    EXPECT_FALSE(card->Initialise_RequiredTokenData(Key::FIND_MEMBER, nullptr));
    EXPECT_EQ(card->usedKey, Key::HIDE_REFUGEE_STEGLITZ_CH1);
    // The narrative code reaches the card without knowing it.
    ASSERT_EQ(UnlockCardSlot::Current(), card);
    EXPECT_TRUE(
        UnlockCardSlot::Current()->ShowForToken(Key::CONTACT_SUPPORTER_TEMPELHOF_1, nullptr));
    EXPECT_EQ(card->usedKey, Key::SPREAD_LEAFLETS_TEMPELHOF_1);
    EXPECT_TRUE(card->Visible());
}

TEST_F(MissionCardTest, OnTheCityMapAMarkersActionComesFirstThenAnyChapterUnlockedRow) {
    auto chapterRow = [&](Key key, Key token) {
        auto row = std::make_shared<ActionData>();
        row->actionKey = key;
        row->requiredTokenChapter = {token};
        controller->allActionData.push_back(row);
    };
    chapterRow(Key::PRINT_FLYER, Key::HE_JEWISH_DOCTOR);
    chapterRow(Key::PRINT_BOOKS, Key::HE_JEWISH_DOCTOR);
    chapterRow(Key::CONVINCE_FRIENDS, Key::WRITE_FLYER);
    // Without the map only the data-unlocked rows count.
    EXPECT_FALSE(card->Initialise_RequiredTokenData(Key::WRITE_FLYER, nullptr));
    EXPECT_EQ(card->usedKey, Key::NONE);

    auto* map = engine::GameObject::Create("CityMap")->AddComponent<CityMapController>();
    for (Key key : {Key::FIND_MEMBER, Key::PRINT_BOOKS}) {
        auto* marker = engine::GameObject::Create("Marker")->AddComponent<CM_ActionMarker>();
        marker->actionKey = key;
        map->RegisterActionMarker(key, *marker);
    }
    world.driver.Step();
    ASSERT_EQ(CityMapController::instance.Get(), map);
    struct Case {
        Key token;
        Key shown;
        const char* line;
    };
    for (const Case& c :
         {Case{Key::HE_JEWISH_DOCTOR, Key::PRINT_BOOKS,
               "MissionCard\tActionMarker: Found chapter-unlocked Token HE_JEWISH_DOCTOR in "
               "PRINT_BOOKS\n"},
          Case{Key::WRITE_FLYER, Key::CONVINCE_FRIENDS,
               "MissionCard\tAllActionData: Found chapter-unlocked Token WRITE_FLYER in "
               "CONVINCE_FRIENDS\n"},
          Case{Key::CONTACT_SUPPORTER_TEMPELHOF_1, Key::SPREAD_LEAFLETS_TEMPELHOF_1,
               "MissionCard\tAllActionData: Found data-unlocked Token "
               "CONTACT_SUPPORTER_TEMPELHOF_1 in SPREAD_LEAFLETS_TEMPELHOF_1\n"}}) {
        engine::LogCapture log;
        EXPECT_TRUE(card->Initialise_RequiredTokenData(c.token, nullptr)) << c.line;
        EXPECT_EQ(card->usedKey, c.shown) << c.line;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, c.line)) << c.line;
    }
}

TEST_F(MissionCardTest, TheCardRestsFiveSecondsAndLeavesWithoutAPauseMenu) {
    const float rest = CardX();
    card->Initialise_RequiredTokenData(Key::HE_JEWISH_DOCTOR, nullptr);
    card->Show();
    EXPECT_NE(CardX(), rest);
    world.driver.AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(CardX(), rest);
    world.driver.AdvanceSeconds(4.5);
    EXPECT_TRUE(card->Visible());
    world.driver.AdvanceSeconds(0.9);
    EXPECT_FALSE(card->Visible());
}

TEST_F(MissionCardTest, AnOpenPauseMenuHoldsTheCardUntilItCloses) {
    auto* pauseObject = engine::GameObject::Create("QuitMenue");
    auto* pause = pauseObject->AddComponent<QuitMenue>();
    auto* container = engine::GameObject::Create("Container", pauseObject);
    pause->menueContainer = container;
    world.driver.Step();
    container->SetActive(true);
    ASSERT_EQ(QuitMenue::instance.Get(), pause);
    ASSERT_TRUE(pause->IsVisible());
    card->Initialise_RequiredTokenData(Key::HE_JEWISH_DOCTOR, nullptr);
    card->Show();
    world.driver.AdvanceSeconds(8);
    EXPECT_TRUE(card->Visible());
    container->SetActive(false);
    world.driver.AdvanceSeconds(4.5);
    EXPECT_TRUE(card->Visible());
    world.driver.AdvanceSeconds(1.2);
    EXPECT_FALSE(card->Visible());
}

TEST_F(MissionCardTest, ASecondShowDuringTheSlideStartsOneNewSlide) {
    const float rest = CardX();
    card->Initialise_RequiredTokenData(Key::HE_JEWISH_DOCTOR, nullptr);
    card->Show();
    world.driver.Step(2);
    card->VanishNow();
    card->Show();
    world.driver.AdvanceSeconds(0.4);
    EXPECT_FLOAT_EQ(CardX(), rest);
    // Vanishing during the slide in has no effect: arriving sets the flag again.
    EXPECT_TRUE(card->Visible());
    card->VanishNow();
    world.driver.AdvanceSeconds(0.4);
    EXPECT_FALSE(card->Visible());
}

}  // namespace

namespace {

TEST_F(MissionCardTest, AMemberEventsNewTokenIsAnnouncedOrItsMissingActionLogged) {
    auto* events = controller->gameObject().AddComponent<MemberEventController>();
    auto* object = engine::GameObject::Create("Event")->AddComponent<MemberEventObject>();
    object->memberEventKey = keys::MemberEventKey::COLLECT_DONATIONS_AND_CONVINCE_FRIENDS;
    memberevents::Outcome outcome;
    outcome.addedMissionTokens = {Key::HE_JEWISH_DOCTOR, Key::FIND_MEMBER};
    object->outcomes = {outcome};
    MemberEventController::MemberEvent event;
    event.identifier = object->memberEventKey;
    event.correspondingMemberEventObject = object;
    engine::LogCapture log;
    events->ApplyOutcome(event, 0);
    EXPECT_EQ(controller->actionTokens,
              (std::vector<Key>{Key::HE_JEWISH_DOCTOR, Key::FIND_MEMBER}));
    EXPECT_TRUE(card->Visible());
    EXPECT_EQ(card->usedKey, Key::HIDE_REFUGEE_STEGLITZ_CH1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "COLLECT_DONATIONS_AND_CONVINCE_FRIENDS\t Couldn't find matching "
                             "ActionMarker: FIND_MEMBER\n"));
}

}  // namespace
