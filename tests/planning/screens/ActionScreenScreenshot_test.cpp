/*
 * Draws the two mission screens offscreen on the real content, saves pictures and measures the
 * result: whether texts fit and are large enough, whether something covers them, and whether the
 * card stays clear of the member bar. The main fixture builds the canvas, the screens, the bar and
 * one marker for each test, which then opens cards through that marker, lets frames pass and
 * draws. A card is cancelled before the next one opens, so its members are free again. A last
 * fixture repeats the text check in the real chapter scene, where fold-outs take part of the
 * width.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KeyboardPlayer.h"
#include "OffscreenScreens.h"
#include "TurnPlayFixture.h"
#include "base/GlobalEvent.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/DragAndDropCell.h"
#include "citymap/UI_CityMap.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "memberpanel/CM_MemberButtonData.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "memberpanel/DisplayMissionStats.h"
#include "planning/ActionScreenBuilder.h"
#include "planning/CM_ActionScreen.h"
#include "scenes/MemberBarBuilder.h"
#include "support/DrawnFrame.h"
#include "support/DrawnTextSize.h"
#include "support/RealContentFixture.h"
#include "ui/MenuWidgets.h"
#include "ui/TutorialManager.h"

namespace {

using Language = Localisation::Language;
using Key = keys::ActionKey;

// Both action screens on the real content over a plain map colour, drawn offscreen.
class ActionScreenScreenshotTest : public RealContentFixture,
                                   public ::testing::WithParamInterface<ScreenSize> {
protected:
    // The platform gets the size of this run before the persistent objects start, and the chapter
    // and its founder are ready before the bar that shows the members is built. GoogleTest skips
    // the test body if an ASSERT fails in here.
    void SetUp() override {
        RealContentFixture::SetUp();
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
        ASSERT_TRUE(StartPersistent(120));
        // Keeps tutorials out of the pictures and out of the way of the keyboard test.
        TutorialManager::SetTutorialsOn(false);
        DataController& run = *DataController::instance.Get();
        run.PrepareChapter(GameSystemData::Chapter::Chapter1);
        run.SetFirstAsFounder();
        run.ChangeSpecificItemData(ItemData::ItemKey::PAPER, 10, false, false,
                                   RunState::supporterChangeReason::NONE);
        engine::GameObject::Create("Camera", engine::SceneManager::GetActiveScene())
            ->AddComponent<engine::Camera>()
            ->SetBackgroundColor({0.78f, 0.80f, 0.70f, 1});
        canvas = MenuWidgets::Canvas("ChapterCanvas", 50, engine::SceneManager::GetActiveScene());
        auto* registry = canvas->gameObject().AddComponent<UI_CityMap>();
        screens = ActionScreenBuilder::Build(*canvas, *registry);
        // The bar over the screens, as the chapter scene lays them.
        bar = MemberBarBuilder::Build(canvas->gameObject());
        driver.Step();
        CM_MemberDisplayController::Show(true);
        engine::GameObject* object = engine::GameObject::Create("Marker");
        // The marker is only needed as an argument of InitiateActionScreen, so its object stays
        // inactive from before the component goes on.
        object->SetActive(false);
        marker = object->AddComponent<CM_ActionMarker>();
    }
    // Returns at once if the language is already current, as there is no change to wait for.
    // Otherwise it subscribes before it asks for the change, so that an update raised within the
    // call is not missed, and returns false if none comes within the limit given to RunUntil.
    bool SwitchTo(Language language) {
        if (Localisation::CurrentLanguage() == language) return true;
        bool updated = false;
        const engine::SubscriptionId id =
            GlobalEvent::Change_UpdateLanguage.Subscribe([&updated] { updated = true; });
        Localisation::ChangeLanguage(language);
        const bool done = driver.RunUntil([&updated] { return updated; }, 300);
        // The handler writes to a local variable by reference, so it must be gone before this
        // method returns, after a timeout too.
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(id);
        return done;
    }
    // The card keeps its foot, and so its buttons, above the bar's buttons.
    void ExpectCardClearOfTheBar(CM_RecreationalScreen& screen) {
        engine::Transform* found = screen.holder->transform().Find("Card");
        ASSERT_NE(found, nullptr);
        engine::GameObject* card = &found->gameObject();
        // GetWorldCorners starts at the bottom left and goes on to the top left, with y growing
        // upwards. Index 0 of the card is therefore its foot and index 1 of the bar its top edge;
        // touching edges pass.
        engine::Vector3 card4[4], bar4[4];
        card->GetComponent<engine::RectTransform>()->GetWorldCorners(card4);
        // The parent of the first button stands for the whole row of buttons.
        bar->ButtonData(0)
            ->gameObject()
            .Parent()
            ->GetComponent<engine::RectTransform>()
            ->GetWorldCorners(bar4);
        EXPECT_GE(card4[0].y, bar4[1].y) << GetParam().name;
    }
    // Points the shared marker at the action and opens the given screen on its row. It lifts the
    // lock and supplies the chapter tokens but leaves items and members alone, so an action such
    // as CONVINCE_FRIENDS still cannot be done.
    void Open(CM_RecreationalScreen& screen, Key key) {
        marker->actionKey = marker->m_Action = key;
        // Without the map's markers nothing unlocks the rows; the screens show them open.
        ActionData::Ref row = DataController::instance->FindActionData(key);
        row->SetUnlocked(true);
        for (Key token : row->requiredTokenChapter)
            DataController::instance->actionTokens.push_back(token);
        screen.InitiateActionScreen(row, *marker, false);
    }
    // Every shown text of the screen lies within its box.
    void ExpectTextsFit(CM_RecreationalScreen& screen, Language language) {
        // Only the height is compared, with one unit to spare for rounding; a translation that
        // wraps into more lines shows up as extra height. EXPECT goes on after a failure, so one
        // run lists every text that is too tall.
        for (engine::Text* text : screen.holder->GetComponentsInChildren<engine::Text>()) {
            const engine::Rect box =
                text->gameObject().GetComponent<engine::RectTransform>()->GetRect();
            EXPECT_LE(text->PreferredHeight(), box.height + 1)
                << text->gameObject().Name() << " in " << engine::Enum<Language>::Name(language)
                << ": \"" << text->GetText() << "\"";
        }
    }
    // The two steps let the latest changes reach the layout before the frame is drawn. Screen,
    // language and size all go into the name, as in ActionScreen_English_Desktop.png, so the
    // pictures do not overwrite each other.
    void Shoot(const std::string& what, Language language) {
        driver.Step(2);
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng(what + "_" + engine::Enum<Language>::Name(language) + "_" +
                                      GetParam().name + ".png"));
    }

    // Owned here and, as a member of the derived fixture, destroyed before the members of
    // RealContentFixture. The plain pointers below are not deleted by this class.
    std::unique_ptr<engine::sdl::SdlPlatform> platform;
    engine::RectTransform* canvas = nullptr;
    ActionScreenBuilder::Screens screens;
    CM_ActionMarker* marker = nullptr;
    CM_MemberDisplayController* bar = nullptr;
};

TEST_P(ActionScreenScreenshotTest, bothScreensFitTheirTextsInEveryLanguage) {
    std::vector<std::shared_ptr<MemberData>> group = DataController::instance->ActiveMember();
    ASSERT_GE(group.size(), 2u);
    // Each language gets three cards: one that can be done with two members on it, one that cannot
    // be done, and the recreational one.
    for (Language language : kEveryLanguage) {
        ASSERT_TRUE(SwitchTo(language));
        Open(*screens.action, Key::WRITE_FLYER);
        ASSERT_TRUE(screens.action->IsVisible());
        ASSERT_TRUE(screens.action->PlaceInSlot(0, group[0]));
        ASSERT_TRUE(screens.action->PlaceInSlot(1, group[1]));
        Shoot("ActionScreen", language);
        ExpectTextsFit(*screens.action, language);
        ExpectCardClearOfTheBar(*screens.action);
        EXPECT_NE(screens.action->SlotCell(1)->GetItem(), nullptr) << "a copy of the bar's button";
        // Frees both members, who are placed again for the next language.
        screens.action->ClickCancelButton();

        Open(*screens.action, Key::CONVINCE_FRIENDS);
        Shoot("ActionScreenCannotDo", language);
        ExpectTextsFit(*screens.action, language);
        screens.action->ClickCancelButton();

        Open(*screens.recreational, Key::GO_DANCING);
        ASSERT_TRUE(screens.recreational->IsVisible());
        Shoot("RecreationalScreen", language);
        ExpectTextsFit(*screens.recreational, language);
        ExpectCardClearOfTheBar(*screens.recreational);
        screens.recreational->ClickCancelButton();
    }
}

// An action the group cannot do yet still shows its slots and figures, and says what it needs
// on a card of its own instead of over the faded screen.
TEST_P(ActionScreenScreenshotTest,
       anActionThatCannotBeDoneShowsItsNeedsOnACardOverAReadableScreen) {
    Open(*screens.action, Key::CONVINCE_FRIENDS);
    ASSERT_TRUE(screens.action->IsVisible());
    driver.Step(2);
    ASSERT_TRUE(screens.action->missionImpossible->ActiveInHierarchy()) << "no leaflets yet";
    // Captured while the notice is up, so that SeenText can tell what of the slot label the notice
    // leaves uncovered.
    const DrawnFrame frame = DrawnFrame::Capture();
    engine::Transform* slotLabel =
        screens.action->holder->transform().Find("Card")->Find("MemberSlots/Slot1/Label");
    ASSERT_NE(slotLabel, nullptr);
    const std::string label = slotLabel->gameObject().GetComponent<engine::Text>()->GetText();
    // An empty label has nothing to be seen, and the next check would blame the veil for it.
    ASSERT_FALSE(label.empty());
    EXPECT_FALSE(frame.SeenText(slotLabel->gameObject()).empty())
        << "\"" << label << "\" lies under an opaque veil";

    engine::Transform* missing =
        screens.action->missionImpossible->transform().Find("Needs/Missing");
    ASSERT_NE(missing, nullptr);
    const engine::GameObject& line = missing->gameObject();
    ASSERT_FALSE(line.GetComponent<engine::Text>()->GetText().empty());
    // Every glyph of the line stands on an opaque ground of the card, drawn before it.
    const std::vector<DrawnFrame::Piece>& pieces = frame.Pieces();
    int glyphs = 0;
    // The pieces come in drawing order, so those before i lie beneath the glyph. The ground has to
    // belong to the direct parent of the line: an opaque piece of the screen behind may contain
    // the glyph's centre too, but it does not count.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].glyph || pieces[i].owner != &line) continue;
        ++glyphs;
        const engine::Vector2 at = pieces[i].box.center();
        bool grounded = false;
        for (std::size_t j = 0; j < i; ++j)
            grounded = grounded || (pieces[j].opaque && pieces[j].box.Contains(at) &&
                                    pieces[j].owner != nullptr && pieces[j].owner == line.Parent());
        EXPECT_TRUE(grounded) << "a glyph of \"" << line.GetComponent<engine::Text>()->GetText()
                              << "\" floats over the screen";
        // One floating glyph settles it; the rest of the line would only repeat the failure.
        if (!grounded) break;
    }
    // Without any glyph the loop above checks nothing and would pass.
    EXPECT_GT(glyphs, 0);
    Shoot("ActionScreenNeeds", Language::English);
    screens.action->ClickCancelButton();
}

TEST_P(ActionScreenScreenshotTest, theKeysReachTheBarsMembersOverAnOpenScreenAndMarkThem) {
    std::vector<std::shared_ptr<MemberData>> group = DataController::instance->ActiveMember();
    ASSERT_GE(group.size(), 3u);
    Open(*screens.action, Key::WRITE_FLYER);
    ASSERT_TRUE(screens.action->IsVisible());
    // Builds the path by putting each parent in front of the name, so a Button in a Bar in a
    // Canvas gives Canvas/Bar/Button, the form in which TabTo and Selected name an object.
    auto path = [](const engine::GameObject& object) {
        std::string named = object.Name();
        for (engine::GameObject* p = object.Parent(); p; p = p->Parent())
            named = p->Name() + "/" + named;
        return named;
    };
    const std::string first = path(bar->ButtonData(0)->gameObject());
    const std::string second = path(bar->ButtonData(1)->gameObject());
    KeyboardPlayer keys(driver);
    ASSERT_TRUE(keys.TabTo(first)) << "at " << KeyboardPlayer::Selected();
    keys.Key(engine::KeyCode::RightArrow);
    EXPECT_EQ(KeyboardPlayer::Selected(), second) << "the arrows walk along the bar";
    platform->DrawFrame();
    EXPECT_TRUE(platform->SavePng(std::string("ActionScreenBarFocus_") + GetParam().name + ".png"));
    // The second button has the focus, so group[1] must land in slot 0, the first empty one. This
    // also ties the order of the bar to that of ActiveMember.
    keys.Key(engine::KeyCode::Return);
    EXPECT_EQ(screens.action->slotMembers[0], group[1]) << "Return drops the member in a slot";
    screens.action->ClickCancelButton();
}

// The stats panel inside the action card, where it once was shrunk to half its size.
class EmbeddedStatsScreenshotTest : public ActionScreenScreenshotTest {
protected:
    // The smallest text a player should have to read, in screen pixels.
    static constexpr float kLegible = 16;

    // Returns an empty text if nothing is wrong, so comparing with it prints the problem itself on
    // failure.
    static std::string Problem(engine::Text& text) { return DrawnTextProblem(text, kLegible); }
};

TEST_P(EmbeddedStatsScreenshotTest, theStatsInTheCardReadAtTheirSizeAndFitInEveryLanguage) {
    std::vector<std::shared_ptr<MemberData>> group = DataController::instance->ActiveMember();
    ASSERT_GE(group.size(), 2u);
    // Besides the flyers, the normal action with the most costs, boni and mali of the content.
    Key richest = Key::NONE;
    size_t most = 0;
    for (const ActionData::Ref& row : DataController::instance->allActionData) {
        if (!row || row->missionType != ActionData::MissionType::Normal) continue;
        // An item weighs as much as three boni or mali. Two items, three boni and one malus give 3
        // * 2 + 3 + 1 = 10 and beat five boni and four mali with 9. The comparison below is
        // strict, so the first of equal rows wins and a row without parts is not picked.
        const size_t parts = 3 * row->requiredItems.size() +
                             static_cast<size_t>(row->boni.Length()) +
                             static_cast<size_t>(row->mali.Length());
        if (parts > most) {
            most = parts;
            richest = row->actionKey;
        }
    }
    ASSERT_NE(richest, Key::NONE);
    for (Language language : kEveryLanguage) {
        const std::string name = engine::Enum<Language>::Name(language);
        ASSERT_TRUE(SwitchTo(language)) << name;
        // The flyers are the fixed case; the other one follows the content and may become a
        // different action when rows change.
        for (Key key : {Key::WRITE_FLYER, richest}) {
            const std::string what = name + " " + engine::Enum<Key>::Name(key);
            Open(*screens.action, key);
            ASSERT_TRUE(screens.action->IsVisible()) << what;
            // Members placed, so the bars and the expected gains are filled; an action that
            // asks for particular people keeps its slots for them.
            const bool placed = screens.action->PlaceInSlot(0, group[0]) &&
                                screens.action->PlaceInSlot(1, group[1]);
            if (key == Key::WRITE_FLYER) {
                ASSERT_TRUE(placed) << what;
            }
            Shoot(key == richest ? "ActionScreenRichStats" : "ActionScreenStats", language);
            auto* panel = screens.action->holder->GetComponentInChildren<DisplayMissionStats>();
            ASSERT_NE(panel, nullptr) << what;
            int shown = 0;
            for (engine::Text* text :
                 panel->gameObject().GetComponentsInChildren<engine::Text>(false)) {
                // The bool adds 1 for a text that is not empty. The count guards against a panel
                // that has no problems only because it shows nothing.
                shown += !text->GetText().empty();
                EXPECT_EQ(Problem(*text), "") << what;
            }
            EXPECT_GE(shown, 12) << what << ": every line has its title";
            // Every danger word the line can show, not only this action's.
            ASSERT_TRUE(panel->riskText);
            // The words are written straight into the label, so this comes after the picture,
            // which keeps the action's own risk.
            for (int risk = 0; risk <= 8; ++risk) {
                panel->riskText->SetText(ActionData::GetRisk(risk));
                EXPECT_EQ(Problem(*panel->riskText), "") << what;
            }
            // Both rectangles are in screen pixels and so include any scaling, which catches a
            // panel enlarged beyond its parent. Only the sizes are compared, not the positions,
            // with one pixel to spare.
            const engine::Rect place = engine::RectTransformUtility::ScreenRect(
                *panel->gameObject().Parent()->GetComponent<engine::RectTransform>(), nullptr);
            const engine::Rect drawn = engine::RectTransformUtility::ScreenRect(
                *panel->GetComponent<engine::RectTransform>(), nullptr);
            EXPECT_LE(drawn.width, place.width + 1) << what << ": the panel stays in its place";
            EXPECT_LE(drawn.height, place.height + 1) << what << ": the panel stays in its place";
            screens.action->ClickCancelButton();
        }
    }
}

// On the real chapter scene the fold-outs open beside the screen and the card narrows to make
// room for them; the panel keeps its size there too.
class StatsBesideTheFoldOutsTest : public TurnPlayFixture {
protected:
    void SetUp() override {
        TurnPlayFixture::SetUp();
        // The width limit in the test is worked out from this fixed size, so the two have to
        // change together.
        platform = OffscreenPlatform(1920, 1080);
        ASSERT_TRUE(platform);
    }
    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

TEST_F(StatsBesideTheFoldOutsTest, theStatsReadBesideTheOpenFoldOuts) {
    StartRun();
    ASSERT_TRUE(EnterChapter());
    ASSERT_TRUE(ToMap());
    Open(Key::WRITE_FLYER);
    ASSERT_TRUE(CM_RecreationalScreen::MissionScreenIsVisible());
    // Gives the fold-outs time to open before the card is measured.
    driver.AdvanceSeconds(1);
    // The map holds its screen by a more general type, so null here can also mean that a different
    // kind of screen is installed.
    auto* screen = dynamic_cast<CM_ActionScreen*>(UI_CityMap::instance->ActionScreen.Get());
    ASSERT_NE(screen, nullptr);
    engine::Transform* card = screen->holder->transform().Find("Card");
    ASSERT_NE(card, nullptr);
    const engine::Rect cardRect = engine::RectTransformUtility::ScreenRect(
        *card->gameObject().GetComponent<engine::RectTransform>(), nullptr);
    // 0.65 of 1920 is 1248 pixels. A wider card would mean that the fold-outs have not taken their
    // room, and the text check below would say nothing about the narrow card.
    ASSERT_LT(cardRect.width, 0.65f * 1920) << "the fold-outs stand open beside the card";
    platform->DrawFrame();
    EXPECT_TRUE(platform->SavePng("ActionScreenBesideFoldOuts_Desktop.png"));
    auto* panel = screen->holder->GetComponentInChildren<DisplayMissionStats>();
    ASSERT_NE(panel, nullptr);
    int shown = 0;
    for (engine::Text* text : panel->gameObject().GetComponentsInChildren<engine::Text>(false)) {
        shown += !text->GetText().empty();
        // The same 16 pixels as kLegible, which is protected in a class that this fixture does not
        // derive from, so both have to be changed together.
        EXPECT_EQ(DrawnTextProblem(*text, 16), "");
    }
    EXPECT_GE(shown, 12);
}

// Each size runs two cards in every language. Its name goes into the test name as well as into the
// picture's file name.
INSTANTIATE_TEST_SUITE_P(DesktopAndPhonePortrait, EmbeddedStatsScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{720, 1560, "PhonePortrait"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A further size needs a name of its own made of letters and digits, or the test names clash or
// are refused and the pictures overwrite each other.
INSTANTIATE_TEST_SUITE_P(DesktopAndPhonePortrait, ActionScreenScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{1280, 720, "Window"},
                                           ScreenSize{1560, 720, "PhoneLandscape"},
                                           ScreenSize{720, 1560, "PhonePortrait"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
