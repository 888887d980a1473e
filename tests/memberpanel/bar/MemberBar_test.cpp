/*
 * Checks how the bar as a whole follows the run: which buttons are active, who can be clicked or
 * dragged, and what clicks, global events and hires change. Tests add members first and then call
 * BuildBar, which lets the bar read the group. Later changes reach it through a global event, a
 * call on the bar or a change made by the run itself, and the tests keep these routes apart. Event
 * handlers and service functions are shared by the whole program, so what a test raises or
 * installs acts on whichever bar exists.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "BarFixture.h"
#include "Statements.h"
#include "base/GlobalEvent.h"
#include "citymap/DragAndDropCell.h"
#include "citymap/DragAndDropItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using Status = MemberData::Status;

// Dragging is allowed or barred by enabling the drag component, separately from the button's own
// interactable flag. The component must exist, as the result is not checked for null.
bool Draggable(const CM_MemberButtonData& button) {
    return button.gameObject().GetComponent<DragAndDropItem>()->Enabled();
}

using MemberBarTest = BarFixture;

TEST_F(MemberBarTest, theBarShowsOneButtonAndNamePanelPerMemberAndGrowsAfterAHire) {
    for (const char* name : {"Anna", "Bruno", "Clara", "Dora"}) AddMember(name);
    BuildBar();
    for (std::size_t i = 0; i < bar->allMemberButtons.size(); ++i) {
        // Buttons and name panels are two parallel lists, so both are checked at each index. The
        // bar needs at least five of them here, because the hired member lands on index 4.
        EXPECT_EQ(Control(i).gameObject().ActiveSelf(), i < 4) << "button " << i;
        EXPECT_EQ(bar->allMemberNamePanels[i].Get()->ActiveSelf(), i < 4) << "panel " << i;
    }
    EXPECT_EQ(Button(2).memberData, run->allMemberData[2]);
    EXPECT_TRUE(Button(0).certifiedOriginal);
    run->memberCandidates.push_back(std::make_shared<MemberData>());
    run->memberCandidates[0]->surName = "Emil";
    // The candidate gets an ID of its own, so it can be told from the four members already in the
    // group.
    run->memberCandidates[0]->charID = 40;
    // The bar is not refreshed by hand after this, so the fifth button can appear only if hiring
    // itself makes the bar update.
    ASSERT_TRUE(run->HireNewMember(0));
    EXPECT_TRUE(Control(4).gameObject().ActiveSelf());
    EXPECT_EQ(Button(4).memberData->surName, "Emil");
}

// One state of a member and the two permissions expected for it. They are separate fields because
// the bar sets them on two different components.
struct FlagCase {
    const char* name;
    Status status;
    int weeksBusy;
    bool clickable;
    bool draggable;
};

// GoogleTest finds this function by the argument's type and prints the case's name on failure in
// place of its raw bytes.
void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

class BarFlagsTest : public BarFixture, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(BarFlagsTest, whoCanBeDraggedAndClickedFollowsTheMembersState) {
    const FlagCase& c = GetParam();
    auto member = AddMember("Hanna");
    BuildBar();
    // Made unclickable first, as a busy week leaves the button.
    Control(0).SetInteractable(false);
    // The fields are written directly, which raises no event, so UpdateMemberButtons has to be
    // called for the button to notice.
    member->status = c.status;
    member->weeksBusy = c.weeksBusy;
    bar->UpdateMemberButtons();
    EXPECT_EQ(Control(0).Interactable(), c.clickable);
    EXPECT_EQ(Draggable(Button(0)), c.draggable);
}

// Being busy, arrested or dead is each enough to lock the button, while an injury alone is not:
// "idleInjured" with 0 busy weeks stays clickable and draggable. All but the idle cases must also
// stay locked after the update.
INSTANTIATE_TEST_SUITE_P(States, BarFlagsTest,
                         ::testing::Values(FlagCase{"idle", Status::active, 0, true, true},
                                           FlagCase{"idleInjured", Status::injured, 0, true, true},
                                           FlagCase{"busy", Status::active, 2, false, false},
                                           FlagCase{"arrested", Status::arrested, 0, false, false},
                                           FlagCase{"arrestedAndBusy", Status::arrested, 2, false,
                                                    false},
                                           FlagCase{"dead", Status::dead, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MemberBarTest, anIdleInjuredMemberIsNamedInTheLogAndAnExhaustedOneGetsASecondLine) {
    auto injured = AddMember("Ilse");
    injured->status = Status::injured;
    auto tired = AddMember("Jakob");
    tired->exhausted = true;
    BuildBar();
    EXPECT_TRUE(log.Contains("Ilse Weber is injured."));
    const std::string name = Button(1).memberNameText.Get()->GetText();
    // The text must begin with the name and an opening bracket, and a closing bracket must stand
    // right before a line break. Only the exhausted member gets the break; the injured one keeps a
    // single line.
    EXPECT_EQ(name.find("Jakob Weber ("), 0u);
    EXPECT_NE(name.find(")\n"), std::string::npos);
    EXPECT_EQ(Button(0).memberNameText.Get()->GetText().find('\n'), std::string::npos);
}

TEST_F(MemberBarTest, aMemberLeavingAnActionBecomesClickableAgainWhenTheScreenCloses) {
    auto member = AddMember("Karl");
    BuildBar();
    member->weeksBusy = 1;
    // Raising the event with false tells the bar that the action screen has closed, which makes it
    // judge its members again. With 1 busy week the button locks, and with 0 at the next closing
    // it unlocks.
    GlobalEvent::ScreenActive_Action.Raise(false);
    EXPECT_FALSE(Control(0).Interactable());
    member->weeksBusy = 0;
    GlobalEvent::ScreenActive_Action.Raise(false);
    EXPECT_TRUE(Control(0).Interactable());
    EXPECT_TRUE(Draggable(Button(0)));
}

TEST_F(MemberBarTest, moreMembersThanButtonsFillEveryButtonAndWarn) {
    // Five members meet three buttons: members 0 to 2 are shown in order, and the warning gives
    // both numbers.
    for (int i = 0; i < 5; ++i) AddMember("M" + std::to_string(i));
    BuildBar(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Member bar shows 3 of 5 members"));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Button(i).memberData, run->allMemberData[i]);
    // The fifth member has no button, so the bar finds nothing to refresh. The call has to return
    // without reading past the three buttons; there is no result to compare.
    bar->MemberActionChanged(*run->allMemberData[4]);
}

TEST_F(MemberBarTest, fewerNamePanelsThanButtonsPairWhatExistsAndWarn) {
    AddMember("Lene");
    AddMember("Max");
    BuildBar(2);
    // Leaves two buttons and one panel. The second button must still come on although it has no
    // panel, so the pairing may not stop the update of the buttons.
    bar->allMemberNamePanels.pop_back();
    bar->UpdateMemberButtons();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Member bar has 1 name panels for 2"));
    EXPECT_TRUE(Control(1).gameObject().ActiveSelf());
}

TEST_F(MemberBarTest, aClickFillsTheStatsAndTogglesOnlyThatMembersBubble) {
    // The bubble stays shut when no statement applies, so the test supplies one that fits both
    // members.
    run->allStatementData = {
        Statement("Careful now.", true, -1, HeatLevel::any, "any", "Communist")};
    AddMember("Nora");
    AddMember("Otto");
    BuildBar();
    bar->OnMemberClick(&Control(0));
    EXPECT_EQ(Stats().StoredMember(), &Button(0));
    EXPECT_TRUE(BubbleShown(0));
    // Clicking a second member closes the first one's bubble and also clears its flag. If only the
    // bubble were hidden, the next click on the first member would merely turn the stale flag off.
    bar->OnMemberClick(&Control(1));
    EXPECT_EQ(Stats().StoredMember(), &Button(1));
    EXPECT_TRUE(BubbleShown(1));
    EXPECT_FALSE(BubbleShown(0));
    EXPECT_FALSE(Button(0).thisSpeechBubbleActive);
    bar->OnMemberClick(&Control(1));
    EXPECT_FALSE(BubbleShown(1));
    EXPECT_FALSE(Button(1).thisSpeechBubbleActive);
}

TEST_F(MemberBarTest, anArrestedMemberFillsTheStatsButNeverSpeaks) {
    AddMember("Paula")->status = Status::arrested;
    BuildBar();
    // The click is handed to the bar directly, past the button's interactable flag, so it reaches
    // a member whose button a player could not press.
    bar->OnMemberClick(&Control(0));
    EXPECT_EQ(Stats().StoredMember(), &Button(0));
    EXPECT_FALSE(Button(0).thisSpeechBubbleActive);
}

TEST_F(MemberBarTest, openingAnActionWithASkillOverAnotherMenuSwitchesEveryBubbleOff) {
    AddMember("Rosa");
    BuildBar();
    auto row = std::make_shared<ActionData>();
    row->actionKey = keys::ActionKey::PRINT_FLYER;
    row->required_skill_1 = MemberData::Ability::propaganda;
    run->allActionData = {row};
    auto* action = engine::GameObject::Create("Planned")->AddComponent<ActionObject>();
    // Only the shared key connects this action with its row in allActionData; the action's own
    // data pointer is not set here.
    action->actionKey = row->actionKey;
    run->currentActionObject = engine::Ref<ActionObject>(action);
    int menus = 1;
    // The service reads the local counter by reference, so changing menus later changes its answer
    // without installing a new function.
    MemberPanelServices::OpenMenuCount = [&menus] { return menus; };
    Button(0).thisSpeechBubbleActive = true;
    GlobalEvent::ScreenActive_Action.Raise(true);
    EXPECT_TRUE(bar->actionScreenActive);
    EXPECT_TRUE(Button(0).thisSpeechBubbleActive);
    // The same event is raised twice and only the count differs: with 1 open menu the bubble's
    // flag survives, with 2 it is cleared.
    menus = 2;
    GlobalEvent::ScreenActive_Action.Raise(true);
    EXPECT_FALSE(Button(0).thisSpeechBubbleActive);
}

TEST_F(MemberBarTest, showHidesAndShowsTheBarAndTheCandidateFlagIsStored) {
    AddMember("Sepp");
    BuildBar();
    CM_MemberDisplayController::Show(false);
    EXPECT_FALSE(bar->deactivatedToHideAndShow.Get()->ActiveSelf());
    CM_MemberDisplayController::Show(true);
    EXPECT_TRUE(bar->deactivatedToHideAndShow.Get()->ActiveSelf());
    GlobalEvent::ScreenActive_Candidates.Raise(true);
    EXPECT_TRUE(bar->pickMemberScreenActive);
}

TEST_F(MemberBarTest, theBarHandsItsButtonsToTheAptitudeTesterWhenOneListens) {
    std::size_t handed = 0;
    // The facade is a replaceable function, so the test can note what the bar hands over. It must
    // be installed before BuildBar, during which the call is made.
    AptitudeTesterFacade::Setup = [&handed](const std::vector<engine::Button*>& b) {
        handed = b.size();
    };
    AddMember("Trude");
    BuildBar(4);
    EXPECT_EQ(handed, 4u);
}

TEST_F(MemberBarTest, aMembersChangedValuesRefreshOnlyThatMembersButton) {
    AddMember("Vroni");
    auto busy = AddMember("Willi");
    BuildBar();
    Bind(*busy, keys::ActionKey::PRINT_FLYER, keys::ActionType::PRINT_FLYER);
    EXPECT_TRUE(Button(1).actionArrestIcon.Get()->gameObject().ActiveSelf());
    EXPECT_FALSE(Button(0).actionArrestIcon.Get()->gameObject().ActiveSelf());
    // This member was never added to the run, so no button matches it. The event must pass without
    // effect or failure.
    MemberData stranger;
    stranger.charID = 99;
    GlobalEvent::Member_ValueChanged.Raise(stranger);
    busy->individualHeat = 2;
    bar->UpdateMemberIcons(*busy);
    EXPECT_TRUE(log.Contains("Refresh member ID"));
    // Heat icons are counted from zero, so a heat of 2 lights the one at index 1.
    EXPECT_TRUE(Button(1).heatIcons[1].Get()->ActiveSelf());
}

TEST_F(MemberBarTest, aNewLanguageRewritesTheNameLinesWhileTheBarIsShown) {
    auto member = AddMember("Xenia");
    BuildBar();
    // The flag changes after the bar was built and without an event, so the line break can come
    // only from the rewrite that the language event causes.
    member->exhausted = true;
    GlobalEvent::Change_UpdateLanguage.Raise();
    EXPECT_NE(Button(0).memberNameText.Get()->GetText().find('\n'), std::string::npos);
}

TEST_F(MemberBarTest, aSecondBarDestroysItsOwnObject) {
    AddMember("Uwe");
    BuildBar();
    // Keeps the first bar, because building again may change what the fixture's pointer refers to.
    // The step gives the second bar's object time to be destroyed before the instance is compared.
    CM_MemberDisplayController* first = bar;
    BuildBar();
    world.driver.Step();
    EXPECT_EQ(CM_MemberDisplayController::instance.Get(), first);
}

TEST_F(MemberBarTest, aBarButtonIsADragSourceWhoseSlotHandsOutCopiesOfIt) {
    auto member = AddMember("Greta");
    BuildBar();
    CM_MemberButtonData& original = Button(0);
    auto* item = original.gameObject().GetComponent<DragAndDropItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->type, DragAndDropItem::Type::Member);
    // Converts to the base type before comparing, since with several base classes the base part
    // may have an address other than that of the whole object.
    EXPECT_EQ(item->MemberButton(), static_cast<DragAndDropMember*>(&original));
    EXPECT_EQ(item->MemberButton()->DraggedMember(), member);
    DragAndDropCell* barCell = item->GetCell();
    ASSERT_NE(barCell, nullptr);
    EXPECT_EQ(barCell->cellType, DragAndDropCell::CellType::MemberBarSlot);
    // A slot marked as an unlimited source gives away copies. That is why the item still reports
    // this cell after it was placed elsewhere.
    EXPECT_TRUE(barCell->unlimitedSource);

    auto* target = engine::RectTransform::CreateObject("Target", nullptr)
                       ->gameObject()
                       .AddComponent<DragAndDropCell>();
    target->cellType = DragAndDropCell::CellType::ActionMemberSlot;
    target->PlaceCharacterIcon(item);
    world.driver.Step();
    // The target must hold a new item of the same name; getting the same pointer back would mean
    // that the bar had lost its button.
    DragAndDropItem* copy = target->GetItem();
    ASSERT_NE(copy, nullptr) << "the copy is made from the button's template";
    EXPECT_NE(copy, item);
    EXPECT_EQ(copy->gameObject().Name(), original.gameObject().Name());
    EXPECT_EQ(item->GetCell(), barCell) << "the bar keeps its button";
    auto* copied = copy->gameObject().GetComponent<CM_MemberButtonData>();
    ASSERT_NE(copied, nullptr);
    // The test gives the copy its member explicitly and does not rely on that link having been
    // copied.
    copied->TakeMember(member);
    EXPECT_EQ(copied->memberData, member);
    EXPECT_EQ(copy->type, DragAndDropItem::Type::Member);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "no template is missing";
}

TEST_F(MemberBarTest, aBarButtonPointsItsMemberOutOnRequest) {
    AddMember("Ida");
    BuildBar();
    EXPECT_FALSE(Button(0).Highlighted());
    Button(0).SetHighlighted(true);
    EXPECT_TRUE(Button(0).Highlighted());
    // The marker must be visible through all its parents, not just switched on itself.
    EXPECT_TRUE(Button(0).pointedOut.Get()->ActiveInHierarchy());
    Button(0).SetHighlighted(false);
    EXPECT_FALSE(Button(0).Highlighted());
}

}  // namespace
