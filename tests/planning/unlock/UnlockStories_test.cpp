#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../localisation/TextTokens.h"
#include "base/actions/ActionData.h"
#include "base/actions/ActionTextData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationVariables.h"
#include "planning/CM_UnlockActionScreen.h"
#include "planning/UnlockCardBuilder.h"
#include "support/RealContentFixture.h"
#include "ui/TutorialManager.h"

namespace {

using Language = Localisation::Language;
using Gender = MemberData::Gender;
using ID = keys::ActionTextID;

constexpr Language kLanguages[] = {
    Language::English, Language::German,   Language::French,           Language::Spanish,
    Language::Russian, Language::Japanese, Language::SimplifiedChinese};
constexpr Gender kGenders[] = {Gender::male, Gender::female};

// The unlock card and the action names of every chapter, on the real content in every language.
class UnlockStoriesTest : public RealContentFixture {
protected:
    CM_UnlockActionScreen* card = nullptr;

    void SetUp() override {
        RealContentFixture::SetUp();
        ASSERT_TRUE(StartPersistent());
        TutorialManager::SetTutorialsOn(false);
        auto* canvas = engine::RectTransform::CreateObject("Canvas", nullptr);
        canvas->gameObject().AddComponent<engine::Canvas>();
        card = UnlockCardBuilder::Build(*canvas);
    }
    static std::shared_ptr<MemberData> Person(Gender gender) {
        auto person = std::make_shared<MemberData>();
        person->gender = gender;
        person->surName = gender == Gender::male ? "Otto" : "Frieda";
        person->lastName = "Lindner";
        return person;
    }
    // The story as the card shows it, for a contact of the gender.
    std::string Shown(ID id, Gender gender) {
        auto row = std::make_shared<ActionData>();
        row->actionKey = keys::ActionKey::WRITE_FLYER;
        row->SetActionTexts(Localisation::texts().GetActionText(id));
        row->SetSupporter(gender);
        card->PrepareScreen(row, keys::DistrictKey::WEDDING);
        return card->m_ActionText->GetText();
    }
};

TEST_F(UnlockStoriesTest, everyStoryAndEveryNameResolvesItsTokensForAManAndAWoman) {
    DataController& run = *DataController::instance.Get();
    int characterStories = 0, memberStories = 0, genderStories = 0, emptyStories = 0;
    for (Language language : kLanguages) {
        const std::string languageName = engine::Enum<Language>::Name(language);
        Localisation::ChangeLanguage(language);
        driver.Step();
        ASSERT_EQ(Localisation::CurrentLanguage(), language);
        for (ID id : engine::Enum<ID>::Values()) {
            if (id == ID::NONE) continue;
            const std::string story = Localisation::texts().GetActionText(id).unlock;
            SCOPED_TRACE(languageName + " " + engine::Enum<ID>::Name(id) + ": " + story);
            if (story.starts_with("(")) {
                emptyStories += language == Language::English;
                continue;
            }
            const bool member = story.find("{member") != std::string::npos;
            if (language == Language::English) {
                characterStories += story.find("{character_") != std::string::npos;
                memberStories += member;
                std::multiset<std::string> tokens = TextTokens(story);
                tokens.erase("{district}");
                genderStories +=
                    !member && story.find("{character_") == std::string::npos && !tokens.empty();
            }
            for (Gender gender : kGenders) {
                const std::string shown = Shown(id, gender);
                EXPECT_EQ(shown.find('{'), std::string::npos) << shown;
                EXPECT_EQ(shown.find("(character_"), std::string::npos) << shown;
                if (!member) continue;
                // The card makes up the contact at random; both genders read as well.
                const std::string person =
                    Localisation::ReplaceMemberOne(story, Person(gender).get());
                for (const std::string& token : TextTokens(person))
                    EXPECT_EQ(token, "{district}") << person;
            }
        }
        for (auto chapter : engine::Enum<GameSystemData::Chapter>::Values()) {
            run.PrepareChapter(chapter);
            for (const ActionData::Ref& row : run.allActionData)
                for (Gender gender : kGenders) {
                    const std::string title = Localisation::ReplaceInvolved(
                        Localisation::vars().ActionName(row->actionKey, keys::DistrictKey::WEDDING,
                                                        gender),
                        {Person(gender)});
                    EXPECT_EQ(title.find('{'), std::string::npos) << languageName << " " << title;
                }
        }
    }
    EXPECT_GE(characterStories, 2) << "stories with two story characters";
    EXPECT_GE(memberStories, 1) << "a story that makes up its contact";
    EXPECT_GE(genderStories, 2) << "stories with the contact's gender alone";
    EXPECT_GE(emptyStories, 1) << "an action announced by no card";
}

TEST_F(UnlockStoriesTest, theNamesCarryTheDistrictAndThePersonInvolved) {
    Localisation::ChangeLanguage(Language::German);
    driver.Step();
    DataController& run = *DataController::instance.Get();
    run.PrepareChapter(GameSystemData::Chapter::Chapter1);
    const std::string wedding = LocalisationVariables::District(keys::DistrictKey::WEDDING);
    EXPECT_NE(Localisation::vars()
                  .ActionName(keys::ActionKey::SPREAD_LEAFLETS_TEMPELHOF_1,
                              keys::DistrictKey::WEDDING, Gender::male)
                  .find(wedding),
              std::string::npos);
    const std::string partner = Localisation::ReplaceInvolved(
        Localisation::vars().ActionName(keys::ActionKey::SEARCH_FOR_PARTNER,
                                        keys::DistrictKey::WEDDING, Gender::female),
        {Person(Gender::female)});
    EXPECT_NE(partner.find("Frieda Lindner"), std::string::npos) << partner;
}

}  // namespace
