#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "base/ItemData.h"
#include "base/StackInventory.h"
#include "citymap/DragAndDropItem.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "interface/IconManager.h"
#include "interface/InventoryItem.h"
#include "inventory/CM_InventoryController.h"
#include "inventory/GarbageInventoryController.h"
#include "inventory/InventoryPanelBuilder.h"
#include "members/InputDistributor.h"
#include "support/TestWorld.h"
#include "ui/TutorialManager.h"
#include "ui/UI_Management.h"
#include "ui/UserInput.h"

// The group panel, its bin and the excess window as the chapter scene builds them, on an
// overlay canvas of a clean world whose items stack by ten (money by a thousand).
struct PanelWorld {
    static constexpr const char* kMap = "GroupInventoryCanvas/";
    static constexpr const char* kBody = "GroupInventoryCanvas/GroupInventory/Root/Body/";

    TestWorld world;
    DataController* run = nullptr;
    UI_CityMap* screens = nullptr;
    InventoryPanelBuilder::Built built;

    PanelWorld() {
        engine::Screen::ReportSize(1920, 1080);
        TutorialManager::SetTutorialsOn(false);
        // Every item draws with the fallback icon, so every filled slot has something to drag.
        IconManager::Clear();
        const std::string icon = engine::Paths::ResourcesPath() + "/" +
                                 std::string(IconManager::kFolder) + "/" +
                                 std::string(InventoryItem::kFallbackIcon) + ".svg";
        std::filesystem::create_directories(std::filesystem::path(icon).parent_path());
        std::ofstream(icon)
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>";
        for (auto [key, stack] :
             {std::pair{ItemData::ItemKey::MONEY, 1000}, std::pair{ItemData::ItemKey::PAPER, 10},
              std::pair{ItemData::ItemKey::LEAFLETS, 10},
              std::pair{ItemData::ItemKey::MEDICINE, 10},
              std::pair{ItemData::ItemKey::SWING_RECORD, 10}}) {
            ItemData row;
            row.itemKey = key;
            row.maxStack = stack;
            StackInventory::InitialiseStackSize(row);
        }
        run = world.AddController();
        run->groupInventory.Clear();
        run->excessInventory.Clear();
        engine::GameObject::Create("UI_Management")->AddComponent<UI_Management>();
        auto* canvas = engine::RectTransform::CreateObject("Canvas", nullptr);
        canvas->gameObject().AddComponent<engine::Canvas>();
        screens = canvas->gameObject().AddComponent<UI_CityMap>();
        auto* map = engine::RectTransform::CreateObject("MapInterface", &canvas->gameObject());
        map->SetAnchors({0, 0}, {1, 1});
        map->SetSizeDelta({0, 0});
        built = InventoryPanelBuilder::Build(map->gameObject(), screens);
        world.driver.Step(2);
    }
    ~PanelWorld() {
        UserInput::hooks = {};
        InputDistributor::apply = {};
        InventoryItem::hooks = {};
        DragAndDropItem::draggedItem = {};
        DragAndDropItem::canvas = {};
        IconManager::Clear();
    }

    CM_InventoryController& Panel() { return *built.panel; }
    GarbageInventoryController& Excess() { return *built.excess; }

    // A drag by pointer through a point beside the way.
    bool DragTo(const std::string& from, const std::string& to) {
        auto start = world.driver.ScreenPointOf(from);
        auto end = world.driver.ScreenPointOf(to);
        if (!start || !end) return false;
        world.driver.MoveMouse(*start);
        world.driver.MouseButton(0, true);
        world.driver.MoveMouse({960, 1040});
        world.driver.MoveMouse(*end);
        world.driver.MouseButton(0, false);
        world.driver.Step(2);
        return true;
    }
    void Settle() { world.driver.AdvanceSeconds(0.6); }
};
