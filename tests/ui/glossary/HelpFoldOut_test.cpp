#include "ui/HelpFoldOut.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GlossaryFixture.h"
#include "base/GlobalEvent.h"
#include "base/VOVER_Scene.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/KeyCode.h"
#include "engine/io/TextTools.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "interface/miniTooltip.h"
#include "localisation/Localisation.h"
#include "localisation/VexaLocalisation.h"
#include "ui/HelpFoldOutView.h"
#include "ui/TutorialManager.h"

namespace {

using Type = Tooltip::TooltipType;

// The glossary with no chapter scene yet.
class GlossaryTest : public GlossaryFixture {
protected:
    HelpFoldOut& Glossary() {
        HelpFoldOut* glossary = HelpFoldOutView::Ensure();
        EXPECT_NE(glossary, nullptr);
        return *glossary;
    }
    // The texts are built when the list shows; an open list keeps them.
    HelpFoldOut& Shown() {
        HelpFoldOut& glossary = Glossary();
        glossary.Close();
        glossary.ToggleVisibility(true);
        glossary.Open();
        driver.Step();
        return glossary;
    }
    static HelpFoldOutEntry* EntryAt(HelpFoldOut& glossary, int index) {
        engine::Transform* child = glossary.HelpEntryParent->transform().GetChild(index);
        return child ? child->gameObject().GetComponent<HelpFoldOutEntry>() : nullptr;
    }
    static engine::Rect InView(HelpFoldOut& glossary, const engine::RectTransform& rect) {
        const engine::RectTransform& view = *glossary.scrollRect->Viewport();
        engine::Vector3 corners[4];
        rect.GetWorldCorners(corners);
        const engine::Vector3 low = view.InverseTransformPoint(corners[0]);
        const engine::Vector3 high = view.InverseTransformPoint(corners[2]);
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
};

struct GroupCase {
    const char* name;
    std::vector<engine::Ref<HelpFoldOutEntry>> HelpFoldOut::*group;
    std::set<Type> kinds;
};

TEST_F(GlossaryTest, groupsHoldTheirKindsSortedByFixedCollationUnderTheirHeadings) {
    for (Language language : {Language::English, Language::German, Language::Russian}) {
        ASSERT_TRUE(SwitchTo(language));
        HelpFoldOut& glossary = Shown();
        const std::string lang = engine::Enum<Language>::Name(language);
        const std::vector<GroupCase> groups = {
            {"attributes",
             &HelpFoldOut::abilityEntries,
             {Type::Ability, Type::OccupationCathegory, Type::PoliticalView, Type::Quirk}},
            {"items", &HelpFoldOut::itemEntries, {Type::Item}},
            {"actions", &HelpFoldOut::actionEntries, {Type::Action}},
            {"general", &HelpFoldOut::generalEntries, {Type::Unsorted, Type::MemberStatus}},
        };
        const std::vector<engine::GameObject*> headers = {
            glossary.AttributesHeader.Get(), glossary.ItemsHeader.Get(),
            glossary.ActionlHeader.Get(), glossary.GeneralHeader.Get()};
        const std::vector<LocalisationVexa> headerTexts = {
            LocalisationVexa::T_HEADER_ATTRIBUTES, LocalisationVexa::T_HEADER_ITEMS,
            LocalisationVexa::T_HEADER_ACTIONS, LocalisationVexa::T_HEADER_GENERAL};
        int index = 0;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const auto& entries = glossary.*(groups[g].group);
            ASSERT_FALSE(entries.empty()) << groups[g].name;
            EXPECT_EQ(headers[g]->transform().GetSiblingIndex(), index)
                << groups[g].name << " heading sits right before its group in " << lang;
            EXPECT_EQ(headers[g]->GetComponentInChildren<engine::Text>(true)->GetText(),
                      VexaLocalisation::TextOf(headerTexts[g]));
            ++index;
            for (std::size_t i = 0; i < entries.size(); ++i, ++index) {
                EXPECT_EQ(EntryAt(glossary, index), entries[i].Get()) << groups[g].name << i;
                EXPECT_TRUE(groups[g].kinds.count(entries[i]->TooltipType())) << groups[g].name;
                if (i > 0) {
                    EXPECT_LE(
                        engine::TextTools::Compare(entries[i - 1]->Title(), entries[i]->Title()), 0)
                        << groups[g].name << " in " << lang << ": \"" << entries[i - 1]->Title()
                        << "\" before \"" << entries[i]->Title() << "\"";
                }
            }
        }
        EXPECT_EQ(static_cast<std::size_t>(index), glossary.helpEntries.size() + 4);
    }
}

struct LeftOutCase {
    Type type;
    int id;
    const char* what;
};

TEST_F(GlossaryTest, termsTheGlossaryLeavesOutHaveNoEntryAndTheOthersDo) {
    HelpFoldOut& glossary = Shown();
    const std::vector<LeftOutCase> leftOut = {
        {Type::PoliticalView, static_cast<int>(MemberData::PoliticalView::Nazi), "Nazi view"},
        {Type::PoliticalView, static_cast<int>(MemberData::PoliticalView::NONE), "no view"},
        {Type::Item, static_cast<int>(ItemData::ItemKey::SCHNAPS), "schnaps"},
        {Type::Item, static_cast<int>(ItemData::ItemKey::PEOPLE_HIDDEN), "people hidden"},
        {Type::Action, static_cast<int>(keys::ActionType::STEAL_WEAPON), "steal weapon"},
        {Type::Unsorted, static_cast<int>(Tooltip::Unsorted::SolvedByPerk), "solved by perk"},
        {Type::MemberStatus, static_cast<int>(MemberData::Status::died_in_prison), "died"},
        {Type::Quirk, static_cast<int>(keys::QuirkKey::none), "no quirk"},
    };
    for (const LeftOutCase& c : leftOut) EXPECT_EQ(glossary.Find(c.id, c.type), nullptr) << c.what;
    const std::vector<LeftOutCase> kept = {
        {Type::MemberStatus, static_cast<int>(MemberData::Status::arrested), "arrested"},
        {Type::Item, static_cast<int>(ItemData::ItemKey::LEAFLETS), "leaflets"},
        {Type::Action, static_cast<int>(keys::ActionType::WRITE_FLYER), "write flyer"},
        {Type::Unsorted, static_cast<int>(Tooltip::Unsorted::Moral), "morale"},
    };
    for (const LeftOutCase& c : kept) {
        HelpFoldOutEntry* entry = glossary.Find(c.id, c.type);
        ASSERT_NE(entry, nullptr) << c.what;
        EXPECT_EQ(entry->Title().rfind("XXX ", 0), std::string::npos)
            << c.what << " has its description row";
        EXPECT_FALSE(entry->Description->GetText().empty()) << c.what;
    }
}

struct CollationCase {
    const char* first;
    Type firstType;
    int firstId;
    const char* second;
    Type secondType;
    int secondId;
};

// The device's locale never decides: capitals do not jump ahead of small letters, accents sit
// beside their letter, a missing row's "XXX " sorts among the X, and equal titles go by kind,
// then value.
TEST_F(GlossaryTest, entriesCompareByOneCollationThenKindThenValue) {
    const std::vector<CollationCase> cases = {
        {"apple", Type::Item, 0, "Zebra", Type::Item, 0},
        {"Écoute", Type::Item, 0, "Fahne", Type::Item, 0},
        {"Wache", Type::Item, 0, "XXX Alarm", Type::Item, 0},
        {"XXX Alarm", Type::Item, 0, "Yacht", Type::Item, 0},
        {"Same", Type::Item, 5, "Same", Type::Ability, 1},
        {"Same", Type::Ability, 1, "Same", Type::Ability, 2},
    };
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    auto entry = [&](const char* title, Type type, int id) {
        engine::GameObject* object = engine::GameObject::Create("Entry", holder);
        auto* e = object->AddComponent<HelpFoldOutEntry>();
        engine::GameObject* header = engine::GameObject::Create("Header", object);
        e->Header = engine::Ref<engine::Text>(header->AddComponent<engine::Text>());
        e->Header->SetText(title);
        HelpFoldOut* glossary = HelpFoldOutView::Ensure();
        switch (type) {
            case Type::Item:
                e->Setup(*glossary, static_cast<ItemData::ItemKey>(id));
                break;
            default:
                e->Setup(*glossary, static_cast<MemberData::Ability>(id));
                break;
        }
        return e;
    };
    for (const CollationCase& c : cases) {
        HelpFoldOutEntry* a = entry(c.first, c.firstType, c.firstId);
        HelpFoldOutEntry* b = entry(c.second, c.secondType, c.secondId);
        EXPECT_TRUE(HelpFoldOut::Before(*a, *b)) << c.first << " before " << c.second;
        EXPECT_FALSE(HelpFoldOut::Before(*b, *a)) << c.second << " after " << c.first;
    }
}

TEST_F(GlossaryTest, showHelpOpensAtTheEntryAndAnUnknownTermLeavesTheList) {
    HelpFoldOut& glossary = Glossary();
    ASSERT_FALSE(glossary.IsOpened());
    const int arrested = static_cast<int>(MemberData::Status::arrested);
    int movedToTop = 0;
    HelpFoldOut::foldOutManager.moveHelpToTheTop = [&movedToTop] { ++movedToTop; };
    glossary.ShowHelp(arrested, Type::MemberStatus);
    driver.Step(2);
    EXPECT_TRUE(glossary.IsOpened());
    EXPECT_TRUE(glossary.Visible());
    EXPECT_EQ(movedToTop, 1) << "the help comes in front of the other fold-outs";
    HelpFoldOutEntry* target = glossary.Find(arrested, Type::MemberStatus);
    ASSERT_NE(target, nullptr);
    const engine::Rect view = glossary.scrollRect->Viewport()->GetRect();
    const engine::Rect shown = InView(glossary, *target->RectTransform());
    EXPECT_GE(shown.yMin(), view.yMin() - 1) << "the entry is inside the list's view";
    EXPECT_LE(shown.yMax(), view.yMax() + 1);

    // Near the top the list can bring the entry to the view's top edge.
    HelpFoldOutEntry* second = glossary.abilityEntries.at(1).Get();
    glossary.ShowHelp(second->ToolTitpId(), second->TooltipType());
    driver.Step(2);
    EXPECT_NEAR(InView(glossary, *second->RectTransform()).yMax(), view.yMax(), 1);

    const engine::Vector2 before = glossary.scrollRect->Content()->AnchoredPosition();
    // No map, so no action key has a type; and a value no entry has.
    glossary.ShowHelp(static_cast<int>(keys::ActionKey::WRITE_FLYER), Type::Action);
    glossary.ShowHelp(static_cast<int>(MemberData::Status::died_in_prison), Type::MemberStatus);
    driver.Step(2);
    EXPECT_EQ(glossary.scrollRect->Content()->AnchoredPosition().y, before.y);
    EXPECT_EQ(movedToTop, 2);
    HelpFoldOut::foldOutManager = {};
}

TEST_F(GlossaryTest, aLanguageChangeRebuildsTheTextsAtTheNextShowing) {
    HelpFoldOut& glossary = Shown();
    HelpFoldOutEntry* arrested =
        glossary.Find(static_cast<int>(MemberData::Status::arrested), Type::MemberStatus);
    ASSERT_NE(arrested, nullptr);
    const std::string english = arrested->Title();
    const std::string englishHeading =
        glossary.ItemsHeader->GetComponentInChildren<engine::Text>(true)->GetText();

    ASSERT_TRUE(SwitchTo(Language::German));
    driver.Step();
    EXPECT_EQ(arrested->Title(), english) << "an open list keeps its texts until shown again";
    glossary.Close();
    glossary.Open();
    driver.Step();
    EXPECT_NE(arrested->Title(), english);
    EXPECT_EQ(arrested->Title().rfind("XXX ", 0), std::string::npos);
    EXPECT_NE(glossary.ItemsHeader->GetComponentInChildren<engine::Text>(true)->GetText(),
              englishHeading);
    const std::vector<engine::Ref<HelpFoldOutEntry>> germanOrder = glossary.helpEntries;

    ASSERT_TRUE(SwitchTo(Language::English));
    glossary.ToggleVisibility(false);
    glossary.ToggleVisibility(true);
    driver.Step();
    EXPECT_EQ(arrested->Title(), english);
    EXPECT_EQ(glossary.helpEntries.size(), germanOrder.size()) << "entries are never re-created";
}

// The city map's chapter scene, reloaded each week.
class GlossaryPlayTest : public GlossaryTest {
protected:
    static std::map<keys::ActionKey, keys::ActionType> MapTypes() {
        std::map<keys::ActionKey, keys::ActionType> types;
        for (const auto& [key, marker] : CityMapController::instance->actionmarkerInScene())
            if (marker && marker->actionData) types[key] = marker->actionData->actionType;
        return types;
    }
};

TEST_F(GlossaryPlayTest, theTabOpensTheListEntriesAreReachedByKeysAndEscapeClosesIt) {
    StartRun();
    ASSERT_TRUE(EnterMap());
    driver.Step(2);
    HelpFoldOut* glossary = HelpFoldOut::Instance();
    ASSERT_NE(glossary, nullptr) << "the chapter scene builds the glossary";
    EXPECT_TRUE(glossary->Visible()) << "its tab is there with the map";
    ASSERT_TRUE(driver.Click("HelpFoldOutCanvas/FoldOut/Tab"));
    driver.Step();
    ASSERT_TRUE(glossary->IsOpened());
    EXPECT_FALSE(glossary->abilityEntries.front()->Title().empty());

    engine::EventSystem* events = engine::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    events->SetSelectedGameObject(&glossary->abilityEntries.front()->gameObject());
    driver.PressKey(engine::KeyCode::DownArrow);
    driver.Step();
    engine::GameObject* selected = events->CurrentSelectedGameObject();
    ASSERT_NE(selected, nullptr);
    EXPECT_NE(selected->GetComponent<HelpFoldOutEntry>(), nullptr) << "the arrows go on along";
    EXPECT_NE(selected, &glossary->abilityEntries.front()->gameObject());

    driver.PressKey(engine::KeyCode::Escape);
    driver.Step();
    EXPECT_FALSE(glossary->IsOpened()) << "Escape closes the list";
    EXPECT_TRUE(glossary->Visible()) << "and leaves the tab";

    ASSERT_TRUE(driver.Click("HelpFoldOutCanvas/FoldOut/Tab"));
    driver.Step();
    EXPECT_TRUE(glossary->IsOpened());
    // The list slides past the tab on its way in; the tab takes the click once it rests.
    driver.Step(12);
    ASSERT_TRUE(driver.Click("HelpFoldOutCanvas/FoldOut/Tab"));
    driver.Step();
    EXPECT_FALSE(glossary->IsOpened()) << "the tab closes what it opened";
}

TEST_F(GlossaryPlayTest, aHelpIconOnTheMapOpensTheActionsTypeAndWeeklyReloadsBuildItAfresh) {
    StartRun();
    ASSERT_TRUE(EnterMap());
    driver.Step(2);
    HelpFoldOut* glossary = HelpFoldOut::Instance();
    ASSERT_NE(glossary, nullptr);
    const auto types = MapTypes();
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(glossary->actionIDToTypeTranslator, types);

    const auto& [key, type] = *types.begin();
    miniTooltip::ShowHelp.Raise(static_cast<int>(key), Type::Action);
    driver.Step(2);
    EXPECT_TRUE(glossary->IsOpened()) << "a click on a help icon opens the glossary";
    HelpFoldOutEntry* entry = glossary->Find(static_cast<int>(type), Type::Action);
    ASSERT_NE(entry, nullptr);
    const engine::Rect view = glossary->scrollRect->Viewport()->GetRect();
    const engine::Rect shown = InView(*glossary, *entry->RectTransform());
    EXPECT_GE(shown.yMin(), view.yMin() - 1);
    EXPECT_LE(shown.yMax(), view.yMax() + 1);

    // Next week's scene: the same glossary, a translator of that map only.
    const std::size_t entries = glossary->helpEntries.size();
    ASSERT_TRUE(EnterMap());
    driver.Step(2);
    EXPECT_EQ(HelpFoldOut::Instance(), glossary) << "built once and kept";
    EXPECT_EQ(glossary->helpEntries.size(), entries);
    EXPECT_EQ(glossary->actionIDToTypeTranslator, MapTypes());

    // Without the map its keys are gone too: a help icon elsewhere finds no action.
    ASSERT_TRUE(VOVER_Scene::Load(VOVER_Scene::Menu_Start));
    ASSERT_TRUE(driver.RunUntil([&] { return Scene() == VOVER_Scene::Menu_Start; }, 60));
    driver.Step(2);
    EXPECT_TRUE(glossary->actionIDToTypeTranslator.empty());
    EXPECT_FALSE(glossary->Visible()) << "the tab goes with the map";
    glossary->Close();
    miniTooltip::ShowHelp.Raise(static_cast<int>(key), Type::Action);
    driver.Step();
    EXPECT_FALSE(glossary->IsOpened());
}

}  // namespace
