#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "NarrativeFixture.h"
#include "base/CSVHelper.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "narrative/InkAnimationController.h"
#include "narrative/LocalisedScript.h"
#include "narrative/MemberEventController.h"
#include "narrative/MemberEventStory.h"
#include "narrative/NarrativeVariables.h"
#include "narrative/SoundEffectManager.h"
#include "narrative/VOVER_AudioTagCommander.h"

namespace {

using engine::LogLevel;

// A script's "narrativeOutcome" names a member-event key or an action key, or stays empty.
bool NamesAKey(const std::string& token) {
    if (token.empty()) return true;
    auto key = engine::Enum<keys::MemberEventKey>::Parse(token);
    auto action = engine::Enum<keys::ActionKey>::Parse(token);
    return (key && engine::Enum<keys::MemberEventKey>::Name(*key) == token) ||
           (action && engine::Enum<keys::ActionKey>::Name(*action) == token);
}

// Every script path through the choices, as the list of choice indices taken.
void PlayEveryPath(const std::string& json, std::vector<int> taken,
                   const std::function<void(engine::ink::Story&)>& prepare,
                   const std::function<void(engine::ink::Story&, const std::vector<int>&)>& check) {
    auto story = engine::ink::Story::FromJson(json);
    prepare(*story);
    size_t step = 0;
    while (true) {
        story->ContinueMaximally();
        ASSERT_FALSE(story->HasError()) << story->Errors().front();
        if (story->CurrentChoices().empty()) break;
        if (step == taken.size()) {
            for (int i = 0; i < static_cast<int>(story->CurrentChoices().size()); ++i) {
                auto next = taken;
                next.push_back(i);
                PlayEveryPath(json, next, prepare, check);
            }
            return;
        }
        story->ChooseChoiceIndex(taken[step++]);
    }
    check(*story, taken);
}

class MemberEventContentTest : public ::testing::Test, public NarrativeFixture {};

TEST_F(MemberEventContentTest, EveryScriptPlaysThroughEveryChoiceToAnOutcomeItsEventDefines) {
    Build();
    LinkRealResources();
    auto* parent = engine::GameObject::Create("Catalogues");
    engine::LogCapture log;
    std::vector<MemberEventObject*> built;
    for (int chapter = 1; chapter <= 4; ++chapter) {
        auto chapterEvents = MemberEventCatalogue::BuildChapter(chapter, *parent);
        EXPECT_GE(chapterEvents.size(), 6u) << chapter;
        EXPECT_LE(chapterEvents.size(), 8u) << chapter;
        built.insert(built.end(), chapterEvents.begin(), chapterEvents.end());
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    std::set<keys::MemberEventKey> keys;
    for (MemberEventObject* event : built) {
        SCOPED_TRACE(event->scriptName);
        EXPECT_TRUE(keys.insert(event->memberEventKey).second);
        ASSERT_TRUE(event->inkJSONAsset);
        for (const std::string& suffix : {std::string(), std::string("_de")})
            for (const int stock : {0, 50}) {
                auto script =
                    engine::Resources::Load<engine::TextAsset>(event->scriptName + suffix);
                if (!script) continue;
                MemberEventController::MemberEvent meeting;
                meeting.identifier = event->memberEventKey;
                PlayEveryPath(
                    script->Text(), {},
                    [&](engine::ink::Story& story) {
                        for (const char* role : {"memberOnes", "memberTwos", "memberThrees"}) {
                            NarrativeVariables::SetString(story, std::string(role) + "_sur_name",
                                                          "Ida");
                            NarrativeVariables::SetString(story, std::string(role) + "_gender",
                                                          "female");
                        }
                        MemberEventStory::SetVariables(story, meeting, *controller);
                        // Without stock and with plenty, so that every choice that depends on
                        // it is played and none is left without a way out.
                        for (const char* item : {"medicine", "coal", "cigarettes", "money"})
                            if (NarrativeVariables::Has(story, item))
                                NarrativeVariables::SetInt(story, item, stock);
                    },
                    [&](engine::ink::Story& story, const std::vector<int>& path) {
                        const int outcome = MemberEventStory::Outcome(story);
                        EXPECT_GE(outcome, 0) << path.size();
                        EXPECT_LT(outcome, static_cast<int>(event->outcomes.size()));
                        EXPECT_TRUE(NarrativeVariables::Has(story, "narrativeOutcome"));
                        EXPECT_TRUE(
                            NamesAKey(NarrativeVariables::GetString(story, "narrativeOutcome")))
                            << NarrativeVariables::GetString(story, "narrativeOutcome");
                        EXPECT_TRUE(story.Warnings().empty());
                    });
            }
    }
}

// An outcome's tokens and missions name the chapter's own action rows: a token no row asks
// for shows no unlock card, a mission the chapter lacks sends nobody, and an event waiting
// for a token nothing gives never comes.
TEST_F(MemberEventContentTest, TokensAndMissionsOfTheEventsBelongToTheirChaptersActions) {
    Build();
    LinkRealResources();
    auto* parent = engine::GameObject::Create("Catalogues");
    using Action = keys::ActionKey;
    for (int chapter = 1; chapter <= 4; ++chapter) {
        SCOPED_TRACE(chapter);
        CSVHelper table = CSVHelper::CreateFromString(
            ReadFile(ContentSource::SourceDir() + "/content/datatables/actiondata_ch" +
                     std::to_string(chapter) + ".csv"),
            ",");
        std::set<std::string> rows, required, produced;
        for (const CSVHelper::Line line : table) {
            rows.emplace(line["ActionName"]);
            required.emplace(line["RequiredToken"]);
            produced.emplace(line["ProducedToken"]);
        }
        ASSERT_FALSE(rows.empty());
        const auto events = MemberEventCatalogue::BuildChapter(chapter, *parent);
        for (MemberEventObject* event : events)
            for (const auto& outcome : event->outcomes) {
                for (Action token : outcome.addedMissionTokens)
                    produced.insert(engine::Enum<Action>::Name(token));
            }
        for (MemberEventObject* event : events) {
            SCOPED_TRACE(event->scriptName);
            if (event->requiredMissionToken != Action::NONE) {
                EXPECT_TRUE(
                    produced.count(engine::Enum<Action>::Name(event->requiredMissionToken)));
            }
            for (const auto& outcome : event->outcomes) {
                for (Action token : outcome.addedMissionTokens)
                    EXPECT_TRUE(required.count(engine::Enum<Action>::Name(token)))
                        << engine::Enum<Action>::Name(token);
                for (const auto& person : outcome.characterOutcomes)
                    if (person.sentOnMission != Action::NONE) {
                        EXPECT_TRUE(rows.count(engine::Enum<Action>::Name(person.sentOnMission)))
                            << engine::Enum<Action>::Name(person.sentOnMission);
                    }
            }
            // A script's narrative outcome that names an action unlocks a row that asks for it.
            for (const std::string& suffix : {std::string(), std::string("_de")}) {
                const std::string source =
                    ReadFile(ContentSource::SourceDir() + "/content/Resources/" +
                             event->scriptName + suffix + ".ink");
                static const std::regex kOutcome(R"re(~ narrativeOutcome = "([A-Z0-9_]+)")re");
                for (auto it = std::sregex_iterator(source.begin(), source.end(), kOutcome);
                     it != std::sregex_iterator(); ++it) {
                    const std::string token = (*it)[1];
                    if (!engine::Enum<keys::MemberEventKey>::Parse(token)) {
                        EXPECT_TRUE(required.count(token)) << token << suffix;
                    }
                }
            }
        }
    }
}

TEST_F(MemberEventContentTest, OneEventFitsTheFirstWeekOfTheFirstChapter) {
    Build();
    LinkRealResources();
    MemberEventCatalogue::BuildChapter(1, *engine::GameObject::Create("Chapter1"));
    auto* events = controller->gameObject().AddComponent<MemberEventController>();
    controller->allMemberData.clear();
    for (const char* name : {"Hanna", "Otto", "Lene"}) {
        auto person = std::make_shared<MemberData>();
        person->surName = name;
        person->lastName = "Wendt";
        person->charID = static_cast<int>(controller->allMemberData.size()) + 1;
        controller->allMemberData.push_back(person);
    }
    controller->allMemberData[0]->isPlayerCharacter = true;
    controller->week = 1;
    controller->gameSystemData.morale = 50;
    auto chosen = events->FindFittingEvent();
    EXPECT_EQ(chosen.identifier, keys::MemberEventKey::COLLECT_DONATIONS_AND_CONVINCE_FRIENDS);
    EXPECT_TRUE(chosen.inkJSONAsset);
}

}  // namespace

namespace {

struct LookupCase {
    const char* name;
    std::optional<std::string> abbreviation;
    const char* expectedAsset;
    bool logsFallback;
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class LocalisedScriptTest : public ::testing::TestWithParam<LookupCase>, public NarrativeFixture {};

TEST_P(LocalisedScriptTest, TheLanguagesVariantOrTheDefaultWithALogLine) {
    LinkRealResources();
    const std::string path = "MemberEvents/ch1_get_married";
    auto fallback = engine::Resources::Load<engine::TextAsset>(path);
    ASSERT_TRUE(fallback);
    engine::LogCapture log;
    auto script = LocalisedScript::Find(path, fallback, GetParam().abbreviation);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->Name(), GetParam().expectedAsset);
    EXPECT_EQ(log.Contains("LOCA: Couldn't find MemberEvents/ch1_get_married_xx, using "
                           "MemberEvents/ch1_get_married instead."),
              GetParam().logsFallback);
    // A missing variant is the fallback's information, not a missing asset.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "nothing found"));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LocalisedScriptTest,
    ::testing::Values(LookupCase{"German", "de", "ch1_get_married_de", false},
                      LookupCase{"French", "fr", "ch1_get_married_fr", false},
                      LookupCase{"EnglishIsTheDefault", "en", "ch1_get_married", false},
                      LookupCase{"UntranslatedFallsBack", "xx", "ch1_get_married", true},
                      LookupCase{"NoLocalisation", std::nullopt, "ch1_get_married", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct OutcomeCase {
    const char* story;
    int outcome;
};

TEST(MemberEventStoryTest, AMissingOrNonIntegerOutcomeIsMinusOne) {
    engine::Log::SetEcho(false);
    for (const OutcomeCase& c : {OutcomeCase{"one_line", 3}, OutcomeCase{"empty_outcome", -1},
                                 OutcomeCase{"no_outcome", -1}}) {
        auto story = engine::ink::Story::FromJson(NarrativeFixture::TestStoryJson(c.story));
        EXPECT_EQ(MemberEventStory::Outcome(*story), c.outcome) << c.story;
    }
}

}  // namespace

namespace {

class RealTagsTest : public ::testing::Test, public NarrativeFixture {};

TEST_F(RealTagsTest, TheFirstMeetingCarriesOutEveryKindOfTag) {
    Build();
    LinkRealResources();
    auto* scene = engine::GameObject::Create("SceneSounds");
    auto* sounds = scene->AddComponent<SoundEffectManager>();
    sounds->audioClips.assign(2, nullptr);
    sounds->atmoRegions.resize(1);
    auto* commander = scene->AddComponent<VOVER_AudioTagCommander>();
    runner->soundEffectManager = sounds;
    runner->audioTagCommander = commander;
    runner->animationController = scene->AddComponent<InkAnimationController>();
    for (int i = 0; i < 2; ++i) {
        auto* shot = engine::GameObject::Create("Shot" + std::to_string(i), scene);
        shot->SetActive(i == 0);
        runner->shots.emplace_back(shot);
    }
    runner->currentShot = runner->shots[0];
    auto script = engine::Resources::Load<engine::TextAsset>("MemberEvents/ch1_collect_donations");
    ASSERT_TRUE(script);

    engine::LogCapture log;
    Play(std::shared_ptr<engine::ink::Story>(engine::ink::Story::FromJson(script->Text())));
    for (const char* line :
         {"Tag: 0", "Tag: als0", "Tag: alv60_40", "Tag: el1", "SEM play Effect 0", "Tag: fmHb0.5",
          "Animation/Director not present:"})
        EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_EQ(sounds->currentRegion, 0);
    EXPECT_EQ(commander->lastCommand, VOVER_AudioTagCommander::FmodCommand::HeartBeat);

    ASSERT_TRUE(WaitForButtons());
    runner->choiceButtons[1]->OnSubmit();
    EXPECT_TRUE(runner->shots[1]->ActiveSelf());
    EXPECT_FALSE(runner->shots[0]->ActiveSelf());
    EXPECT_TRUE(log.Contains("SEM play Music 0"));
    EXPECT_EQ(commander->lastCommand, VOVER_AudioTagCommander::FmodCommand::ChorusIn);
}

}  // namespace
