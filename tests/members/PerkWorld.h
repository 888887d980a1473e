#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/AssetBundleManager.h"
#include "game/DataController.h"
#include "members/CharacterGeneratorSVG.h"
#include "members/ProgressTracker.h"
#include "support/TestWorld.h"

// A run with a tracker on the given perk tables and a generator that names everyone Ida Kern.
struct PerkWorld {
    TestWorld world;
    DataController* controller = nullptr;
    ProgressTracker* tracker = nullptr;
    CharacterGeneratorSVG* generator = nullptr;
    engine::LogCapture log;

    PerkWorld(const char* conditions, const char* bonuses, const char* englishTexts = "") {
        engine::Random::InitState(7);
        world.PutDataTable("PerkAndAchievementConditions", conditions);
        world.PutDataTable("PerkBonusData", bonuses);
        world.PutLanguageTable("en", "Perk_en", englishTexts);
        world.AddLoader()->LoadLanguageAssetBundle(keys::Language::English);
        controller = world.AddController();
        tracker = ProgressTracker::CreateLongLived();
        generator = engine::GameObject::Create("Generator")->AddComponent<CharacterGeneratorSVG>();
        generator->surnames_male = generator->surnames_female = {"Ida"};
        generator->lastnames = {"Kern"};
        generator->occupations = {MemberData::Occupation::Worker};
        controller->charGen = engine::Ref<CharacterGeneratorSVG>(generator);
        world.driver.RunUntil(
            [&] { return AssetBundleManager::assetBundleManagerInstance->AllDataTablesLoaded(); },
            10);
        ProgressTracker::Initialise();
    }

    const std::vector<keys::PerkKey>& Active() const {
        return tracker->playthroughProgress.activePerks;
    }
};
