/*
 * Checks the headquarters' scene objects one at a time against a group built by hand: the figures
 * placed in slots, the body a figure shows, the name labels and the phone. The fixture owns a
 * world with a run whose member lists start empty. A test fills them, builds the object tree its
 * component expects, calls the component directly and reads back active flags and texts. Figures
 * and labels take their people from the run's member list, so the members and their states are set
 * before the call that is being checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "hq/CharacterSlotDataSVG.h"
#include "hq/HQ_ClickablesController.h"
#include "hq/HQ_HeadQuarterController.h"
#include "hq/HQ_LabelHoverTrigger.h"
#include "hq/Phone.h"
#include "hq/ToggleCharactersInHQScene.h"
#include "narrative/MemberEventController.h"
#include "support/TestWorld.h"

namespace {

using Gender = MemberData::Gender;
using Skin = MemberData::Skintone;

// A run whose group is made by hand, small enough to follow every figure.
class HeadquarterObjectsTest : public ::testing::Test {
protected:
    TestWorld world;
    DataController* run = nullptr;
    engine::LogCapture log;

    // The lists are emptied after the step, so whatever they hold by then is gone and each test
    // starts from no members. The limit of eight is what later figures rest on: sixteen labels, a
    // last label index of 15 and a full group in the phone cases.
    void SetUp() override {
        run = world.AddController();
        world.driver.Step();
        run->allMemberData.clear();
        run->memberCandidates.clear();
        run->maxMember = 8;
    }
    // Appends at the end, so a member's index is the joining order, which the label tests count
    // on. Ids must be distinct and not 0, since 0 marks a free place in the placer's memberIDs.
    // The list and the returned pointer share the person, so a test can still change the status
    // afterwards.
    std::shared_ptr<MemberData> Join(const std::string& name, int id) {
        auto person = std::make_shared<MemberData>();
        person->surName = name;
        person->lastName = "Brandt";
        person->charID = id;
        person->gender = Gender::female;
        run->allMemberData.push_back(person);
        return person;
    }
    // Compares pointers, not names or ids. Members behind the leaver move up one index, which is
    // how the slot test tells a slot kept by id from one taken by list position.
    void Leave(const std::shared_ptr<MemberData>& person) {
        std::erase(run->allMemberData, person);
    }

    // A placer with `count` figures, each a slot object holding a drawing with a name field.
    ToggleCharactersInHQScene* Placer(int count) {
        auto* placer =
            engine::GameObject::Create("Figures")->AddComponent<ToggleCharactersInHQScene>();
        for (int i = 0; i < count; ++i) {
            auto* slot = engine::RectTransform::CreateObject("Figure_" + std::to_string(i),
                                                             &placer->gameObject());
            auto* drawing = engine::RectTransform::CreateObject("Drawing", &slot->gameObject());
            auto* figure = drawing->gameObject().AddComponent<CharacterSlotDataSVG>();
            auto* name = engine::RectTransform::CreateObject("Name", &drawing->gameObject());
            figure->nameField = name->gameObject().AddComponent<engine::Text>();
            // Pushed in loop order, so memberSlots[i] is the figure named Figure_i, and its name
            // field is already set when a test reads it.
            placer->memberSlots.emplace_back(&slot->gameObject());
        }
        return placer;
    }
    // Gives an empty string both for a slot whose object is destroyed and for one that is switched
    // off, so a test that must tell them apart needs the log as well. The slot index is not
    // checked and has to be below the placer's count.
    static std::string DrawnName(ToggleCharactersInHQScene& placer, int slot) {
        engine::GameObject* figure = placer.memberSlots[slot].Get();
        if (!figure || !figure->ActiveSelf()) return "";
        return figure->GetComponentInChildren<CharacterSlotDataSVG>(true)->nameField->GetText();
    }

    // Labels for every member twice: hover labels, then meeting labels.
    HQ_ClickablesController* Labels() {
        auto* labels =
            engine::GameObject::Create("Labels")->AddComponent<HQ_ClickablesController>();
        // With a limit of eight, member 2 has hover label 2 and meeting label 8 + 2 = 10. Labels
        // and texts are pushed in the same pass, so one index serves both lists.
        for (int i = 0; i < 2 * run->maxMember; ++i) {
            auto* label = engine::RectTransform::CreateObject("Label_" + std::to_string(i),
                                                              &labels->gameObject());
            labels->memberLabels.emplace_back(&label->gameObject());
            labels->memberTexts.emplace_back(label->gameObject().AddComponent<engine::Text>());
            // Starts hidden, so a label found shown later was switched on by the call under test.
            label->gameObject().SetActive(false);
        }
        return labels;
    }
};

TEST_F(HeadquarterObjectsTest, figuresKeepTheirSlotsWhileALeaversSlotGoesToTheNextNewcomer) {
    Join("Alma", 11);
    auto bruno = Join("Bruno", 12);
    Join("Clara", 13);
    ToggleCharactersInHQScene* placer = Placer(4);
    placer->UpdateCharacterSlots();
    // The id list has eight places although only four figures exist; the unused ones hold 0.
    EXPECT_EQ(placer->memberIDs, (std::vector<int>{11, 12, 13, 0, 0, 0, 0, 0}));

    Leave(bruno);
    // Updating before anyone joins proves that the slot is really emptied, and not merely
    // overwritten by the newcomer.
    placer->UpdateCharacterSlots();
    EXPECT_EQ(DrawnName(*placer, 1), "") << "the leaver's figure is gone";
    Join("Dora", 14);
    placer->UpdateCharacterSlots();
    // Dora is third in the member list but gets slot 1, the first free one. Clara, now second in
    // the list, stays in slot 2.
    EXPECT_EQ(placer->memberIDs[1], 14);
    EXPECT_EQ(DrawnName(*placer, 0), "Alma Brandt");
    EXPECT_EQ(DrawnName(*placer, 1), "Dora Brandt");
    EXPECT_EQ(DrawnName(*placer, 2), "Clara Brandt");
    EXPECT_EQ(DrawnName(*placer, 3), "");
}

TEST_F(HeadquarterObjectsTest, inTheHeadquartersOnlyMembersWhoCanBeThereAreShown) {
    Join("Alma", 11);
    auto arrested = Join("Bruno", 12);
    auto leaving = Join("Clara", 13);
    arrested->status = MemberData::Status::arrested;
    // Clara is only queued for removal and still stands in allMemberData, so her empty figure
    // comes from the placer's own choice and not from her absence.
    run->membersToRemoveThisTurn.push_back(leaving);
    ToggleCharactersInHQScene* placer = Placer(3);
    placer->UpdateCharacterSlots();
    EXPECT_EQ(DrawnName(*placer, 0), "Alma Brandt");
    EXPECT_EQ(DrawnName(*placer, 1), "");
    EXPECT_EQ(DrawnName(*placer, 2), "");

    // Only the location changes here, neither the members nor their states, so the two figures
    // that appear were held back by the location's rule alone.
    placer->location = ToggleCharactersInHQScene::Location::AlwaysVisible;
    placer->UpdateCharacterSlots();
    EXPECT_EQ(DrawnName(*placer, 1), "Bruno Brandt");
    EXPECT_EQ(DrawnName(*placer, 2), "Clara Brandt");
}

TEST_F(HeadquarterObjectsTest, aMemberWithoutAFreeSlotStaysOutInsteadOfSharingAFigure) {
    ToggleCharactersInHQScene* placer = Placer(2);
    // Two zeros leave exactly two free places. Alma and Bruno fill them, and the list must still
    // have two entries after Clara is turned away.
    placer->memberIDs = {0, 0};
    Join("Alma", 11);
    Join("Bruno", 12);
    Join("Clara", 13);
    placer->UpdateCharacterSlots();
    EXPECT_EQ(placer->memberIDs, (std::vector<int>{11, 12}));
    EXPECT_EQ(DrawnName(*placer, 0), "Alma Brandt");
    EXPECT_EQ(DrawnName(*placer, 1), "Bruno Brandt");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No free figure slot for Clara Brandt"));
}

TEST_F(HeadquarterObjectsTest, aMissingSlotObjectIsLoggedAndSkipped) {
    Join("Alma", 11);
    Join("Bruno", 12);
    Join("Clara", 13);
    ToggleCharactersInHQScene* placer = Placer(3);
    // The entry stays in memberSlots and only its object goes, so the indices do not shift: Clara
    // is still expected in slot 2 and Bruno, whose slot is 1, has no figure.
    engine::DestroyImmediate(placer->memberSlots[1].Get());
    placer->UpdateCharacterSlots();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "member slot 1 is null"));
    EXPECT_EQ(DrawnName(*placer, 0), "Alma Brandt");
    EXPECT_EQ(DrawnName(*placer, 2), "Clara Brandt");
}

// One row: the person's gender and skin, whether the drawing has dark bodies at all, and the name
// of the single body that should then be visible.
struct BodyCase {
    Gender gender;
    Skin skin;
    bool darkBodies;
    const char* body;
};

// GoogleTest finds this overload by argument lookup and prints the name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.body; }

class FigureBodyTest : public HeadquarterObjectsTest,
                       public ::testing::WithParamInterface<BodyCase> {};

TEST_P(FigureBodyTest, theBodyFollowsGenderAndSkinAndFallsBackToThePlainOne) {
    const BodyCase& c = GetParam();
    auto* drawing = engine::GameObject::Create("Drawing")->AddComponent<CharacterSlotDataSVG>();
    auto body = [&](const char* name) {
        return engine::Ref<engine::GameObject>(
            engine::GameObject::Create(name, &drawing->gameObject()));
    };
    drawing->bodyMale = body("BodyMale");
    drawing->bodyFemale = body("BodyFemale");
    // Without dark bodies both references stay empty, which is the situation the fallback is for.
    if (c.darkBodies) {
        drawing->bodyMalePOC = body("BodyMaleDark");
        drawing->bodyFemalePOC = body("BodyFemaleDark");
    }
    MemberData person;
    person.gender = c.gender;
    person.skinTone2 = c.skin;
    drawing->Fill(person);
    // Gathers each visible body instead of looking only at the expected one, so the comparison
    // also fails when two bodies overlap or none is shown. The null check covers the dark bodies a
    // case may leave out.
    std::vector<std::string> shown;
    for (auto* object : {drawing->bodyMale.Get(), drawing->bodyFemale.Get(),
                         drawing->bodyMalePOC.Get(), drawing->bodyFemalePOC.Get()})
        if (object && object->ActiveSelf()) shown.push_back(object->Name());
    EXPECT_EQ(shown, std::vector<std::string>{c.body});
}

// An undefined gender is drawn with the male body, and the skin value human with the plain one.
// The last row repeats the first without dark bodies and so expects BodyFemale in place of
// BodyFemaleDark.
INSTANTIATE_TEST_SUITE_P(
    Bodies, FigureBodyTest,
    ::testing::Values(BodyCase{Gender::female, Skin::black, true, "BodyFemaleDark"},
                      BodyCase{Gender::female, Skin::white, true, "BodyFemale"},
                      BodyCase{Gender::male, Skin::black, true, "BodyMaleDark"},
                      BodyCase{Gender::undefined, Skin::black, true, "BodyMaleDark"},
                      BodyCase{Gender::male, Skin::human, true, "BodyMale"},
                      BodyCase{Gender::female, Skin::black, false, "BodyFemale"}),
    [](const auto& info) {
        // The index is needed because BodyFemale and BodyMaleDark each occur twice, and names
        // within a suite must be unique.
        return std::string(info.param.body) + "_" + std::to_string(info.index);
    });

TEST_F(HeadquarterObjectsTest, everyLabelOfAFullGroupCanBeShownAndThePlayerIsCalledYou) {
    for (int i = 0; i < run->maxMember; ++i) Join("Member" + std::to_string(i), 21 + i);
    HQ_ClickablesController* labels = Labels();
    ASSERT_EQ(labels->memberLabels.size(), 16u);
    // 2 * 8 - 1 = 15, the meeting label of member 15 - 8 = 7, hence the expected Member7.
    const int last = 2 * run->maxMember - 1;
    labels->Show(last);
    EXPECT_TRUE(labels->LabelShown(last)) << "the last member's meeting label";
    EXPECT_EQ(labels->memberTexts[last]->GetText(), "Member7 Brandt");
    labels->Show(0);
    // Index 8 is the meeting label of member 0, the player. Both of the player's labels must carry
    // the same text, and it must not be the full name.
    labels->Show(run->maxMember);
    const std::string player = run->allMemberData[0]->fullName();
    EXPECT_NE(labels->memberTexts[0]->GetText(), player);
    EXPECT_EQ(labels->memberTexts[0]->GetText(), labels->memberTexts[run->maxMember]->GetText());
    labels->Show(3);
    EXPECT_EQ(labels->memberTexts[3]->GetText(), "Member3 Brandt");

    // Changed after the labels were built, so Show has to look at the status when it is called.
    // Label 4 has not been shown before and is therefore still hidden.
    run->allMemberData[4]->status = MemberData::Status::arrested;
    labels->Show(4);
    EXPECT_FALSE(labels->LabelShown(4)) << "an arrested member's label stays hidden";
}

TEST_F(HeadquarterObjectsTest, duringTheMeetingHoveringShowsNoLabelButTheTriosLabelsStay) {
    auto alma = Join("Alma", 11);
    Join("Bruno", 12);
    auto clara = Join("Clara", 13);
    HQ_ClickablesController* labels = Labels();
    auto* figure = engine::GameObject::Create("Figure_1")->AddComponent<HQ_LabelHoverTrigger>();
    figure->memberIndex = 1;
    engine::PointerEventData mouse;
    // The pointer id tells the devices apart in this test: -1 is the mouse, 0 a finger.
    mouse.pointerId = -1;
    figure->OnPointerEnter(mouse);
    EXPECT_TRUE(labels->LabelShown(1));
    figure->OnPointerExit(mouse);
    EXPECT_FALSE(labels->LabelShown(1));

    // Clara is member 2 and Alma member 0, so meeting labels 10 and 8 come on. The middle role is
    // null, and Bruno, who has no role, keeps label 9 hidden.
    labels->MemberEventPrepareShow(true, clara.get(), nullptr, alma.get());
    EXPECT_TRUE(labels->LabelShown(run->maxMember + 2));
    EXPECT_TRUE(labels->LabelShown(run->maxMember + 0));
    EXPECT_FALSE(labels->LabelShown(run->maxMember + 1));
    figure->OnPointerEnter(mouse);
    EXPECT_FALSE(labels->LabelShown(1));

    // Puts hovering back in force and clears the trio's labels, so the touch steps below start
    // with no label shown.
    labels->selectable = true;
    labels->Visible_HideAll();
    engine::PointerEventData finger;
    finger.pointerId = 0;
    // Enter is sent before the click, as a tap brings both. If entering already showed the label,
    // the click, which toggles it, would hide it again.
    figure->OnPointerEnter(finger);
    figure->OnPointerClick(finger);
    EXPECT_TRUE(labels->LabelShown(1)) << "a tap shows the label";
    figure->OnPointerExit(finger);
    EXPECT_TRUE(labels->LabelShown(1)) << "a finger leaving does not hide it";
    figure->OnPointerClick(finger);
    EXPECT_FALSE(labels->LabelShown(1)) << "a second tap hides it";
}

// One row of the phone's conditions; the rings field is the expected state of both the phone and
// its note.
struct PhoneCase {
    const char* name;
    bool deactivated;
    int groupSize;
    int candidates;
    bool rings;
};

void PrintTo(const PhoneCase& c, std::ostream* os) { *os << c.name; }

class PhoneTest : public HeadquarterObjectsTest, public ::testing::WithParamInterface<PhoneCase> {};

TEST_P(PhoneTest, thePhoneRingsWhileCandidatesWaitAndTheGroupHasRoom) {
    const PhoneCase& c = GetParam();
    for (int i = 0; i < c.groupSize; ++i) Join("Member" + std::to_string(i), 30 + i);
    // The candidates are blank people, as only their number matters here.
    for (int i = 0; i < c.candidates; ++i)
        run->memberCandidates.push_back(std::make_shared<MemberData>());
    engine::GameObject* object = engine::GameObject::Create("Phone");
    // Kept inactive until the note and the flag are set, so nothing that runs on activation meets
    // a half-prepared phone.
    object->SetActive(false);
    auto* phone = object->AddComponent<Phone>();
    phone->hireMemberNote = engine::GameObject::Create("Note", object);
    phone->deactivated = c.deactivated;
    object->SetActive(true);
    phone->CheckActive();
    EXPECT_EQ(phone->Ringing(), c.rings);
    EXPECT_EQ(phone->hireMemberNote->ActiveSelf(), c.rings);
}

// Each of the last three rows changes one value of the first: two candidates become none, three
// members become eight, which is the limit, or the phone is deactivated. Any one of these must
// silence it.
INSTANTIATE_TEST_SUITE_P(Phones, PhoneTest,
                         ::testing::Values(PhoneCase{"CandidatesAndRoom", false, 3, 2, true},
                                           PhoneCase{"NoCandidates", false, 3, 0, false},
                                           PhoneCase{"FullGroup", false, 8, 2, false},
                                           PhoneCase{"Deactivated", true, 3, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
