/*
 * Drives a miniTooltip on a help icon with scripted mouse, click and touch input, and watches two
 * outcomes: the card from CardFixture and the static ShowHelp event that asks for the glossary.
 * Set writes a key into the hook beside an image; hovering or tapping then shows the card once the
 * delay has passed, and a click raises the event. Tests that expect a glossary call Listen first.
 */
#include "interface/miniTooltip.h"

#include <optional>
#include <utility>

#include "CardFixture.h"
#include "engine/input/Input.h"

namespace {

using Type = Tooltip::TooltipType;

// A help icon in the middle of the card's canvas, and what the glossary was asked for.
class MiniTooltipTest : public CardFixture {
protected:
    MiniTooltipTest() {
        auto* rect = engine::RectTransform::CreateObject("HelpIcon", &canvas->gameObject());
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta({60, 60});
        image = rect->gameObject().AddComponent<engine::Image>();
        hook = rect->gameObject().AddComponent<miniTooltip>();
        // Shorter than the 0.25 s the tests wait, so a requested card is visible by then. The
        // destructor of CardFixture restores the delay.
        Tooltip::delayToShow = 0.2f;
        driver.Step();
    }

    // The subscriber captures this, so it must not be called once the test object is gone.
    void Listen() {
        miniTooltip::ShowHelp.Subscribe(
            [this](int id, Type type) { asked = std::make_pair(id, type); });
    }

    engine::Image* image = nullptr;
    miniTooltip* hook = nullptr;
    std::optional<std::pair<int, Type>> asked;
};

TEST_F(MiniTooltipTest, setPointsTheHookOfAnIconAndLeavesAnIconWithoutOne) {
    miniTooltip::Set(*image, MemberData::Status::injured, MemberData::Gender::female);
    EXPECT_EQ(hook->type, Type::MemberStatus);
    // The id is a plain int, so it means something only together with the type, which tells whose
    // enum it came from.
    EXPECT_EQ(hook->matchingKeyID, static_cast<int>(MemberData::Status::injured));
    EXPECT_EQ(hook->usedGender, MemberData::Gender::female);
    miniTooltip::Set(*image, keys::ActionKey::FREE_PARTNER);
    EXPECT_EQ(hook->type, Type::Action);
    EXPECT_EQ(hook->matchingKeyID, static_cast<int>(keys::ActionKey::FREE_PARTNER));

    auto* bare = Add<engine::Image>(*canvas, "BareIcon");
    log.Clear();
    miniTooltip::Set(*bare, ItemData::ItemKey::MONEY);
    // The bare icon has no hook, so Set changes nothing: the other icon's hook keeps its last type
    // and nothing is logged.
    EXPECT_EQ(hook->type, Type::Action);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(MiniTooltipTest, aClickOpensTheGlossaryAtTheTermWithTheIconsGender) {
    Listen();
    miniTooltip::Set(*image, MemberData::Status::arrested, MemberData::Gender::female);
    ASSERT_TRUE(driver.Click("Canvas/HelpIcon"));
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->first, static_cast<int>(MemberData::Status::arrested));
    EXPECT_EQ(asked->second, Type::MemberStatus);
    // The event carries only id and type; the gender reaches the glossary's side through the card.
    EXPECT_EQ(card->usedGender, MemberData::Gender::female);
}

TEST_F(MiniTooltipTest, withoutAGlossaryAClickAsksNothing) {
    ASSERT_TRUE(driver.Click("Canvas/HelpIcon"));
    EXPECT_FALSE(asked.has_value());
    EXPECT_FALSE(miniTooltip::ShowHelp.HasSubscribers());
}

TEST_F(MiniTooltipTest, theMouseOverTheIconShowsTheCardAfterTheDelayAndLeavingHidesIt) {
    miniTooltip::Set(*image, ItemData::ItemKey::MONEY);
    driver.MoveMouse(*driver.ScreenPointOf("Canvas/HelpIcon"));
    // The request counts as active at once, while the card itself waits for the delay.
    EXPECT_TRUE(card->activated);
    EXPECT_FALSE(Visible());
    driver.AdvanceSeconds(0.25);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(card->descriptionID, "Item_MONEY");
    // Far from the icon in the middle of the canvas, so the pointer leaves it.
    driver.MoveMouse({20, 20});
    EXPECT_FALSE(Visible());
}

TEST_F(MiniTooltipTest, aFingersPressShowsTheCardAndTheNextPressAnywhereHidesIt) {
    miniTooltip::Set(*image, ItemData::ItemKey::MONEY);
    ASSERT_TRUE(driver.Tap("Canvas/HelpIcon"));
    driver.AdvanceSeconds(0.25);
    EXPECT_TRUE(Visible()) << "lifting the finger must not take the card away";
    driver.TapAt({20, 20});
    EXPECT_FALSE(Visible());
    EXPECT_FALSE(card->activated);

    ASSERT_TRUE(driver.Tap("Canvas/HelpIcon"));
    driver.AdvanceSeconds(0.25);
    ASSERT_TRUE(Visible());
    ASSERT_TRUE(driver.Tap("Canvas/HelpIcon"));
    // Waits past the delay again, so a press that asked for the card anew would show it by now.
    driver.AdvanceSeconds(0.25);
    EXPECT_FALSE(Visible()) << "a second press on the same icon hides it too";
}

}  // namespace
