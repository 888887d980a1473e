#pragma once

#include <initializer_list>
#include <memory>

#include "ResolutionFixture.h"
#include "base/StackInventory.h"
#include "base/actions/ActionObject.h"
#include "citymap/DistrictController.h"
#include "engine/core/Random.h"
#include "resolution/MissionResultCalculator.h"

// A run with the calculator, one planned action of its own row and three item kinds: paper
// (resource), leaflets (propaganda) and money.
struct CalculatorFixture : ResolutionFixture {
    using Item = ItemData::ItemKey;
    using Ability = MemberData::Ability;

    MissionResultCalculator* calculator = nullptr;
    ActionObject* action = nullptr;
    ActionData::Ref row = std::make_shared<ActionData>();
    DistrictController* districts = nullptr;

    CalculatorFixture() {
        AddItem(Item::PAPER, ItemData::Type::RESOURCE, {10, 50, 4, 0});
        AddItem(Item::LEAFLETS, ItemData::Type::PROPAGANDA, {20, 0, 5, 0});
        AddItem(Item::MONEY, ItemData::Type::RESOURCE, {0, 0, 0, 0});
        districts = controller->gameObject().AddComponent<DistrictController>();
        controller->districtController = engine::Ref<DistrictController>(districts);
        calculator = engine::GameObject::Create("MissionResultCalculator")
                         ->AddComponent<MissionResultCalculator>();
        row->actionKey = keys::ActionKey::PRINT_FLYER;
        row->gainedItem = Item::LEAFLETS;
        row->required_skill_1 = Ability::propaganda;
        row->difficulty = 1;
        action = engine::GameObject::Create("Action")->AddComponent<ActionObject>();
        action->actionKey = row->actionKey;
        action->actionData = row;
        action->m_districtKey = keys::DistrictKey::KREUZBERG;
        controller->gameSystemData.gameChapter = GameSystemData::Chapter::Chapter2;
        controller->week = 1;
    }
    ~CalculatorFixture() { engine::Random::ClearScript(); }

    void AddItem(Item key, ItemData::Type type, ItemData::EffectivityModifier values,
                 int uses = 1) {
        ItemData item;
        item.itemKey = key;
        item.itemType = type;
        item.modifier = values;
        item.numberOfUses = uses;
        controller->allItemData.push_back(item);
        StackInventory::InitialiseStackSize(item);
    }

    // The action's own factor for one effect of one item kind.
    void Effect(Item key, keys::ItemModifier modifier, float factor) {
        ItemData::EffectivityModifier& entry = row->itemEffectivity[static_cast<size_t>(key)];
        switch (modifier) {
            case keys::ItemModifier::SUCCESS:
                entry.success = factor;
                break;
            case keys::ItemModifier::REWARD:
                entry.reward = factor;
                break;
            case keys::ItemModifier::RISK:
                entry.risk = factor;
                break;
            case keys::ItemModifier::SAVINGTHROW:
                entry.savingThrow = factor;
                break;
        }
    }

    // A member whose every skill is `skill`, on the action.
    std::shared_ptr<MemberData> Member(int skill, int heat = 0) {
        auto member = Person("Member" + std::to_string(action->involvedMember.size()), true);
        member->conspiracy = member->empathy = member->propaganda = member->strength =
            member->literacy = skill;
        member->individualHeat = heat;
        action->involvedMember.push_back(member);
        return member;
    }

    void Threat(keys::DistrictKey district, int level) {
        for (DistrictThreatChangeData& known : districts->districtDatas)
            if (known.districtKey == district) {
                known.currentThreatLevel = level;
                return;
            }
        DistrictThreatChangeData data;
        data.districtKey = district;
        data.currentThreatLevel = level;
        districts->districtDatas.push_back(data);
    }

    static void Dice(std::initializer_list<int> faces) {
        for (int face : faces) engine::Random::Script({engine::Random::DrawFor(face, 1, 7)});
    }
};
