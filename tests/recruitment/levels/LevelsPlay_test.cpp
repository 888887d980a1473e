/*
 * Plays level-ups and the member pulse in the real chapter scene, through the same clicks, keys
 * and taps a player uses. Each test writes its values into the run's members first and enters the
 * map afterwards, so the member bar is set up from them. The first test takes one member from
 * level 1 to 4, one rise each by pointer, keyboard and finger. The second opens an action and
 * watches the scale of the member slots to see who is suggested for it.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "KeyboardPlayer.h"
#include "base/GameIO.h"
#include "base/VOVER_Scene.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "citymap/MapCameraController.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "memberpanel/CM_MemberButtonData.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "members/LevelCheck.h"
#include "planning/CM_ActionScreen.h"
#include "planning/CM_UnlockActionScreen.h"
#include "recruitment/AptitudeTester.h"
#include "recruitment/LevelUp.h"
#include "support/ChapterPlayFixture.h"
#include "ui/DarkeningPanel.h"
#include "ui/QuitMenue.h"
#include "ui/TutorialManager.h"

namespace {

using Ability = MemberData::Ability;
using Key = keys::ActionKey;

const std::string kContent = "ChapterCanvas/MemberBar/Shown/Strip/Content/";
constexpr const char* kCard = "LevelUpCanvas/LevelUpCard/";

// ButtonPath(1) ends in Slot1/Member1; the level-up icon is the child LevelUp below that.
std::string ButtonPath(int index) {
    return kContent + "Slot" + std::to_string(index) + "/Member" + std::to_string(index);
}

// The first week of a new run in the real chapter scene, one member with enough experience.
class LevelsPlayTest : public ChapterPlayFixture {
protected:
    DataController* run = nullptr;

    void SetUp() override {
        ChapterPlayFixture::SetUp();
        run = &StartRun();
        // The tests use members 0, 1 and 2 by index, so a smaller group must stop them here.
        ASSERT_GE(run->GroupSize(), 3);
    }
    static engine::GameObject& LevelIcon(int index) {
        return *CM_MemberDisplayController::instance->ButtonData(index)->lvlUpIcon.Get();
    }
    static LevelUp& Dialog() { return *LevelUp::instance.Get(); }
    // The pulse scales the slot around the button, not the button itself, so the parent is read. A
    // slot at rest has a scale of 1.
    static float PulseOf(int index) {
        return CM_MemberDisplayController::instance->ButtonData(index)
            ->gameObject()
            .Parent()
            ->transform()
            .LocalScale()
            .x;
    }
};

TEST_F(LevelsPlayTest, aMemberRisesALevelThroughTheIconAndTheDialogByPointerKeysAndFinger) {
    MemberData& member = *run->allMemberData[1];
    member.level = 1;
    // Enough for two rises: 600 points cover the 300 of level one and the 600 of level two, but
    // not level three. The icon therefore stays after the first rise and goes after the second.
    member.xp = LevelCheck::NextTreshhold(2);
    member.empathy = 4;
    member.literacy = 10;
    MemberData& seasoned = *run->allMemberData[2];
    // Far more experience than needed, but with each skill at the top, so a missing icon can only
    // be due to the skills.
    seasoned.xp = 1000000;
    seasoned.conspiracy = seasoned.empathy = seasoned.propaganda = seasoned.strength =
        seasoned.literacy = LevelCheck::kMaxSkill;
    ASSERT_TRUE(EnterMap());
    ASSERT_TRUE(LevelIcon(1).ActiveInHierarchy());
    EXPECT_FALSE(LevelIcon(0).ActiveInHierarchy()) << "the founder has no experience yet";
    EXPECT_FALSE(LevelIcon(2).ActiveInHierarchy()) << "no skill is left to raise";

    ASSERT_TRUE(driver.Click(ButtonPath(1) + "/LevelUp"));
    driver.Step();
    ASSERT_TRUE(Dialog().IsVisible());
    EXPECT_TRUE(LevelUp::LevelUpTriggered());
    EXPECT_TRUE(DarkeningPanel::DarkeningPanelActive());
    // Reads the icon's own flag, so it is the icon that was switched off and not a parent of it.
    EXPECT_FALSE(LevelIcon(1).ActiveSelf());
    EXPECT_NE(Dialog().empathyText->GetText().find("(4)"), std::string::npos)
        << Dialog().empathyText->GetText();
    EXPECT_FALSE(Dialog().SkillButton(Ability::literacy)->Interactable());
    ASSERT_TRUE(driver.Click(std::string(kCard) + "Skill_empathy"));
    driver.Step();
    EXPECT_FALSE(Dialog().IsVisible());
    EXPECT_FALSE(LevelUp::LevelUpTriggered());
    EXPECT_FALSE(DarkeningPanel::DarkeningPanelActive());
    EXPECT_EQ(member.empathy, 5);
    EXPECT_EQ(member.level, 2);
    EXPECT_TRUE(LevelIcon(1).ActiveInHierarchy()) << "the experience reaches the next level too";

    // The next rise by the keys alone: Escape first leaves it for later, then Return chooses.
    KeyboardPlayer keys(driver);
    ASSERT_TRUE(keys.Use(ButtonPath(1) + "/LevelUp")) << KeyboardPlayer::Selected();
    ASSERT_TRUE(Dialog().IsVisible());
    // The dialog opens with its first skill selected, which is the start for the arrow keys
    // further down.
    EXPECT_EQ(KeyboardPlayer::Selected(), std::string(kCard) + "Skill_conspiracy");
    keys.Key(engine::KeyCode::Escape);
    EXPECT_FALSE(Dialog().IsVisible());
    // There may be no pause menu instance at all, which counts as not visible.
    EXPECT_FALSE(QuitMenue::instance && QuitMenue::instance->IsVisible())
        << "the back key closed the dialog, not opened the pause menu";
    EXPECT_EQ(member.level, 2);
    ASSERT_TRUE(LevelIcon(1).ActiveInHierarchy()) << "backing out keeps the rise for later";

    // This skill keeps the value the run gave it, so it is remembered and compared by difference.
    const int propaganda = member.propaganda;
    ASSERT_TRUE(keys.Use(ButtonPath(1) + "/LevelUp")) << KeyboardPlayer::Selected();
    // Two steps down from conspiracy: first empathy, then propaganda.
    keys.Key(engine::KeyCode::DownArrow);
    keys.Key(engine::KeyCode::DownArrow);
    EXPECT_EQ(KeyboardPlayer::Selected(), std::string(kCard) + "Skill_propaganda");
    keys.Key(engine::KeyCode::Return);
    // A few frames pass so that a Return leaking through to the map would have had time to open
    // something.
    driver.Step(3);
    EXPECT_FALSE(Dialog().IsVisible());
    EXPECT_FALSE(CM_RecreationalScreen::MissionScreenIsVisible())
        << "the Return that chose the skill opens no action behind the dialog";
    // At level 3 the icon is hidden and cannot hold the selection, so it falls to the member's
    // button.
    EXPECT_EQ(KeyboardPlayer::Selected(), ButtonPath(1)) << "the keys are back on the member";
    EXPECT_EQ(member.propaganda, propaganda + 1);
    EXPECT_EQ(member.level, 3);
    EXPECT_FALSE(LevelIcon(1).ActiveInHierarchy());

    // And by a finger.
    member.xp = LevelCheck::NextTreshhold(3);
    // The experience was written straight into the member, so the bar has to be told to work out
    // its icons again.
    CM_MemberDisplayController::instance->UpdateMemberButtons();
    driver.Step();
    ASSERT_TRUE(LevelIcon(1).ActiveInHierarchy());
    const int strength = member.strength;
    ASSERT_TRUE(driver.Tap(ButtonPath(1) + "/LevelUp"));
    driver.Step();
    ASSERT_TRUE(Dialog().IsVisible());
    ASSERT_TRUE(driver.Tap(std::string(kCard) + "Skill_strength"));
    driver.Step();
    EXPECT_FALSE(Dialog().IsVisible());
    EXPECT_EQ(member.strength, strength + 1);
    EXPECT_EQ(member.level, 4);
}

TEST_F(LevelsPlayTest, anOpenedActionMakesTheFittestFreeMemberPulseAndThePulseMovesOnWhenTaken) {
    ActionData::Ref flyer = run->FindActionData(Key::WRITE_FLYER);
    ASSERT_TRUE(flyer);
    // Without a required skill there would be nothing to rank the members by.
    ASSERT_NE(flyer->required_skill_1, Ability::none);
    for (int i = 0; i < run->GroupSize(); ++i) {
        MemberData& member = *run->allMemberData[i];
        member.conspiracy = member.empathy = member.propaganda = member.strength = member.literacy =
            2;
        // The same skills and heat for everyone, so that only the changes below can set two
        // members apart.
        member.individualHeat = 0;
    }
    MemberData& best = *run->allMemberData[2];
    MemberData& second = *run->allMemberData[1];
    for (MemberData* member : {&best, &second}) {
        const int value = member == &best ? 9 : 6;
        // From the common 2, a difference of 7 brings the best member to 9 and one of 4 brings the
        // second to 6; the others stay at 2.
        member->ChangeSkillValue(flyer->required_skill_1, value - 2, false);
        if (flyer->required_skill_2 != Ability::none)
            member->ChangeSkillValue(flyer->required_skill_2, value - 2, false);
    }
    ASSERT_TRUE(EnterMap());
    Open(Key::WRITE_FLYER);
    // The cast gives null if the opened screen is of another type, which the next line catches.
    auto* screen = dynamic_cast<CM_ActionScreen*>(UI_CityMap::instance->ActionScreen.Get());
    ASSERT_TRUE(screen && screen->IsVisible());
    // Long enough for the pulse to have grown clearly, while the runner-up and the founder must
    // still be exactly at rest.
    driver.AdvanceSeconds(0.4);
    EXPECT_GT(PulseOf(2), 1.02f);
    EXPECT_FLOAT_EQ(PulseOf(1), 1.0f);
    EXPECT_FLOAT_EQ(PulseOf(0), 1.0f);

    ASSERT_TRUE(screen->PlaceInSlot(0, run->allMemberData[2]));
    driver.AdvanceSeconds(1.0);
    EXPECT_FLOAT_EQ(PulseOf(2), 1.0f) << "the taken member fades back";
    // Only above 1, with no fixed size, because the pulse may be at any point of its swing by now.
    EXPECT_GT(PulseOf(1), 1.0f) << "the next fittest free member pulses";
    ASSERT_TRUE(driver.Click("ChapterCanvas/ActionScreen/Holder/Card/Cancel"));
    driver.AdvanceSeconds(1.0);
    // With the action cancelled nobody is suggested any more, so the second member's pulse must
    // end as well.
    for (int i = 0; i < run->GroupSize(); ++i) EXPECT_FLOAT_EQ(PulseOf(i), 1.0f) << i;
}

}  // namespace
