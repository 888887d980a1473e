/*
 * Drives the level-up dialog without the real chapter scene: the fixture builds it over two
 * members and asks for it through the same service hooks as the member button. A request marks a
 * level-up as triggered, and further requests are dropped until that mark is cleared. The tests
 * follow the mark through a chosen skill, a refused skill, each listed way out and a destroyed
 * dialog, because a mark left standing would block the next member.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/GlobalEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "memberpanel/MemberPanelServices.h"
#include "members/LevelCheck.h"
#include "recruitment/LevelUp.h"
#include "recruitment/LevelUpBuilder.h"
#include "support/TestWorld.h"
#include "ui/UI_Management.h"
#include "ui/UserInput.h"

namespace {

using Ability = MemberData::Ability;

constexpr Ability kSkills[] = {Ability::conspiracy, Ability::empathy, Ability::propaganda,
                               Ability::strength, Ability::literacy};

int Stored(const MemberData& member, Ability skill) { return member.GetSkillValue(skill, true); }

void SetStored(MemberData& member, Ability skill, int value) {
    // ChangeSkillValue takes a difference, not a target: setting 10 over a stored 3 passes 7.
    member.ChangeSkillValue(skill, value - Stored(member, skill), false);
}

// The dialog as the chapter scene builds it, over a run whose group holds two members.
class LevelUpDialogTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::LogCapture log;
    DataController* controller = nullptr;
    // Points at a component of a scene object, so it must not be used once that object is
    // destroyed, as the last test does.
    LevelUp* dialog = nullptr;
    std::shared_ptr<MemberData> member = std::make_shared<MemberData>();
    std::shared_ptr<MemberData> other = std::make_shared<MemberData>();

    void SetUp() override {
        controller = world.AddController();
        engine::GameObject::Create("Screens")->AddComponent<UI_Management>();
        member->surName = "Hedwig";
        member->lastName = "Brandt";
        other->surName = "Otto";
        other->lastName = "Kessler";
        for (const auto& m : {member, other}) {
            // The threshold of level one, so both members have just enough experience for their
            // first rise.
            m->xp = LevelCheck::NextTreshhold(1);
            m->conspiracy = m->empathy = m->propaganda = m->strength = m->literacy = 3;
        }
        controller->allMemberData = {member, other};
        dialog = LevelUpBuilder::Build(engine::SceneManager::GetActiveScene());
        world.driver.Step();
    }
    void TearDown() override {
        // The services and the key hook are global and outlive the fixture, so they are emptied
        // here to keep one test's dialog out of the next.
        MemberPanelServices::Reset();
        UserInput::hooks.closeLevelUp = {};
    }
    // The way the member button's icon asks for the dialog.
    static void Request(MemberData& who) {
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(MemberPanelServices::LevelUpMember);
        // LevelUpTriggered may be unset, so it is tested before it is called. While it answers
        // true the request ends here and LevelUpMember is not reached.
        if (!(MemberPanelServices::LevelUpTriggered && MemberPanelServices::LevelUpTriggered()))
            MemberPanelServices::LevelUpMember(who);
    }
    void Choose(Ability skill) {
        dialog->SkillButton(skill)->onClick.Invoke();
        world.driver.Step();
    }
};

TEST_F(LevelUpDialogTest,
       theIconOpensTheDialogWithEverySkillBelowTheTopUsableAndASecondIconNothing) {
    // One skill at the top and one just below it: the loop expects the button of empathy to be
    // dead and that of literacy, at 9, to work.
    member->empathy = 10;
    member->literacy = 9;
    Request(*member);
    ASSERT_TRUE(dialog->IsVisible());
    EXPECT_TRUE(dialog->darkBackground->ActiveSelf());
    EXPECT_TRUE(LevelUp::LevelUpTriggered());
    for (Ability skill : kSkills) {
        EXPECT_EQ(dialog->SkillButton(skill)->Interactable(), Stored(*member, skill) < 10)
            << engine::Enum<Ability>::Name(skill);
        const std::string shown = dialog->SkillText(skill)->GetText();
        EXPECT_NE(shown.find("(" + std::to_string(Stored(*member, skill)) + ")"), std::string::npos)
            << shown;
    }
    // The first request is still pending, so this one is dropped in Request: the member stays the
    // same and the count of open menus stays at one.
    Request(*other);
    EXPECT_EQ(dialog->memberToLevel, member) << "the open dialog keeps its member";
    EXPECT_EQ(UI_Management::OpenMenuCount(), 1);
}

TEST_F(LevelUpDialogTest, choosingASkillRaisesThatSkillAndTheLevelByOneAndClosesTheDialog) {
    // The same member rises five times, from level 1 to 6, on the experience of level one alone.
    // That works because Request does not ask CheckForLevelUp; whether a rise is due is settled
    // before the dialog is requested.
    for (Ability skill : kSkills) {
        const int before = Stored(*member, skill);
        const int level = member->level;
        Request(*member);
        ASSERT_TRUE(dialog->IsVisible());
        Choose(skill);
        EXPECT_EQ(Stored(*member, skill), before + 1) << engine::Enum<Ability>::Name(skill);
        EXPECT_EQ(member->level, level + 1);
        EXPECT_FALSE(dialog->IsVisible());
        EXPECT_FALSE(LevelUp::LevelUpTriggered());
        EXPECT_EQ(UI_Management::OpenMenuCount(), 0);
    }
    EXPECT_EQ(member->SkillSum(), 5 * 3 + 5);
    EXPECT_EQ(member->xp, LevelCheck::NextTreshhold(1)) << "experience is never spent";
}

TEST_F(LevelUpDialogTest, aSkillAtTheTopIsNotRaisedEvenWhenItsButtonIsPressed) {
    member->strength = 10;
    Request(*member);
    // Invoking onClick directly does not go through the button's Interactable state, so this
    // reaches the dialog's own check of the skill.
    Choose(Ability::strength);
    EXPECT_EQ(member->strength, 10);
    EXPECT_EQ(member->level, 1);
    EXPECT_TRUE(dialog->IsVisible());
}

// Every way the dialog can go away leaves the next level-up free to open.
TEST_F(LevelUpDialogTest, backTheBackKeyAndEveryOtherWayOutClearTheRequestSoLaterRisesOpen) {
    // The lambdas run later, inside the loop. The back key's hook returns true when it has closed
    // a dialog, which tells the caller that the key is used up.
    const std::pair<const char*, std::function<void()>> exits[] = {
        {"back button", [this] { dialog->backButton->onClick.Invoke(); }},
        {"back key", [] { ASSERT_TRUE(UserInput::hooks.closeLevelUp()); }},
        {"every screen closed", [] { UI_Management::CloseAllMenues(); }},
        {"object deactivated", [this] { dialog->gameObject().SetActive(false); }},
        {"component disabled", [this] { dialog->SetEnabled(false); }},
    };
    for (const auto& [name, leave] : exits) {
        dialog->gameObject().SetActive(true);
        dialog->SetEnabled(true);
        Request(*member);
        ASSERT_TRUE(LevelUp::LevelUpTriggered()) << name;
        leave();
        world.driver.Step();
        EXPECT_FALSE(LevelUp::LevelUpTriggered()) << name;
        EXPECT_EQ(member->level, 1) << name;
        // Two of the exits switch the object or the component off, so both are switched on again
        // before the second member asks.
        dialog->gameObject().SetActive(true);
        dialog->SetEnabled(true);
        UI_Management::CloseAllMenues();
        Request(*other);
        EXPECT_TRUE(dialog->IsVisible()) << name;
        EXPECT_EQ(dialog->memberToLevel, other) << name;
        // Ends the second member's request; otherwise the next pass would find it pending and its
        // own request would be dropped.
        dialog->Button_Back();
    }
    EXPECT_FALSE(UserInput::hooks.closeLevelUp()) << "with no dialog shown the key goes on";
}

// All five at the top: no icon is offered, and a dialog opened anyway still has a way out.
TEST_F(LevelUpDialogTest, aMemberAtTheTopInEverySkillIsOfferedNoRiseAndCanStillLeave) {
    for (Ability skill : kSkills) SetStored(*member, skill, 10);
    EXPECT_FALSE(LevelCheck::CheckForLevelUp(*member));
    Request(*member);
    ASSERT_TRUE(dialog->IsVisible());
    for (Ability skill : kSkills) EXPECT_FALSE(dialog->SkillButton(skill)->Interactable());
    EXPECT_TRUE(dialog->backButton->Interactable());
    dialog->Button_Back();
    EXPECT_FALSE(dialog->IsVisible());
    Request(*other);
    EXPECT_TRUE(dialog->IsVisible()) << "the next member is not blocked";
}

TEST_F(LevelUpDialogTest, aLanguageChangeRewritesTheOpenDialogsTexts) {
    Request(*member);
    // Written straight to the field, so the shown text still has the old value until the language
    // event makes the dialog rewrite it.
    member->propaganda = 7;
    GlobalEvent::Change_UpdateLanguage.Raise();
    EXPECT_NE(dialog->propagandaText->GetText().find("(7)"), std::string::npos);
    dialog->Button_Back();
    // A new value is needed to tell the cases apart: a dialog that still listened would now show
    // (8).
    member->propaganda = 8;
    GlobalEvent::Change_UpdateLanguage.Raise();
    EXPECT_EQ(dialog->propagandaText->GetText().find("(8)"), std::string::npos)
        << "a closed dialog no longer listens";
}

TEST_F(LevelUpDialogTest, withoutADialogTheRequestIsLoggedAndNothingOpens) {
    // The service hook stays set after the dialog is gone, so Request still gets through to
    // LevelUpMember, which has to cope with the absent instance.
    engine::DestroyImmediate(&dialog->gameObject());
    Request(*member);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No LevelUp instance!"));
    EXPECT_FALSE(LevelUp::LevelUpTriggered());
    EXPECT_FALSE(UserInput::hooks.closeLevelUp());
}

}  // namespace
