/*
 * Builds a small playable world for the perk tests and offers helpers that add action rows,
 * markers, members, threat and bonuses to it. SetUp starts a run, empties its actions, tokens and
 * members, and adds the districts, the map and the message log, so a test sees just the data it
 * states itself. The helpers write straight into that run, and a test normally calls Row for an
 * action before Place puts its marker on the map. Logged reads back what the player would have
 * been told.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/actions/ActionData.h"
#include "citymap/ActionMarkerBuilder.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "citymap/DistrictController.h"
#include "citymap/MarkerPlacement.h"
#include "citymap/MarkerServices.h"
#include "citymap/VOVER_Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "members/PerkBonus.h"
#include "scenes/PersistentInterface.h"
#include "support/TestWorld.h"
#include "ui/GameMessageLog.h"

// A run with a city map whose markers and districts a test states in a few lines.
class PerkFixture : public ::testing::Test {
public:
    using Key = keys::ActionKey;
    using Type = keys::ActionType;
    using Bonus = PerkBonus::BonusType;

    // Declared before the log capture and therefore destroyed after it, as members go in reverse
    // order.
    TestWorld world;
    engine::LogCapture log;
    // This and the pointers below do not own their objects, which live in the world's scene and
    // are valid for one test.
    DataController* run = nullptr;
    CityMapController* map = nullptr;
    DistrictController* districts = nullptr;
    GameMessageLog* messages = nullptr;

    void SetUp() override {
        // The marker services outlive a single test, so they are reset here and again in TearDown
        // to keep markers of one test out of the next.
        MarkerServices::Reset();
        run = world.AddController();
        world.driver.Step();
        // Cleared after the first frame, so that anything the controller loads while starting is
        // dropped as well.
        run->allActionData.clear();
        run->actionTokens.clear();
        run->allMemberData.clear();
        ItemData books;
        books.itemKey = ItemData::ItemKey::BOOKS;
        books.maxStack = 20;
        StackInventory::InitialiseStackSize(books);
        districts = run->RunObject().AddComponent<DistrictController>();
        run->districtController = engine::Ref<DistrictController>(districts);
        map = engine::GameObject::Create("CityMapController")->AddComponent<CityMapController>();
        engine::GameObject::Create("Palette")->AddComponent<VOVER_Color>();
        messages = &CreateMessageLog(engine::SceneManager::GetActiveScene());
        // Logged sees just the lines still shown or waiting, so a long display time keeps early
        // lines within its reach.
        messages->maxTimeShown = 600;
        world.driver.Step();
    }

    // Every line handed to the message log, shown or waiting.
    std::vector<std::string> Logged() const {
        std::vector<std::string> out;
        for (const auto& line : messages->currentLog)
            if (line) out.push_back(line->message);
        for (const auto& line : messages->waitingLine)
            if (line) out.push_back(line->message);
        return out;
    }
    bool Logged(const std::string& line) const {
        const auto all = Logged();
        return std::find(all.begin(), all.end(), line) != all.end();
    }
    void TearDown() override { MarkerServices::Reset(); }

    // The reference stays valid when more rows are added, because the run's list holds shared
    // pointers and growing it does not move the rows. Tests rely on this when they change a row
    // after Place.
    ActionData& Row(Key key, Type type = Type::WRITE_FLYER) {
        auto row = std::make_shared<ActionData>();
        row->actionKey = key;
        row->actionType = type;
        row->requiredBuilding = std::string(ActionData::kNoBuilding);
        row->unlocked = true;
        row->minMember = 1;
        run->allActionData.push_back(row);
        return *row;
    }

    // Describes the markers as placement text and sends it through the parser and builder. They
    // stand 3 apart in x, so the second key lies at x 3 and the third at x 6.
    std::vector<CM_ActionMarker*> Place(const std::vector<Key>& keys) {
        std::string text = "markers:\n";
        for (size_t i = 0; i < keys.size(); ++i)
            text += "  - key: " + engine::Enum<Key>::Name(keys[i]) +
                    "\n    district: MITTE\n    x: " + std::to_string(3 * i) +
                    "\n    y: 0\n    unlocks: []\n";
        std::optional<MarkerPlacement> placement = MarkerPlacement::FromText(text, "test");
        // EXPECT instead of ASSERT, since ASSERT cannot be used in a function that returns a
        // value. A failed parse is reported and yields an empty list below.
        EXPECT_TRUE(placement.has_value());
        auto* parent = engine::GameObject::Create("Markers");
        std::vector<CM_ActionMarker*> built =
            placement ? ActionMarkerBuilder::Build(*parent, *placement, "test")
                      : std::vector<CM_ActionMarker*>{};
        world.driver.Step(4);
        return built;
    }

    // The given name goes into surName and the family name into lastName, which is how the
    // messages read them.
    std::shared_ptr<MemberData> Member(const std::string& first, const std::string& last,
                                       int heat) {
        auto member = std::make_shared<MemberData>();
        member->surName = first;
        member->lastName = last;
        member->status = MemberData::Status::active;
        member->SetIndividualHeat(heat);
        run->allMemberData.push_back(member);
        return member;
    }

    void SetThreat(int index, int level) {
        districts->districtDatas.at(index).currentThreatLevel = level;
    }

    // The amount stays 0 and the key NONE unless a test sets them, and log lines about such a
    // bonus therefore name it "NONE".
    static PerkBonus MakeBonus(Bonus type, int amount = 0) {
        PerkBonus bonus;
        bonus.key = keys::PerkKey::NONE;
        bonus.bonusType = type;
        bonus.amount = amount;
        bonus.titleMale = "Der Pfarrer";
        bonus.titleFemale = "Die Pfarrerin";
        bonus.fixGender = MemberData::Gender::male;
        bonus.contactSurName = "Paul";
        bonus.contactLastName = "Wendt";
        return bonus;
    }
};
