#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/StackInventory.h"
#include "base/actions/ActionObject.h"
#include "citymap/DistrictController.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "engine/ui/RectTransform.h"
#include "game/DataController.h"
#include "interface/IconManager.h"
#include "memberpanel/DisplayMissionStats.h"
#include "memberpanel/MissionStatsPanel.h"
#include "resolution/MissionResultCalculator.h"
#include "support/ContentSource.h"
#include "support/TestWorld.h"

// A run with the result calculator, one planned action on a row of its own and the panel
// built on a bare object, with paper (resource) and leaflets (propaganda) as items.
struct PanelFixture {
    using Item = ItemData::ItemKey;
    using Ability = MemberData::Ability;

    TestWorld world;
    DataController* controller = nullptr;
    MissionResultCalculator* calculator = nullptr;
    DistrictController* districts = nullptr;
    ActionData::Ref row = std::make_shared<ActionData>();
    ActionObject* action = nullptr;
    DisplayMissionStats* panel = nullptr;

    PanelFixture() {
        engine::GameObject* object = engine::GameObject::Create("DataController");
        object->SetActive(false);
        controller = object->AddComponent<DataController>();
        controller->startMember = 1;
        controller->HeatThresholdIndividual = 50;
        object->SetActive(true);
        controller->allMemberData.clear();
        AddItem(Item::PAPER, ItemData::Type::RESOURCE, {10, 50, 4, 0});
        AddItem(Item::LEAFLETS, ItemData::Type::PROPAGANDA, {20, 0, 5, 0});
        districts = controller->gameObject().AddComponent<DistrictController>();
        controller->districtController = engine::Ref<DistrictController>(districts);
        calculator = engine::GameObject::Create("MissionResultCalculator")
                         ->AddComponent<MissionResultCalculator>();
        row->actionKey = keys::ActionKey::PRINT_FLYER;
        row->actionType = keys::ActionType::PRINT_FLYER;
        row->required_skill_1 = Ability::propaganda;
        row->difficulty = 1;
        row->minMember = 2;
        action = engine::GameObject::Create("Action")->AddComponent<ActionObject>();
        action->actionKey = row->actionKey;
        action->actionData = row;
        action->m_districtKey = keys::DistrictKey::KREUZBERG;
        controller->gameSystemData.gameChapter = GameSystemData::Chapter::Chapter2;
        controller->week = 1;
        engine::GameObject* holder = engine::GameObject::Create("Screen");
        holder->AddComponent<engine::RectTransform>();
        panel = MissionStatsPanel::Build(*holder);
    }

    ~PanelFixture() { IconManager::Clear(); }

    // The real icon folder in place of the world's empty resources.
    static void LinkIcons() {
        namespace fs = std::filesystem;
        fs::create_directories(engine::Paths::DataPath());
        fs::remove_all(engine::Paths::ResourcesPath());
        fs::create_directory_symlink(ContentSource::SourceDir() + "/content/Resources",
                                     engine::Paths::ResourcesPath());
        IconManager::Clear();
    }

    void AddItem(Item key, ItemData::Type type, ItemData::EffectivityModifier values) {
        ItemData item;
        item.itemKey = key;
        item.itemType = type;
        item.modifier = values;
        item.numberOfUses = 1;
        controller->allItemData.push_back(item);
        StackInventory::InitialiseStackSize(item);
    }

    std::shared_ptr<MemberData> Member(int skill) {
        auto member = std::make_shared<MemberData>();
        member->Initialize();
        member->surName = "Member" + std::to_string(action->involvedMember.size());
        member->lastName = "Brandt";
        member->conspiracy = member->empathy = member->propaganda = member->strength =
            member->literacy = skill;
        controller->allMemberData.push_back(member);
        action->involvedMember.push_back(member);
        return member;
    }

    void Refresh() { panel->UpdateMissionStats(*action); }
};
