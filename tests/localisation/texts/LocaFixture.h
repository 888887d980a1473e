#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/AssetBundleManager.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"
#include "localisation/TooltipTexts.h"
#include "support/TestWorld.h"

// A world whose language bundles a test fills with a few lines, and a loader that has opened
// one of them, with no localisation manager running unless the test adds one.
class LocaFixture : public ::testing::Test {
protected:
    using Language = Localisation::Language;
    using Gender = MemberData::Gender;

    TestWorld world;
    engine::LogCapture log;
    AssetBundleManager* loader = nullptr;

    void SetUp() override { ResetStores(); }
    void TearDown() override { ResetStores(); }

    void Open(Language language) {
        if (!loader) loader = world.AddLoader();
        ASSERT_TRUE(loader->LoadLanguageAssetBundle(language));
    }

    Localisation* AddManager() {
        return engine::GameObject::Create("Localisation")->AddComponent<Localisation>();
    }

    static std::shared_ptr<MemberData> Person(std::string sur, std::string last, Gender gender) {
        auto person = std::make_shared<MemberData>();
        person->surName = std::move(sur);
        person->lastName = std::move(last);
        person->gender = gender;
        return person;
    }

private:
    static void ResetStores() {
        Localisation::genderToken = {};
        Localisation::involvedToken = {};
        Localisation::texts() = LocalisationTexts{};
        Localisation::vars() = LocalisationVariables{};
        LocalisationTexts::groupStoryText.clear();
        LocalisationTexts::loadingScreenTexts.clear();
        LocalisationTexts::newsTexts.clear();
        LocalisationTexts::actionHeadlines.clear();
        LocalisationTexts::epilogueVariations.clear();
        TooltipTexts::titles.clear();
        TooltipTexts::descriptions.clear();
    }
};
