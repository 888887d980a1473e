#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "PanelWorld.h"
#include "base/GlobalEvent.h"
#include "citymap/DragAndDropCell.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "inventory/ItemUseManager.h"
#include "planning/DragAndDropControllerUnit.h"

namespace {

using Key = ItemData::ItemKey;
using Status = MemberData::Status;

struct Person {
    Status status = Status::active;
    int injuredWeeks = 0;
    int arrestedWeeks = 0;
};

struct UseCase {
    const char* name;
    Key item;
    int held;
    Person before;
    bool used;
    Person after;
    int moraleChange;
};

void PrintTo(const UseCase& c, std::ostream* os) { *os << c.name; }

constexpr int kMorale = 50;

class ItemUseTest : public ::testing::TestWithParam<UseCase> {
protected:
    PanelWorld world;
    std::shared_ptr<MemberData> member = std::make_shared<MemberData>();
    int redraws = 0;

    void SetUp() override {
        member->surName = "Lotte";
        member->lastName = "Franke";
        member->charID = 4711;
        world.run->allMemberData.push_back(member);
        world.run->gameSystemData.morale = kMorale;
        GlobalEvent::Member_ValueChanged.Subscribe([this](MemberData&) { ++redraws; });
    }
    void Dress(const Person& person) {
        member->status = person.status;
        member->injuredWeeks = person.injuredWeeks;
        member->roundsArrested = person.arrestedWeeks;
    }
};

TEST_P(ItemUseTest, AnItemGivenToAMemberDoesWhatItsKindDoesOrNothingAtAll) {
    const UseCase& c = GetParam();
    Dress(c.before);
    if (c.held > 0) world.run->groupInventory.Add(c.item, c.held);
    auto copy = std::make_shared<MemberData>(*member);
    EXPECT_EQ(InputDistributor::ApplyItem(world.run->groupInventory, 0, copy), c.used);
    EXPECT_EQ(world.run->groupInventory.Count(c.item), c.held - (c.used ? 1 : 0));
    EXPECT_EQ(member->status, c.after.status);
    EXPECT_EQ(member->injuredWeeks, c.after.injuredWeeks);
    EXPECT_EQ(member->roundsArrested, c.after.arrestedWeeks);
    EXPECT_EQ(world.run->GetMoraleValue(), kMorale + c.moraleChange);
    EXPECT_EQ(redraws, c.used ? 1 : 0);
}

constexpr Person kActive{};
constexpr Person kInjured{Status::injured, 2, 0};
constexpr Person kInjuredInCustody{Status::injured, 2, 3};
constexpr Person kArrested{Status::arrested, 0, 3};
constexpr Person kDead{Status::dead, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Uses, ItemUseTest,
    ::testing::Values(
        UseCase{"MedicineHealsTheInjured", Key::MEDICINE, 2, kInjured, true, kActive, 0},
        // Marked injured with no weeks left, the weekly recovery alone would never end.
        UseCase{"MedicineHealsOneMarkedInjuredWithNoWeeksLeft",
                Key::MEDICINE,
                1,
                {Status::injured, 0, 0},
                true,
                kActive,
                0},
        UseCase{"MedicineOnAnInjuredMemberStillInCustody",
                Key::MEDICINE,
                1,
                kInjuredInCustody,
                true,
                {Status::arrested, 0, 3},
                0},
        UseCase{"MedicineOnTheHealthyIsRefused", Key::MEDICINE, 1, kActive, false, kActive, 0},
        UseCase{"MedicineOnTheArrestedIsRefused", Key::MEDICINE, 1, kArrested, false, kArrested, 0},
        UseCase{"ASwingRecordCheersTheGroup", Key::SWING_RECORD, 1, kActive, true, kActive, 20},
        UseCase{"ASwingRecordGivenToTheInjuredToo", Key::SWING_RECORD, 1, kInjured, true, kInjured,
                20},
        UseCase{"ASwingRecordForTheArrestedIsRefused", Key::SWING_RECORD, 1, kArrested, false,
                kArrested, 0},
        UseCase{"ASwingRecordForTheDeadIsRefused", Key::SWING_RECORD, 1, kDead, false, kDead, 0},
        UseCase{"LeafletsAreNoUseToAnyone", Key::LEAFLETS, 3, kInjured, false, kInjured, 0},
        UseCase{"AnEmptySlotGivesNothing", Key::MEDICINE, 0, kInjured, false, kInjured, 0}),
    [](const ::testing::TestParamInfo<UseCase>& info) { return std::string(info.param.name); });

TEST_F(ItemUseTest, aPersonWhoIsNotInTheGroupGetsNothing) {
    Dress(kInjured);
    world.run->groupInventory.Add(Key::MEDICINE, 1);
    auto stranger = std::make_shared<MemberData>(*member);
    stranger->charID = 1;
    EXPECT_FALSE(InputDistributor::ApplyItem(world.run->groupInventory, 0, stranger));
    EXPECT_EQ(world.run->groupInventory.Count(Key::MEDICINE), 1);
    EXPECT_EQ(member->status, Status::injured);
}

// A member bar button as a drop target.
class BarButton : public engine::Behaviour, public DragAndDropMember {
public:
    std::shared_ptr<MemberData> member;
    std::shared_ptr<MemberData> DraggedMember() const override { return member; }
    void TakeMember(const std::shared_ptr<MemberData>& taken) override { member = taken; }
    void SetDragAndDrop(bool) override {}
    void SetAllowedToTalk(bool) override {}
    void HideTooltip() override {}
};

TEST_F(ItemUseTest, medicineDraggedFromThePanelOntoAnInjuredMembersButtonHealsHer) {
    Dress(kInjured);
    world.run->groupInventory.Add(Key::MEDICINE, 2);
    auto* bar = engine::RectTransform::CreateObject("Bar", engine::GameObject::Find("Canvas"));
    bar->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    bar->SetSizeDelta({160, 160});
    bar->gameObject().AddComponent<DragAndDropControllerUnit>();
    auto* cell = engine::RectTransform::CreateObject("Cell", &bar->gameObject());
    cell->SetAnchors({0, 0}, {1, 1});
    cell->SetSizeDelta({0, 0});
    cell->gameObject().AddComponent<engine::Image>();
    cell->gameObject().AddComponent<DragAndDropCell>()->cellType =
        DragAndDropCell::CellType::MemberBarSlot;
    auto* button = engine::RectTransform::CreateObject("Button", &cell->gameObject());
    button->SetAnchors({0, 0}, {1, 1});
    button->SetSizeDelta({0, 0});
    button->gameObject().AddComponent<engine::Image>();
    button->gameObject().AddComponent<DragAndDropItem>()->type = DragAndDropItem::Type::Member;
    button->gameObject().AddComponent<BarButton>()->member = member;
    world.Panel().Open();
    world.Settle();
    ASSERT_TRUE(
        world.DragTo(std::string(PanelWorld::kBody) + "Slot0/Item/Icon", "Canvas/Bar/Cell"));
    EXPECT_EQ(member->status, Status::active);
    EXPECT_EQ(member->injuredWeeks, 0);
    EXPECT_EQ(world.run->groupInventory.Count(Key::MEDICINE), 1);
    EXPECT_EQ(world.Panel().inventoryItems[0]->itemAmount, 1);
}

}  // namespace
