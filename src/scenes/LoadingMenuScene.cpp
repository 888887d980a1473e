#include "scenes/LoadingMenuScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "scenes/MenuShellExtras.h"
#include "ui/LoadMenuController.h"
#include "ui/MenuWidgets.h"
#include "ui/SavegameSlot.h"
#include "ui/ShellLook.h"

namespace {

constexpr float kSlotWidth = 1300;
constexpr float kRowStep = 185;

engine::Text* SlotText(engine::GameObject& slot, const std::string& name, engine::Vector2 anchor, engine::Vector2 offset,
                       engine::Vector2 size, float fontSize, engine::TextAnchor alignment) {
    engine::RectTransform* box = MenuWidgets::Box(name, slot, anchor, offset, size);
    engine::Text* text = MenuWidgets::Label(box->gameObject(), "Text", fontSize, ShellLook::kInk);
    text->SetAlignment(alignment);
    return text;
}

SavegameSlot* BuildSlot(engine::GameObject& parent, const std::string& name, float y, bool child) {
    engine::RectTransform* rect = MenuWidgets::Box(name, parent, {0.5f, 1}, {0, y}, {child ? kSlotWidth - 80 : kSlotWidth, 165});
    rect->SetPivot({0.5f, 1});
    MenuWidgets::Fill(rect, child ? engine::Color{0.86f, 0.83f, 0.76f, 1} : ShellLook::kPaper);
    engine::GameObject& object = rect->gameObject();
    auto* slot = object.AddComponent<SavegameSlot>();
    slot->isChild = child;
    slot->layoutElement = engine::Ref<engine::LayoutElement>(object.AddComponent<engine::LayoutElement>());
    const auto left = engine::TextAnchor::MiddleLeft;
    slot->groupName = engine::Ref<engine::Text>(SlotText(object, "GroupName", {0, 0.5f}, {300, 35}, {520, 60}, 34, left));
    slot->gameMode = engine::Ref<engine::Text>(SlotText(object, "GameMode", {0, 0.5f}, {300, -35}, {520, 50}, 26, left));
    slot->ingameDate = engine::Ref<engine::Text>(SlotText(object, "IngameDate", {0.5f, 0.5f}, {60, 35}, {360, 50}, 26, left));
    slot->fileCreationDate =
        engine::Ref<engine::Text>(SlotText(object, "FileCreationDate", {0.5f, 0.5f}, {90, -38}, {440, 70}, 20, left));
    if (!child) {
        slot->empty = engine::Ref<engine::Text>(
            SlotText(object, "Empty", {0.5f, 0.5f}, {0, 0}, {600, 70}, 34, engine::TextAnchor::MiddleCenter));
        slot->empty->SetText(Localisation::ui().StartText(LocalisationUI::Start::NewGame));
    }
    engine::Ref<SavegameSlot> self(slot);
    engine::Button* load = MenuWidgets::TextButton(object, "LoadButton", {1, 0.5f}, {-330, 0}, {200, 70}, ShellLook::kAccent);
    MenuWidgets::FirstText(&load->gameObject())->SetText(Localisation::ui().StartText(LocalisationUI::Start::LoadGame));
    load->onClick.AddListener([self] {
        if (self) self->Button_LoadSaveGame();
    });
    engine::Button* remove =
        MenuWidgets::TextButton(object, "DeleteButton", {1, 0.5f}, {-115, 0}, {190, 70}, ShellLook::kMuted);
    MenuWidgets::FirstText(&remove->gameObject())->SetText(Localisation::ui().BaseText(LocalisationUI::Base::Delete));
    remove->onClick.AddListener([self] {
        if (self) self->Button_DeleteSaveGame();
    });
    if (child) return slot;

    engine::RectTransform* background = MenuWidgets::Box("ExpandBackground", object, {0, 0.5f}, {60, 0}, {80, 80});
    MenuWidgets::Fill(background, ShellLook::kMuted)->SetRaycastTarget(false);
    slot->expandButtonBackground = engine::Ref<engine::GameObject>(&background->gameObject());
    engine::Button* expand = MenuWidgets::TextButton(object, "ExpandButton", {0, 0.5f}, {60, 0}, {64, 64}, ShellLook::kInk);
    MenuWidgets::FirstText(&expand->gameObject())->SetText("v");
    expand->onClick.AddListener([self] {
        if (self) self->ExpandSaveGames(true);
    });
    slot->expandButton = engine::Ref<engine::Button>(expand);

    engine::RectTransform* children = MenuWidgets::Box("Children", object, {0.5f, 0}, {0, 0}, {kSlotWidth, 0});
    children->SetPivot({0.5f, 1});
    slot->childParent = engine::Ref<engine::GameObject>(&children->gameObject());
    slot->childTemplate = [](engine::GameObject& parent) {
        const int index = static_cast<int>(parent.transform().ChildCount());
        return BuildSlot(parent, "ChildSlot" + std::to_string(index), -10 - static_cast<float>(index) * kRowStep, true);
    };
    return slot;
}

}  // namespace

void LoadingMenuScene::Build(engine::Scene scene) {
    MenuShellExtras::EnsureInputAndPauseMenu(scene);
    engine::RectTransform* canvas = MenuWidgets::Canvas("LoadingMenuCanvas", 50, scene);
    engine::GameObject* holder = &MenuWidgets::Stretched("LoadingMenu", canvas->gameObject())->gameObject();
    holder->SetActive(false);
    MenuWidgets::Fill(MenuWidgets::Stretched("Darkening", *holder), ShellLook::kDarkening);
    engine::RectTransform* card = MenuWidgets::Box("Card", *holder, {0.5f, 0.5f}, {0, 0}, {kSlotWidth + 100, 940});
    MenuWidgets::Fill(card, {0.80f, 0.77f, 0.70f, 1});
    engine::RectTransform* titleBox = MenuWidgets::Box("Title", card->gameObject(), {0.5f, 1}, {0, -50}, {900, 70});
    MenuWidgets::Label(titleBox->gameObject(), "Text", 40, ShellLook::kInk)
        ->SetText(Localisation::ui().StartText(LocalisationUI::Start::LoadSaveGame));

    engine::RectTransform* list = MenuWidgets::Box("Slots", card->gameObject(), {0.5f, 1}, {0, -470}, {kSlotWidth, 760});
    for (int i = 0; i < 4; ++i)
        BuildSlot(list->gameObject(), "Slot" + std::to_string(i), -static_cast<float>(i) * kRowStep, false);

    auto* menu = holder->AddComponent<LoadMenuController>();
    menu->priorityGroup = 30;
    menu->topSlotTemplate = [](engine::GameObject& parent) {
        const int index = static_cast<int>(parent.transform().ChildCount());
        return BuildSlot(parent, "Slot" + std::to_string(index), -static_cast<float>(index) * kRowStep, false);
    };
    engine::Button* close =
        MenuWidgets::TextButton(card->gameObject(), "CloseButton", {0.5f, 0}, {0, 60}, {360, 80}, ShellLook::kAccent);
    MenuWidgets::FirstText(&close->gameObject())->SetText(Localisation::ui().BaseText(LocalisationUI::Base::Close));
    engine::Ref<LoadMenuController> self(menu);
    close->onClick.AddListener([self] {
        if (self) self->Button_CloseMenu();
    });
    holder->SetActive(true);
}
