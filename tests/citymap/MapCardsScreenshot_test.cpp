/*
 * Draws the three map cards offscreen with the real content and checks that their words fit, in
 * each language and for a desktop and a phone size. Each test builds one card on its own canvas
 * over a plain background, then for each language switches, fills the card again, shows it,
 * measures the texts and saves a picture. The order counts: a card gets its words when it is
 * filled, so it is filled after the switch, and measured only once it is visible.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "../ui/OffscreenScreens.h"
#include "base/GlobalEvent.h"
#include "citymap/ActionMarkerTooltip.h"
#include "citymap/CM_LocationMarker.h"
#include "citymap/LocationMarkerTooltip.h"
#include "citymap/MapTooltip.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "members/PortraitContainer.h"
#include "support/RealContentFixture.h"
#include "ui/MenuWidgets.h"

namespace {

using Language = Localisation::Language;

// The city map's cards on the real content, drawn offscreen in every language.
class MapCardsScreenshotTest : public RealContentFixture,
                               public ::testing::WithParamInterface<ScreenSize> {
protected:
    // The platform is created between the content setup and the start of the persistent scene, so
    // that scene already runs at the size under test. A failed assertion here keeps the test body
    // from running.
    void SetUp() override {
        RealContentFixture::SetUp();
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
        ASSERT_TRUE(StartPersistent(120));
    }
    // Steps once so that the latest texts and layout are in the frame, then draws it. The file
    // name joins the card, language and screen size, which keeps one picture from replacing
    // another.
    void Shoot(const std::string& what, Language language) {
        driver.Step();
        platform->DrawFrame();
        const std::string file =
            what + "_" + engine::Enum<Language>::Name(language) + "_" + GetParam().name + ".png";
        EXPECT_TRUE(platform->SavePng(file));
        if (const char* folder = std::getenv("GAME_SCREENSHOT_DIR"))
            platform->SavePng(std::string(folder) + "/" + file);
    }
    // Within its box, less a pixel of rounding.
    static bool Fits(const engine::Ref<engine::Text>& field) {
        // An empty reference counts as not fitting, and so does a text without any width, which
        // catches a field left blank. The width itself is not held against the box.
        engine::Text* text = field.Get();
        if (!text) return false;
        const engine::Rect box =
            text->gameObject().GetComponent<engine::RectTransform>()->GetRect();
        return text->PreferredHeight() <= box.height + 1 && text->PreferredWidth() > 0;
    }
    bool SwitchTo(Language language) { return SwitchLanguage(driver, language); }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

TEST_P(MapCardsScreenshotTest, theMarkerCardFitsItsWordsInEveryLanguage) {
    RunState* run = RunState::Current();
    ASSERT_NE(run, nullptr);
    ActionData::Ref shown;
    // There is no break, so the last row that meets all the conditions is used. Together they fill
    // the cost slots, the gain and both skills, the fullest form of the card.
    for (const ActionData::Ref& row : run->allActionData)
        if (row && row->requiredItems.size() >= 2 && row->gainedItem != ItemData::ItemKey::NONE &&
            row->required_skill_2 != MemberData::Ability::none)
            shown = row;
    ASSERT_NE(shown, nullptr) << "an action with two costs, two skills and a gain";
    // A locked row could turn the card to its unknown side, which has other fields than the ones
    // measured below.
    shown->unlocked = true;
    engine::RectTransform* canvas =
        MenuWidgets::Canvas("MapCardsCanvas", 30, engine::SceneManager::GetActiveScene());
    MenuWidgets::Fill(MenuWidgets::Stretched("Map", canvas->gameObject()),
                      {0.55f, 0.60f, 0.52f, 1});
    ActionMarkerTooltip& card = ActionMarkerTooltip::Build(canvas->gameObject());
    // Given as a share of the screen, so both sizes put the pointer at the same relative place,
    // (576, 864) on the desktop.
    driver.MoveMouse({GetParam().width * 0.3f, GetParam().height * 0.8f});
    for (Language language : kEveryLanguage) {
        ASSERT_TRUE(SwitchTo(language)) << engine::Enum<Language>::Name(language);
        // The fill comes first and the status line is set on top of it, both before the card is
        // shown.
        card.SetBase(*shown, shown->chapterDistrict, {});
        card.SetStatus(Localisation::ui().TooltipText(LocalisationUI::Tooltip::StatusPlanned));
        card.Show(true);
        driver.Step();
        ASSERT_TRUE(card.Visible());
        // Pointers to the card's own references, so one loop measures all the fields and can name
        // the failing text.
        for (const engine::Ref<engine::Text>* field :
             {&card.m_tooltip_Title, &card.m_risk_text, &card.m_risk_value, &card.m_duration_text,
              &card.m_members_text, &card.m_energy_text, &card.m_attribute_text,
              &card.m_tooltip_status_text})
            EXPECT_TRUE(Fits(*field))
                << engine::Enum<Language>::Name(language) << ": " << (*field)->GetText();
        Shoot("markercard", language);
    }
    // The same action is now locked but still shown, with 40 supporters needed. That switches the
    // card to its unknown side, which is drawn once, in the last language of the loop.
    shown->unlocked = false;
    shown->showWithoutTokenOrSupport = true;
    shown->supportToUnlockChapter = 40;
    card.SetBase(*shown, shown->chapterDistrict, {});
    ASSERT_TRUE(card.useUnknown);
    for (const engine::Ref<engine::Text>* field :
         {&card.unknown_title_text, &card.unknown_neededSupporters_text,
          &card.unknown_NeededSupporters_value})
        EXPECT_TRUE(Fits(*field)) << (*field)->GetText();
    Shoot("markercard_unknown", Localisation::CurrentLanguage());
}

// The group's places: a hideout with people in it, an empty one and a workshop.
TEST_P(MapCardsScreenshotTest, theLocationCardsShowTheGroupsPlacesInEveryLanguage) {
    using Type = CM_LocationMarker::Type;
    using Status = CM_LocationMarker::StatusElement;
    RunState* run = RunState::Current();
    ASSERT_NE(run, nullptr);
    // The first place below hides two members, so the run has to have at least that many.
    ASSERT_GE(run->allMemberData.size(), 2u);
    engine::RectTransform* canvas =
        MenuWidgets::Canvas("MapCardsCanvas", 30, engine::SceneManager::GetActiveScene());
    MenuWidgets::Fill(MenuWidgets::Stretched("Map", canvas->gameObject()),
                      {0.55f, 0.60f, 0.52f, 1});
    LocationMarkerTooltip& card = LocationMarkerTooltip::Build(canvas->gameObject());
    struct Place {
        const char* name;
        Type type;
        Status status;
        // Without a value the place has no supplies to show. That is different from a hideout with
        // supplies and nobody in it.
        std::optional<HideoutShown> hideout;
        int portraits;
    };
    const Place places[] = {
        {"hideoutcard", Type::Hideout, Status::Active,
         HideoutShown{1.5f, {run->allMemberData[0], run->allMemberData[1]}, 2}, 2},
        {"hideoutcard_empty", Type::Hideout, Status::Description, HideoutShown{3, {}, 0}, 0},
        {"workshopcard", Type::Workshop, Status::Description, std::nullopt, 0},
    };
    driver.MoveMouse({GetParam().width * 0.6f, GetParam().height * 0.9f});
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        auto* marker = engine::GameObject::Create("Place")->AddComponent<CM_LocationMarker>();
        marker->type = place.type;
        marker->currentStatus = place.status;
        marker->district = keys::DistrictKey::WEDDING;
        // The callback holds a reference to the present entry of the array, so it must not be
        // called after this test. It is replaced for each place and cleared at the end.
        CM_LocationMarker::HideoutIn = [&place](keys::DistrictKey) { return place.hideout; };
        for (Language language : kEveryLanguage) {
            const std::string name = engine::Enum<Language>::Name(language);
            ASSERT_TRUE(SwitchTo(language)) << name;
            card.SetBase(*marker);
            card.Show(true);
            driver.Step();
            ASSERT_TRUE(card.Visible());
            for (const engine::Ref<engine::Text>* field : {&card.title, &card.description})
                EXPECT_TRUE(Fits(*field)) << name << ": " << (*field)->GetText();
            // The supplies line depends on there being a hideout and not on people in it, so the
            // empty hideout still shows it.
            EXPECT_EQ(card.suppliedWeeksText->gameObject().ActiveSelf(), place.hideout.has_value())
                << name;
            if (place.hideout) {
                for (const engine::Ref<engine::Text>* field :
                     {&card.suppliedWeeksText, &card.suppliedWeeksValue})
                    EXPECT_TRUE(Fits(*field)) << name << ": " << (*field)->GetText();
            }
            int portraits = 0;
            // Inactive children are left out, and a slot under a switched-off container does not
            // count either. Zero therefore covers both ways of showing nobody.
            for (PortraitContainer* slot :
                 card.hiddenCharactersContainer->GetComponentsInChildren<PortraitContainer>(false))
                portraits += slot->gameObject().ActiveInHierarchy();
            EXPECT_EQ(portraits, place.portraits) << name;
            if (place.portraits > 0) {
                // An opening brace left in the text would mean that a token such as the amount was
                // not replaced.
                EXPECT_EQ(card.description->GetText().find('{'), std::string::npos)
                    << card.description->GetText();
            }
            EXPECT_EQ(card.title->GetText().find('{'), std::string::npos) << card.title->GetText();
            Shoot(place.name, language);
        }
        engine::DestroyImmediate(&marker->gameObject());
    }
    CM_LocationMarker::HideoutIn = {};
}

TEST_P(MapCardsScreenshotTest, theDistrictCardShowsTheFirstItemsItHasSlotsFor) {
    using Item = ItemData::ItemKey;
    engine::RectTransform* canvas =
        MenuWidgets::Canvas("MapCardsCanvas", 30, engine::SceneManager::GetActiveScene());
    MenuWidgets::Fill(MenuWidgets::Stretched("Map", canvas->gameObject()),
                      {0.55f, 0.60f, 0.52f, 1});
    MapTooltip& card = MapTooltip::Build(canvas->gameObject());
    driver.MoveMouse({GetParam().width * 0.1f, GetParam().height * 0.95f});
    // Counts slots by their own switch, so it can be used before the card itself has become
    // visible.
    auto shownSlots = [&card] {
        int shown = 0;
        for (const auto& slot : card.itemIcons) shown += slot->gameObject().ActiveSelf() ? 1 : 0;
        return shown;
    };
    // The slots are set with the request, ahead of the delay, which is why they can be counted
    // without letting time pass.
    MapTooltip::Show(keys::DistrictKey::WEDDING, {Item::PAPER, Item::PAINT}, nullptr);
    EXPECT_EQ(shownSlots(), 2);
    EXPECT_TRUE(card.icon->Enabled()) << "the morale picture stands in for a district picture";
    for (Language language : kEveryLanguage) {
        ASSERT_TRUE(SwitchTo(language)) << engine::Enum<Language>::Name(language);
        // Five items against the card's slots: the surplus must be dropped, leaving exactly
        // kItemSlots shown. The request is repeated in each language so that the words are fetched
        // anew.
        MapTooltip::Show(keys::DistrictKey::WEDDING,
                         {Item::PAPER, Item::PAINT, Item::MONEY, Item::BOOKS, Item::INTEL},
                         nullptr);
        // Goes past the half second a district request waits before its card opens.
        driver.AdvanceSeconds(0.6);
        ASSERT_TRUE(card.Visible());
        EXPECT_EQ(shownSlots(), static_cast<int>(MapTooltip::kItemSlots));
        for (const engine::Ref<engine::Text>* field : {&card.titleWithIcon, &card.description})
            EXPECT_TRUE(Fits(*field))
                << engine::Enum<Language>::Name(language) << ": " << (*field)->GetText();
        Shoot("districtcard", language);
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, MapCardsScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{1560, 720, "Phone"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
