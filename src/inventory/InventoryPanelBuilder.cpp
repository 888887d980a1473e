#include "inventory/InventoryPanelBuilder.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "base/RunState.h"
#include "citymap/DragAndDropCell.h"
#include "citymap/DragAndDropItem.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/GameObject.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "interface/IconManager.h"
#include "interface/InventoryItem.h"
#include "inventory/CM_InventoryController.h"
#include "inventory/CM_InventoryOpener.h"
#include "inventory/GarbageInventoryController.h"
#include "inventory/ItemUseManager.h"
#include "planning/DragAndDropControllerUnit.h"
#include "planning/ItemSlotBuilder.h"
#include "planning/MissionFoldOutManager.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"
#include "ui/UserInput.h"

namespace {

constexpr float kTabWidth = 36;
constexpr std::string_view kTabIcon = "SUPPLIES_icon";
constexpr float kSlotWidth = 150;
constexpr float kSlotHeight = 164;
constexpr float kSlotGap = 8;
constexpr float kTitleHeight = 84;
constexpr float kToolsHeight = 76;
constexpr float kInfoHeight = 230;
constexpr engine::Color kInfoGround{0.84f, 0.80f, 0.71f, 1};

using ItemSlotBuilder::Fill;
using ItemSlotBuilder::Rect;

engine::Text* Label(engine::RectTransform& rect, float size, engine::Color colour,
                    engine::TextAnchor anchor) {
    auto* text = rect.gameObject().AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor(colour);
    text->SetAlignment(anchor);
    text->SetWrapping(true);
    text->SetRaycastTarget(false);
    return text;
}

// A filled button with its label, placed by anchors inside its parent.
engine::Text* ButtonIn(engine::GameObject& parent, const std::string& name, engine::Vector2 min,
                       engine::Vector2 max, engine::Color ground, engine::Color ink,
                       std::function<void()> onClick) {
    engine::RectTransform* rect = Rect(name, parent, min, max);
    engine::Image* image = Fill(*rect, ground);
    auto* button = rect->gameObject().AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    button->onClick.AddListener(std::move(onClick));
    engine::RectTransform* label =
        Rect("Label", rect->gameObject(), {0, 0}, {1, 1}, {8, 4}, {-8, -4});
    return Label(*label, 24, ink, engine::TextAnchor::MiddleCenter);
}

// One slot of the grid, at its place from the grid's top left corner.
engine::GameObject* Slot(engine::GameObject& row, int index, engine::Vector2 topLeft,
                         std::vector<engine::Ref<engine::GameObject>>* focusFrames) {
    engine::RectTransform* cellRect =
        Rect("Slot" + std::to_string(index), row, {0, 1}, {0, 1},
             {topLeft.x, topLeft.y - kSlotHeight}, {topLeft.x + kSlotWidth, topLeft.y});
    return ItemSlotBuilder::Build(*cellRect, focusFrames);
}

float GridHeight(int slots) {
    const int rows =
        (slots + InventoryPanelBuilder::kSlotsPerRow - 1) / InventoryPanelBuilder::kSlotsPerRow;
    return static_cast<float>(rows) * (kSlotHeight + kSlotGap);
}

// Slots in rows of four below `top`, left-aligned at `left`.
void SlotGrid(engine::GameObject& parent, int slots, float left, float top,
              std::vector<engine::Ref<engine::GameObject>>* focusFrames) {
    for (int i = 0; i < slots; ++i) {
        const int column = i % InventoryPanelBuilder::kSlotsPerRow;
        const int line = i / InventoryPanelBuilder::kSlotsPerRow;
        Slot(parent, i,
             {left + static_cast<float>(column) * (kSlotWidth + kSlotGap),
              top - static_cast<float>(line) * (kSlotHeight + kSlotGap)},
             focusFrames);
    }
}

int SlotCount(bool excess) {
    RunState* run = RunState::Current();
    const int size = run ? (excess ? run->excessInventory.Size() : run->groupInventory.Size()) : 0;
    return std::max(size, StackInventory::kDefaultSlots);
}

CM_InventoryController* BuildPanel(engine::GameObject& parent, GarbageInventoryController*& bin) {
    const int slots = SlotCount(false);
    const float height = kTitleHeight + GridHeight(slots) + kToolsHeight + kInfoHeight + 24;
    auto* moved = engine::RectTransform::CreateObject("GroupInventory", &parent);
    moved->SetAnchorMin({1, 0.5f});
    moved->SetAnchorMax({1, 0.5f});
    moved->SetPivot({0, 0.5f});
    moved->SetSizeDelta({InventoryPanelBuilder::kPanelWidth, height});
    auto* opener = moved->gameObject().AddComponent<CM_InventoryOpener>();
    opener->movedCard = moved;
    moved->SetAnchoredPosition({opener->closedXOffset, 0});

    // Low on the card, so it never meets the contacts panel's tab at the same edge.
    engine::RectTransform* tab =
        Rect("Tab", moved->gameObject(), {0, 0.02f}, {0, 0.3f}, {}, {kTabWidth, 0});
    Fill(*tab, ShellLook::kInk);
    auto* tabButton = tab->gameObject().AddComponent<engine::Button>();
    engine::Ref<CM_InventoryOpener> openerRef(opener);
    tabButton->onClick.AddListener([openerRef] {
        if (CM_InventoryOpener* o = openerRef.Get()) o->Button_Shift();
    });
    opener->openingButton = tabButton;
    // The group's crate stands for its belongings; the tab is too narrow for the title.
    engine::RectTransform* tabMark =
        Rect("Mark", tab->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-15, -15}, {15, 15});
    engine::Image* crate = Fill(*tabMark, {1, 1, 1, 1}, false);
    if (IconManager::SVG picture = IconManager::UngroupedSVG(std::string(kTabIcon)))
        crate->SetVectorImage(engine::Picture::Of(picture));

    engine::RectTransform* root =
        Rect("Root", moved->gameObject(), {0, 0}, {1, 1}, {kTabWidth, 0}, {opener->openXOffset, 0});
    Fill(*root, ShellLook::kPaper);
    engine::RectTransform* body = Rect("Body", root->gameObject(), {0, 0}, {1, 1});
    auto* panel = body->gameObject().AddComponent<CM_InventoryController>();
    body->gameObject().AddComponent<DragAndDropControllerUnit>();
    panel->opener = opener;
    opener->inventory = panel;

    engine::RectTransform* heading =
        Rect("Title", body->gameObject(), {0, 1}, {1, 1}, {24, -kTitleHeight}, {-24, -12});
    panel->title =
        Label(*heading, ShellLook::kLineFontSize, ShellLook::kInk, engine::TextAnchor::MiddleLeft);
    const float gridWidth =
        InventoryPanelBuilder::kSlotsPerRow * (kSlotWidth + kSlotGap) - kSlotGap;
    const float left =
        (InventoryPanelBuilder::kPanelWidth - kTabWidth + opener->openXOffset - gridWidth) / 2;
    SlotGrid(body->gameObject(), slots, left, -kTitleHeight, &panel->focusFrames);

    const float toolsTop = -kTitleHeight - GridHeight(slots);
    engine::RectTransform* tools = Rect("Tools", root->gameObject(), {0, 1}, {1, 1},
                                        {left, toolsTop - kToolsHeight + 8}, {-left, toolsTop});
    engine::Ref<CM_InventoryController> panelRef(panel);
    panel->sortButtonText = ButtonIn(tools->gameObject(), "Sort", {0, 0}, {0.48f, 1},
                                     ShellLook::kInk, ShellLook::kPaper, [panelRef] {
                                         if (CM_InventoryController* p = panelRef.Get())
                                             p->Button_SortInventory();
                                     });
    // The bin is its own little inventory window: whatever is dropped on it is gone at once.
    engine::RectTransform* binHolder = Rect("Discard", tools->gameObject(), {0.52f, 0}, {1, 1});
    engine::RectTransform* binRect = Rect("Bin", binHolder->gameObject(), {0, 0}, {1, 1});
    Fill(*binRect, ShellLook::kAccent);
    bin = binRect->gameObject().AddComponent<GarbageInventoryController>();
    bin->instantClear = true;
    binRect->gameObject().AddComponent<DragAndDropControllerUnit>();
    binRect->gameObject().AddComponent<DragAndDropCell>()->cellType =
        DragAndDropCell::CellType::GARBAGE_BIN;
    engine::RectTransform* binLabel =
        Rect("Label", binRect->gameObject(), {0, 0}, {1, 1}, {8, 4}, {-8, -4});
    panel->trashButtonText =
        Label(*binLabel, 24, ShellLook::kPaper, engine::TextAnchor::MiddleCenter);

    const float infoTop = toolsTop - kToolsHeight;
    engine::RectTransform* info = Rect("Info", root->gameObject(), {0, 1}, {1, 1},
                                       {left, infoTop - kInfoHeight}, {-left, infoTop - 8});
    Fill(*info, kInfoGround, false);
    engine::RectTransform* infoTitle =
        Rect("InfoTitle", info->gameObject(), {0, 1}, {1, 1}, {14, -48}, {-14, -6});
    panel->infoTitle = Label(*infoTitle, 24, ShellLook::kInk, engine::TextAnchor::MiddleLeft);
    engine::RectTransform* infoText =
        Rect("InfoDescription", info->gameObject(), {0, 0}, {1, 1}, {14, 10}, {-14, -52});
    panel->infoDescription = Label(*infoText, 20, ShellLook::kInk, engine::TextAnchor::UpperLeft);

    for (InventoryItem* widget : body->gameObject().GetComponentsInChildren<InventoryItem>(true))
        widget->inventoryController = engine::Ref<engine::Behaviour>(panel);
    root->gameObject().SetActive(false);
    return panel;
}

GarbageInventoryController* BuildExcessWindow(engine::GameObject& parent) {
    const int slots = SlotCount(true);
    const float gridWidth =
        InventoryPanelBuilder::kSlotsPerRow * (kSlotWidth + kSlotGap) - kSlotGap;
    const float width = gridWidth + 48;
    const float height = kTitleHeight + GridHeight(slots) + kToolsHeight + 16;
    auto* window = Rect("ExcessWindow", parent, {0, 0.5f}, {0, 0.5f});
    window->SetPivot({0, 0.5f});
    window->SetSizeDelta({width, height});
    window->SetAnchoredPosition({60, 0});
    // Hidden before the window's component arrives, which must know its set-up when it wakes.
    window->gameObject().SetActive(false);
    engine::RectTransform* card = Rect("Card", window->gameObject(), {0, 0}, {1, 1});
    Fill(*card, ShellLook::kPaper);
    engine::RectTransform* edge = Rect("Edge", card->gameObject(), {0, 1}, {1, 1}, {0, -6}, {0, 0});
    Fill(*edge, ShellLook::kAccent, false);
    engine::RectTransform* slotsRect = Rect("Slots", card->gameObject(), {0, 0}, {1, 1});
    auto* excess = slotsRect->gameObject().AddComponent<GarbageInventoryController>();
    excess->useGroupInventoryExcess = true;
    slotsRect->gameObject().AddComponent<DragAndDropControllerUnit>();
    engine::RectTransform* heading =
        Rect("Title", card->gameObject(), {0, 1}, {1, 1}, {24, -kTitleHeight}, {-24, -12});
    excess->excessTitleText = Label(*heading, ShellLook::kLineFontSize, ShellLook::kAccent,
                                    engine::TextAnchor::MiddleLeft);
    SlotGrid(slotsRect->gameObject(), slots, 24, -kTitleHeight, nullptr);
    const float toolsTop = -kTitleHeight - GridHeight(slots);
    engine::RectTransform* tools = Rect("Tools", card->gameObject(), {0, 1}, {1, 1},
                                        {24, toolsTop - kToolsHeight + 8}, {-24, toolsTop});
    engine::Ref<GarbageInventoryController> ref(excess);
    excess->pushButtonText = ButtonIn(tools->gameObject(), "Push", {0, 0}, {0.48f, 1},
                                      ShellLook::kInk, ShellLook::kPaper, [ref] {
                                          if (GarbageInventoryController* e = ref.Get())
                                              e->Button_PushToGroupInventory();
                                      });
    excess->trashallButtonText = ButtonIn(tools->gameObject(), "TrashAll", {0.52f, 0}, {1, 1},
                                          ShellLook::kAccent, ShellLook::kPaper, [ref] {
                                              if (GarbageInventoryController* e = ref.Get())
                                                  e->Button_EmptyGarbage();
                                          });
    window->gameObject().SetActive(false);
    return excess;
}

// Shows the inventory's canvas while the map's interface is shown.
class ShownWithMap : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> shown;

protected:
    void OnEnable() override {
        if (engine::GameObject* object = shown.Get()) object->SetActive(true);
    }
    void OnDisable() override {
        if (engine::GameObject* object = shown.Get()) object->SetActive(false);
    }
};

// The excess window first (it holds the fold-outs), then the panel with the glossary.
struct InventoryBack {
    std::function<bool()> previous;
    bool operator()() const {
        UI_CityMap* screens = UI_CityMap::instance.Get();
        auto* excess =
            screens ? dynamic_cast<GarbageInventoryController*>(screens->Inventory_Excess.Get())
                    : nullptr;
        if (excess && excess->IsVisible() && excess->gameObject().ActiveInHierarchy()) {
            excess->Close();
            return true;
        }
        CM_InventoryController* panel = CM_InventoryController::instance.Get();
        if (panel && panel->IsVisible() && panel->gameObject().ActiveInHierarchy()) {
            // The two fold-outs open together, so they close together.
            if (MissionFoldOutManager* foldOuts = MissionFoldOutManager::Instance())
                foldOuts->ToggleFoldOuts(false);
            else
                panel->Close();
            return true;
        }
        return previous && previous();
    }
};

}  // namespace

namespace InventoryPanelBuilder {

void WireKeys() {
    UserInput::hooks.inventoryKey = [] {
        CM_InventoryController* panel = CM_InventoryController::instance.Get();
        CM_InventoryOpener* opener = panel ? panel->opener.Get() : nullptr;
        // Only where the panel can be seen: on the map, not over the newspaper or the
        // headquarters.
        if (opener && opener->gameObject().ActiveInHierarchy()) opener->Button_Shift();
    };
    if (!UserInput::hooks.closeHelp.target<InventoryBack>())
        UserInput::hooks.closeHelp = InventoryBack{UserInput::hooks.closeHelp};
}

Built Build(engine::GameObject& mapInterface, UI_CityMap* screens) {
    // A canvas of its own beside the glossary's, so the fold-out manager can lay either on top.
    engine::RectTransform* canvas =
        MenuWidgets::Canvas(std::string(kCanvasName), kCanvasOrder, mapInterface.scene());
    mapInterface.AddComponent<ShownWithMap>()->shown = &canvas->gameObject();
    Built built;
    built.panel = BuildPanel(canvas->gameObject(), built.bin);
    built.excess = BuildExcessWindow(canvas->gameObject());
    canvas->gameObject().SetActive(mapInterface.ActiveInHierarchy());
    // The map's interface is built hidden, so the panel would only wake as the map shows; the
    // keys need it from the start.
    CM_InventoryController::instance = engine::Ref<CM_InventoryController>(built.panel);
    if (screens) {
        screens->Inventory = engine::Ref<engine::Behaviour>(built.panel);
        screens->Inventory_Excess = engine::Ref<engine::Behaviour>(built.excess);
    }
    if (!ItemUseManager::instance) mapInterface.AddComponent<ItemUseManager>();
    ItemUseManager::Install();
    MissionFoldOutManager* foldOuts = MissionFoldOutManager::Instance();
    if (!foldOuts)
        foldOuts = engine::GameObject::Create("MissionFoldOuts", &mapInterface)
                       ->AddComponent<MissionFoldOutManager>();
    foldOuts->inventory = engine::Ref<engine::Behaviour>(built.panel->opener.Get());
    foldOuts->inventoryCanvas =
        engine::Ref<engine::Canvas>(canvas->gameObject().GetComponent<engine::Canvas>());
    foldOuts->inventoryIsOnTop = true;
    WireKeys();
    return built;
}

}  // namespace InventoryPanelBuilder
