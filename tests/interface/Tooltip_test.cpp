/*
 * Calls the static show and hide operations of Tooltip and reads back what the card then holds:
 * its texts, its icon, which layout is enabled and what went to the log. Titles and descriptions
 * come from static tables keyed by kind and name, as in "Map_Gestapo", so a test writes its rows
 * before the call that looks them up. Wording is checked straight after a call, while visibility
 * depends on Tooltip::delayToShow and needs frames to pass. The delay cases replay a small script
 * of show and hide requests against the game clock and sample the card between them.
 */
#include <ostream>
#include <string>
#include <vector>

#include "CardFixture.h"
#include "engine/core/SceneManager.h"

namespace {

using Type = Tooltip::TooltipType;

using TooltipCardTest = CardFixture;

TEST_F(TooltipCardTest, aMapFigureWithoutInterfaceTextIsNamedAfterItselfWithItsIcon) {
    Put("icon_Gestapo");
    Tooltip::descriptions["Map_Gestapo"] = "Secret state police.";
    // The value and the kind together form the key "Map_Gestapo". With no title found, the value's
    // own name becomes the title and a warning is logged.
    Tooltip::ShowElement(static_cast<int>(Tooltip::Map::Gestapo), Type::Map);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Loca\tNot localised Map element:Gestapo\n"));
    // Titles end in a space, which the expected text has to include.
    EXPECT_EQ(card->titleWithIcon->GetText(), "Gestapo ");
    EXPECT_EQ(card->description->GetText(), "Secret state police.");
    EXPECT_EQ(IconName(), "icon_Gestapo");
    EXPECT_TRUE(card->titleWithIcon->Enabled());
    EXPECT_FALSE(card->titleNoIcon->Enabled());
}

TEST_F(TooltipCardTest, aTermWithoutIconUsesTheLayoutAcrossTheCard) {
    Tooltip::descriptions["Unsorted_Heat"] = "How closely the police watch.";
    // The title is stored in lower case and shown with each word capitalised: "police attention"
    // becomes "Police Attention ".
    Tooltip::titles["Unsorted_Heat"] = "police attention";
    Tooltip::ShowElement(static_cast<int>(Tooltip::Unsorted::Heat), Type::Unsorted);
    EXPECT_EQ(card->titleNoIcon->GetText(), "Police Attention ");
    EXPECT_EQ(card->descriptionNoIcon->GetText(), "How closely the police watch.");
    EXPECT_EQ(IconName(), "(none)");
    EXPECT_TRUE(card->titleNoIcon->Enabled());
    EXPECT_TRUE(card->descriptionNoIcon->Enabled());
    EXPECT_FALSE(card->description->Enabled());
}

TEST_F(TooltipCardTest, aRowWithoutDescriptionShowsItsId) {
    // The fallback wraps the lookup key in brackets. Its first part is the tooltip kind
    // MemberStatus, not the name of the enum the value comes from.
    Tooltip::ShowElement(static_cast<int>(MemberData::Status::arrested), Type::MemberStatus);
    EXPECT_EQ(card->descriptionNoIcon->GetText(), "(MemberStatus_arrested description)");
    EXPECT_EQ(card->descriptionID, "MemberStatus_arrested");
}

// The card must not keep a picture of the term shown before, nor the words of the other layout.
TEST_F(TooltipCardTest, anActionCardWritesBothLayouts) {
    Tooltip::descriptions["Unsorted_Heat"] = "How closely the police watch.";
    // Fills the layout without icon first. If ShowAction wrote just the other layout, the words
    // about Heat would still stand here and the comparisons below would fail.
    Tooltip::ShowElement(static_cast<int>(Tooltip::Unsorted::Heat), Type::Unsorted);
    Tooltip::ShowAction(keys::ActionKey::SEARCH_FOR_PARTNER, keys::DistrictKey::MITTE);
    EXPECT_EQ(card->titleNoIcon->GetText(), card->titleWithIcon->GetText());
    EXPECT_EQ(card->descriptionNoIcon->GetText(), card->description->GetText());
    EXPECT_NE(card->descriptionNoIcon->GetText(), "How closely the police watch.");
}

class UnlistedTypeTest : public CardFixture, public ::testing::WithParamInterface<Type> {};

TEST_P(UnlistedTypeTest, anUnlistedTypeSaysSoAndDropsTheLastIcon) {
    Put("MONEY_icon");
    Tooltip::ShowItem(ItemData::ItemKey::MONEY);
    // Without a picture on the card beforehand, the later check for "(none)" would prove nothing.
    ASSERT_EQ(IconName(), "MONEY_icon");
    // The kind is set on the card directly because ShowElement turns away kinds such as Escalation
    // before any text is written.
    card->tooltipType = GetParam();
    card->UpdateText();
    const std::string name = engine::Enum<Type>::Name(GetParam());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Undefined for " + name));
    EXPECT_EQ(card->titleNoIcon->GetText(), "Missing Type! ");
    EXPECT_EQ(card->descriptionNoIcon->GetText(), "(Type: " + name + " description)");
    EXPECT_EQ(IconName(), "(none)");
    EXPECT_TRUE(card->titleNoIcon->Enabled());
}

INSTANTIATE_TEST_SUITE_P(FiveKinds, UnlistedTypeTest,
                         ::testing::Values(Type::MaritalStatus, Type::Option,
                                           Type::PersecutedOrigin, Type::PersecutedSafeHaven,
                                           Type::Escalation),
                         [](const auto& info) { return engine::Enum<Type>::Name(info.param); });

TEST_F(TooltipCardTest, showElementRefusesKindsItDoesNotShowAndIdsThatNameNothing) {
    Tooltip::ShowElement(1, Type::Escalation);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Undefined for Entry Escalation"));
    // 999 matches no ability. The card has to stay inactive after both refused calls, and the log
    // names the number.
    Tooltip::ShowElement(999, Type::Ability);
    EXPECT_FALSE(card->activated);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "999"));
}

TEST_F(TooltipCardTest, withoutACardTheShowOperationsOnlyTellTheLog) {
    // The card is gone at once, with no frame in between, so the static instance already reads as
    // null on the next line. The fixture's card pointer must not be used after this.
    engine::DestroyImmediate(card);
    EXPECT_EQ(Tooltip::instance.Get(), nullptr);
    Tooltip::ShowItem(ItemData::ItemKey::MONEY);
    Tooltip::Hide();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Missing Instance"));
}

TEST_F(TooltipCardTest, aNewerCardReplacesTheOlder) {
    auto* newer = engine::GameObject::Create("Other")->AddComponent<Tooltip>();
    driver.Step();
    EXPECT_EQ(Tooltip::instance.Get(), newer);
    // The newer card sits on an object of its own, so finding no Tooltip below the fixture's
    // canvas shows that the older one was removed.
    EXPECT_EQ(canvas->gameObject().GetComponentInChildren<Tooltip>(true), nullptr);
}

TEST_F(TooltipCardTest, everySceneLoadHidesTheCard) {
    // With no delay, two frames are enough to bring the card up, and it must be up for the hiding
    // to mean anything.
    Tooltip::delayToShow = 0;
    Tooltip::ShowItem(ItemData::ItemKey::MONEY);
    driver.Step(2);
    ASSERT_TRUE(Visible());
    // The event is raised by hand, without loading a scene. No frame runs before the checks, so
    // the handler has to hide the card within the call.
    engine::SceneManager::sceneLoaded.Raise(engine::SceneManager::GetActiveScene(),
                                            engine::LoadSceneMode::Additive);
    EXPECT_FALSE(Visible());
    EXPECT_FALSE(card->activated);
}

// A sequence of requests at given game times and whether the card shows at later times.
struct DelayCase {
    const char* name;
    float delay;
    // Seconds paired with true for a show and false for a hide. Times must ascend, since the test
    // consumes the list from the front.
    std::vector<std::pair<float, bool>> requests;
    // Seconds paired with the expected visibility, also ascending, because the clock only runs
    // forward.
    std::vector<std::pair<float, bool>> shown;
};

void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }

class TooltipDelayTest : public CardFixture, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(TooltipDelayTest, theCardAppearsOnlyAfterTheDelayOfAStandingRequest) {
    Tooltip::delayToShow = GetParam().delay;
    MarkStart();
    size_t next = 0;
    const auto& requests = GetParam().requests;
    for (const auto& [at, expected] : GetParam().shown) {
        // Requests due by the sample time are made first, each at its own moment. For the sample
        // at 0.6 the requests at 0, 0.2 and 0.3 are replayed before the clock moves on. One due
        // exactly at the sample time still comes before the check.
        while (next < requests.size() && requests[next].first <= at) {
            RunUntil(requests[next].first);
            if (requests[next].second) {
                Tooltip::ShowItem(ItemData::ItemKey::MONEY);
            } else {
                Tooltip::Hide();
            }
            ++next;
        }
        RunUntil(at);
        EXPECT_EQ(Visible(), expected) << "at " << at << " s";
    }
}

// After show, hide and show at 0, 0.2 and 0.3 the card is due at 0.3 + 0.5 = 0.8, hence hidden at
// 0.75 and shown at 0.86. A second show without a hide does not restart the wait: the card is due
// at 0.5 and visible at 0.56, not first at 0.8.
INSTANTIATE_TEST_SUITE_P(
    ScriptedClock, TooltipDelayTest,
    ::testing::Values(
        DelayCase{"Show", 0.5f, {{0, true}}, {{0.45f, false}, {0.56f, true}}},
        DelayCase{"HideWithinTheDelay", 0.5f, {{0, true}, {0.2f, false}}, {{0.7f, false}}},
        DelayCase{"ShowHideShowWaitsAfresh",
                  0.5f,
                  {{0, true}, {0.2f, false}, {0.3f, true}},
                  {{0.6f, false}, {0.75f, false}, {0.86f, true}}},
        DelayCase{"ShowTwiceKeepsTheFirst", 0.5f, {{0, true}, {0.3f, true}}, {{0.56f, true}}},
        DelayCase{"NoDelayShowsNextFrame", 0.f, {{0, true}}, {{0.f, false}, {0.02f, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
