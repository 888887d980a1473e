#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/BundleSource.h"
#include "base/GameIO.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/TemporaryPaths.h"
#include "game/AssetBundleManager.h"
#include "game/DataController.h"

// A clean world with bundles served from memory, so a test states its tables in a few lines.
class TestWorld {
public:
    engine::TemporaryPaths paths;
    engine::headless::TestDriver driver;
    std::shared_ptr<MemoryBundleSource> bundles = std::make_shared<MemoryBundleSource>();

    TestWorld() {
        engine::Log::SetEcho(false);
        BundleSource::Install(bundles);
        GameIO::DeleteAll();
        ClearEvents();
    }
    ~TestWorld() {
        BundleSource::Install(nullptr);
        GameIO::DeleteAll();
        ClearEvents();
    }

    static std::string DataBundlePath() { return GameIO::StreamingAssetsPath() + "/ab_datatables"; }
    static std::string LanguageBundlePath(const std::string& abbreviation) {
        return GameIO::StreamingAssetsPath() + "/localisation/localisation_" + abbreviation;
    }

    void PutDataTable(const std::string& assetName, std::string text) {
        bundles->bundles[DataBundlePath()][assetName] = std::move(text);
    }
    void PutLanguageTable(const std::string& abbreviation, const std::string& assetName,
                          std::string text) {
        bundles->bundles[LanguageBundlePath(abbreviation)][assetName] = std::move(text);
    }

    AssetBundleManager* AddLoader() {
        return engine::GameObject::Create("AssetBundleManager")->AddComponent<AssetBundleManager>();
    }

    // The controller is set up while its object is inactive, as a scene would set it.
    DataController* AddController(const std::function<void(DataController&)>& tune = {}) {
        engine::GameObject* object = engine::GameObject::Create("DataController");
        object->SetActive(false);
        auto* controller = object->AddComponent<DataController>();
        controller->startMember = 3;
        controller->maxMember = DataController::kDefaultMaxMember;
        controller->HeatThresholdGroup = DataController::kDefaultHeatThresholdGroup;
        controller->HeatThresholdIndividual = DataController::kDefaultHeatThresholdIndividual;
        if (tune) tune(*controller);
        object->SetActive(true);
        return controller;
    }

private:
    // Every static event of the engine and the game, whatever a test subscribed.
    static void ClearEvents() { engine::StaticEvents::ClearAll(); }
};

inline const char* kItemTable =
    "ItemKey,ItemType,TradeValue,MaxStack,NumberOfUses,SuccessChance,RewardModifier,DetectionRisk,"
    "SavingThrow\n"
    "NONE,NONE,0,1000,1,0,0,0,0\n"
    "MONEY,RESOURCE,1,1000,1,0,0,0,0\n"
    "PAPER,RESOURCE,2,10,1,0.5,0.25,0,0\n"
    "LEAFLETS,PROPAGANDA,1.75,10,1,1,0,2,0\n"
    "SUPPORTER,NONE,0,1000000,1,0,0,0,0\n";
