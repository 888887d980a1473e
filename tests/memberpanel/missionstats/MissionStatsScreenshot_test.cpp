#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "OffscreenScreens.h"
#include "base/GlobalEvent.h"
#include "base/actions/ActionObject.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "memberpanel/DisplayMissionStats.h"
#include "memberpanel/MissionStatsPanel.h"
#include "support/RealContentFixture.h"
#include "ui/MenuWidgets.h"

namespace {

using Language = Localisation::Language;

// The panel on the real content, filled for a real action, drawn offscreen in every language.
class MissionStatsScreenshotTest : public RealContentFixture,
                                   public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        RealContentFixture::SetUp();
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
        ASSERT_TRUE(StartPersistent(120));
    }
    bool SwitchTo(Language language) {
        if (Localisation::CurrentLanguage() == language) return true;
        bool updated = false;
        const engine::SubscriptionId id =
            GlobalEvent::Change_UpdateLanguage.Subscribe([&updated] { updated = true; });
        Localisation::ChangeLanguage(language);
        const bool done = driver.RunUntil([&updated] { return updated; }, 300);
        GlobalEvent::Change_UpdateLanguage.Unsubscribe(id);
        return done;
    }
    // The richest row of the content: costs, a gain, boni and mali, two skills if it can.
    static ActionData::Ref RichestAction() {
        ActionData::Ref best;
        int bestScore = -1;
        for (const ActionData::Ref& row : RunState::Current()->allActionData) {
            if (!row || row->missionType == ActionData::MissionType::Leader) continue;
            const int score = static_cast<int>(row->requiredItems.size()) * 2 +
                              (row->gainedItem != ItemData::ItemKey::NONE ? 2 : 0) +
                              row->boni.Length() + row->mali.Length() +
                              (row->required_skill_2 != MemberData::Ability::none ? 1 : 0) +
                              (row->required_skill_1 != MemberData::Ability::none ? 3 : 0);
            if (score > bestScore) {
                best = row;
                bestScore = score;
            }
        }
        return best;
    }
    static std::string Problem(engine::Text& text) {
        if (!text.IsActiveAndEnabled() || text.GetText().empty()) return {};
        const engine::Rect box = text.gameObject().GetComponent<engine::RectTransform>()->GetRect();
        const bool tooWide = !text.Wrapping() && text.PreferredWidth() > box.width + 1;
        if (tooWide || text.PreferredHeight() > box.height + 1)
            return text.gameObject().Parent()->Name() + "/" + text.gameObject().Name() + " \"" +
                   text.GetText() + "\" overflows";
        return {};
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

}  // namespace

TEST_P(MissionStatsScreenshotTest, thePanelForARealActionFitsInEveryLanguage) {
    const ActionData::Ref row = RichestAction();
    ASSERT_TRUE(row);
    ActionObject* action = ActionObject::Create(row->actionKey);
    ASSERT_NE(action, nullptr);
    action->Initialise(row);
    // Three able members, so the bars and the lit boni show as the player sees them.
    for (int i = 0; i < 3; ++i) {
        auto member = std::make_shared<MemberData>();
        member->conspiracy = member->empathy = member->propaganda = member->strength =
            member->literacy = 4;
        if (!row->boni.politics.empty()) member->politicalView = row->boni.politics.front();
        action->involvedMember.push_back(member);
    }
    action->UpdateBoniMaliSum();
    engine::RectTransform* canvas =
        MenuWidgets::Canvas("StatsCanvas", 30, engine::SceneManager::GetActiveScene());
    MenuWidgets::Fill(MenuWidgets::Stretched("Desk", canvas->gameObject()),
                      {0.2f, 0.18f, 0.16f, 1});
    // An upright screen gets the upright layout, as the action screen builds it there.
    DisplayMissionStats* panel =
        MissionStatsPanel::Build(canvas->gameObject(), GetParam().height > GetParam().width);
    ASSERT_NE(panel, nullptr);
    for (Language language : kEveryLanguage) {
        const std::string name = engine::Enum<Language>::Name(language);
        ASSERT_TRUE(SwitchTo(language)) << name;
        panel->UpdateMissionStats(*action);
        driver.Step();
        EXPECT_NE(panel->successChance->GetText(), "-") << name;
        EXPECT_NE(panel->successChance->GetText().find('%'), std::string::npos) << name;
        EXPECT_EQ(panel->riskText->GetText().find('('), std::string::npos)
            << name << ": the risk word is written in the language";
        for (engine::Text* text :
             panel->gameObject().GetComponentsInChildren<engine::Text>(false)) {
            const std::string problem = Problem(*text);
            EXPECT_EQ(problem, "") << name;
            EXPECT_EQ(text->GetText().find("(Action_"), std::string::npos) << name;
        }
        // Every danger word the line can show, not only this action's.
        const std::string own = panel->riskText->GetText();
        for (int risk = 0; risk <= 8; ++risk) {
            panel->riskText->SetText(ActionData::GetRisk(risk));
            EXPECT_EQ(Problem(*panel->riskText), "") << name;
        }
        panel->riskText->SetText(own);
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng("missionstats_" + name + "_" + GetParam().name + ".png"));
    }
}

TEST_P(MissionStatsScreenshotTest, riskWordsAreUpperCasedByTheLanguagesRules) {
    const ActionData::Ref real = RichestAction();
    ASSERT_TRUE(real);
    auto row = std::make_shared<ActionData>(*real);
    ActionObject* action = ActionObject::Create(row->actionKey);
    action->Initialise(row);
    engine::RectTransform* canvas =
        MenuWidgets::Canvas("StatsCanvas", 30, engine::SceneManager::GetActiveScene());
    DisplayMissionStats* panel = MissionStatsPanel::Build(canvas->gameObject());
    struct Case {
        Language language;
        int risk;
        std::string word;
    };
    // The district's threat adds to the row's own risk, so the row's risk is set from the sum.
    const int threat = action->UpdateMissionRisk() - row->mission_risk;
    for (const Case& c :
         {Case{Language::German, 2, "SEHR GERING"}, Case{Language::German, 6, "HOCH"},
          Case{Language::Russian, 7, "ОЧЕНЬ ВЫСОКИЙ"}, Case{Language::Russian, 4, "НИЗКИЙ"}}) {
        ASSERT_TRUE(SwitchTo(c.language));
        row->mission_risk = c.risk - threat;
        panel->UpdateMissionStats(*action);
        EXPECT_EQ(panel->riskText->GetText(), c.word) << c.risk;
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhonePortrait, MissionStatsScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{720, 1560, "PhonePortrait"}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

class MemberStatementsTest : public RealContentFixture {};

// The member bubbles draw from these lists; stamped copies would make every member sound alike.
TEST_F(MemberStatementsTest, everyRatingWordAndHeatBandHasSeveralDifferentLines) {
    ASSERT_TRUE(StartPersistent(120));
    DataController* run = DataController::instance.Get();
    ASSERT_NE(run, nullptr);
    auto differ = [](const std::vector<std::string>& texts) {
        std::set<std::string> seen;
        for (const std::string& text : texts)
            if (text.empty() || text.front() == '(' || !seen.insert(text).second) return false;
        return texts.size() >= 3;
    };
    for (std::string rating : {"poor", "okay", "good", "very_good", "excellent"}) {
        const auto texts = run->GetListOfStatements(false, -1, HeatLevel::any, rating,
                                                    MemberData::PoliticalView::NONE);
        EXPECT_TRUE(differ(texts)) << rating << ": " << ::testing::PrintToString(texts);
    }
    for (HeatLevel heat : {HeatLevel::very_low, HeatLevel::low, HeatLevel::medium, HeatLevel::high,
                           HeatLevel::very_high}) {
        const auto texts =
            run->GetListOfStatements(false, -1, heat, "any", MemberData::PoliticalView::NONE);
        EXPECT_TRUE(differ(texts))
            << engine::Enum<HeatLevel>::Name(heat) << ": " << ::testing::PrintToString(texts);
    }
}

}  // namespace
