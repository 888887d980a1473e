#include "planning/ActionScreenBuilder.h"

#include <algorithm>
#include <string>

#include "base/GlobalEvent.h"
#include "base/actions/ActionObject.h"
#include "citymap/DragAndDropCell.h"
#include "citymap/DragAndDropItem.h"
#include "citymap/MarkerServices.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"
#include "memberpanel/CM_MemberButtonData.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "memberpanel/DisplayMissionStats.h"
#include "memberpanel/MissionStatsPanel.h"
#include "members/PortraitContainer.h"
#include "planning/CM_ActionScreen.h"
#include "planning/CM_ActionScreenMissingCard.h"
#include "planning/CM_MissionInventoryController.h"
#include "planning/CM_UnlockActionScreen.h"
#include "planning/DragAndDropControllerUnit.h"
#include "planning/ItemSlotBuilder.h"
#include "planning/MissionFoldOutManager.h"
#include "planning/UnlockCardBuilder.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"
#include "ui/UserInput.h"

namespace {

constexpr int kRecreationalPortraits = 8;
constexpr int kMissionSlots = 4;
constexpr int kMissingIcons = 4;
constexpr float kImpossibleVeil = 0.55f;
constexpr float kMissingIconSize = 64;
constexpr float kTitleSize = 40;
constexpr engine::Color kSlotGround{0.84f, 0.80f, 0.72f, 1};
// A member slot's lower part holds its label or the member's name; the face or the copy of the
// bar's button sits above.
constexpr float kSlotTextShare = 0.42f;
constexpr float kSlotFontSize = 18;

// The screens are laid out for the way the screen stands when the chapter scene is built, as
// the member bar is.
bool Upright() { return engine::Screen::Height() > engine::Screen::Width(); }

// Upright, the card stacks its parts: the text with the people it concerns, the mission stats
// across the whole width in the location picture's place, then the slots and the items.
void UprightLayout(engine::GameObject& card) {
    const struct {
        const char* name;
        engine::Vector2 min, max;
    } places[] = {
        {"Title", {0.12f, 0.93f}, {0.97f, 0.99f}},
        {"TypeIcon", {0.03f, 0.935f}, {0.1f, 0.985f}},
        {"Additionals", {0.03f, 0.80f}, {0.32f, 0.92f}},
        {"Description", {0.35f, 0.80f}, {0.97f, 0.92f}},
        {"MissionStatsPlace", {0.03f, 0.43f}, {0.97f, 0.79f}},
        {"MemberSlots", {0.03f, 0.23f}, {0.97f, 0.42f}},
        {"MissionInventoryCaption", {0.03f, 0.185f}, {0.97f, 0.225f}},
        {"MissionInventory", {0.03f, 0.11f}, {0.97f, 0.185f}},
        {"MissionImpossible", {0.03f, 0.11f}, {0.97f, 0.79f}},
    };
    for (const auto& place : places)
        if (engine::Transform* part = card.transform().Find(place.name))
            if (auto* rect = part->gameObject().GetComponent<engine::RectTransform>())
                rect->SetAnchors(place.min, place.max);
    if (engine::Transform* picture = card.transform().Find("Location"))
        picture->gameObject().SetActive(false);
}

// The share of the screen's height, from its foot, that the shown member bar takes; 0 when no
// bar is shown.
float BarShare(const engine::RectTransform& screenRect) {
    CM_MemberDisplayController* bar = CM_MemberDisplayController::instance.Get();
    engine::GameObject* shown = bar ? bar->deactivatedToHideAndShow.Get() : nullptr;
    CM_MemberButtonData* first = bar ? bar->ButtonData(0) : nullptr;
    engine::GameObject* slot = first ? first->gameObject().Parent() : nullptr;
    auto* slotRect = slot ? slot->GetComponent<engine::RectTransform>() : nullptr;
    if (!shown || !shown->ActiveInHierarchy() || !slotRect) return 0;
    engine::Vector3 bar4[4], screen4[4];
    slotRect->GetWorldCorners(bar4);
    screenRect.GetWorldCorners(screen4);
    const float height = screen4[1].y - screen4[0].y;
    if (height <= 0) return 0;
    return std::clamp((bar4[1].y - screen4[0].y) / height, 0.0f, 0.6f);
}

// On a screen taller than wide the card takes the whole width; on a wide one it leaves the map
// showing at the sides. Either way its foot stays above the member bar, which draws over it.
// It fits as it is shown, not only from its first frame, or a press in that frame would land
// on the parts where they stood when the card was built.
class CardFit : public engine::Behaviour {
protected:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit() {
        auto* rect = GetComponent<engine::RectTransform>();
        engine::GameObject* parent = rect ? gameObject().Parent() : nullptr;
        auto* screen = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
        if (!screen) return;
        const bool portrait = Upright();
        const float clear = BarShare(*screen);
        const float bottom = clear > 0 ? clear + 0.01f : (portrait ? 0.0f : 0.06f);
        const float top = portrait ? 1.0f : (clear > 0 ? 0.98f : 0.94f);
        float left = portrait ? 0.0f : 0.1f;
        float right = portrait ? 1.0f : 0.9f;
        // Upright, a card beside the fold-outs would be too narrow to read; they lie over it
        // until their tabs slide them shut.
        const MissionFoldOutManager* foldOuts = MissionFoldOutManager::Instance();
        const float covered = foldOuts && !portrait ? foldOuts->OpenedShareOfWidth() : 0;
        if (covered > 0) {
            left = 0.02f;
            right = std::max(left + 0.3f, std::min(right, 1 - covered - 0.01f));
        }
        rect->SetAnchors({left, bottom}, {right, top});
    }
};

// Keeps its own proportions and is scaled to the place its parent leaves it, whichever way the
// screen is turned: the stats card in its place, and the copy of a bar button in a member slot,
// pinned to the slot's top over the share the slot's text leaves, wherever a drop put it.
class FitInParent : public engine::Behaviour {
public:
    engine::Vector2 natural{1, 1};
    bool pinToTop = false;
    float heightShare = 1;

protected:
    void Update() override {
        auto* rect = GetComponent<engine::RectTransform>();
        if (!rect || natural.x <= 0 || natural.y <= 0) return;
        if (pinToTop) {
            rect->SetAnchors({0.5f, 1}, {0.5f, 1});
            rect->SetPivot({0.5f, 1});
            rect->SetAnchoredPosition({0, 0});
        }
        const engine::Rect place = rect->ParentRect();
        const float scale =
            std::min(place.width / natural.x, place.height * heightShare / natural.y);
        if (scale > 0) rect->SetLocalScale({scale, scale, 1});
    }
};

engine::RectTransform* Area(engine::GameObject& parent, const std::string& name,
                            engine::Vector2 min, engine::Vector2 max) {
    engine::RectTransform* rect = engine::RectTransform::CreateObject(name, &parent);
    rect->SetAnchors(min, max);
    rect->SetSizeDelta({0, 0});
    return rect;
}

engine::Text* TextIn(engine::GameObject& parent, const std::string& name, engine::Vector2 min,
                     engine::Vector2 max, float size, engine::TextAnchor alignment) {
    auto* text = Area(parent, name, min, max)->gameObject().AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor(ShellLook::kInk);
    text->SetAlignment(alignment);
    text->SetWrapping(true);
    text->SetRaycastTarget(false);
    return text;
}

engine::Button* ButtonIn(engine::GameObject& parent, const std::string& name, engine::Vector2 min,
                         engine::Vector2 max, engine::Color fill) {
    engine::RectTransform* rect = Area(parent, name, min, max);
    auto* button = rect->gameObject().AddComponent<engine::Button>();
    button->SetTargetGraphic(MenuWidgets::Fill(rect, fill));
    MenuWidgets::Label(rect->gameObject(), "Label", ShellLook::kLineFontSize, ShellLook::kPaper);
    return button;
}

template <class Screen>
void Bind(engine::Button* button, Screen* screen, void (CM_RecreationalScreen::*op)()) {
    engine::Ref<CM_RecreationalScreen> self(screen);
    button->onClick.AddListener([self, op] {
        if (CM_RecreationalScreen* s = self.Get()) (s->*op)();
    });
}

// The parts both cards share: darkened map, card, title with type icon, location picture,
// description and the three buttons. Returns the card.
engine::GameObject& Card(engine::RectTransform& canvas, CM_RecreationalScreen& screen,
                         const std::string& name) {
    engine::RectTransform* root = MenuWidgets::Stretched(name, canvas.gameObject());
    engine::GameObject* holder =
        &MenuWidgets::Stretched("Holder", root->gameObject())->gameObject();
    MenuWidgets::Fill(MenuWidgets::Stretched("Darkening", *holder), ShellLook::kDarkening);
    engine::GameObject& card = Area(*holder, "Card", {0.1f, 0.06f}, {0.9f, 0.94f})->gameObject();
    MenuWidgets::Fill(card.GetComponent<engine::RectTransform>(), ShellLook::kPaper);
    card.AddComponent<CardFit>();
    screen.holder = engine::Ref<engine::GameObject>(holder);

    engine::Text* title = TextIn(card, "Title", {0.1f, 0.88f}, {0.97f, 0.98f}, kTitleSize,
                                 engine::TextAnchor::MiddleLeft);
    auto* icon = Area(card, "TypeIcon", {0.03f, 0.89f}, {0.08f, 0.97f})
                     ->gameObject()
                     .AddComponent<engine::Image>();
    icon->SetColor(ShellLook::kInk);
    icon->SetPreserveAspect(true);
    screen.m_ActionTitle = engine::Ref<engine::Text>(title);
    screen.m_typeIcon = engine::Ref<engine::Image>(icon);
    // The place is drawn at its own shape, however the card's width falls on the screen.
    auto* location = Area(card, "Location", {0.03f, 0.56f}, {0.42f, 0.87f})
                         ->gameObject()
                         .AddComponent<engine::Image>();
    location->SetPreserveAspect(true);
    screen.m_background = engine::Ref<engine::Image>(location);
    screen.m_ActionDescription =
        engine::Ref<engine::Text>(TextIn(card, "Description", {0.45f, 0.68f}, {0.97f, 0.87f},
                                         ShellLook::kLineFontSize, engine::TextAnchor::UpperLeft));

    engine::Button* close =
        ButtonIn(card, "NeutralClose", {0.03f, 0.02f}, {0.25f, 0.1f}, ShellLook::kMuted);
    engine::Button* cancel =
        ButtonIn(card, "Cancel", {0.52f, 0.02f}, {0.73f, 0.1f}, ShellLook::kMuted);
    engine::Button* start =
        ButtonIn(card, "Assign", {0.76f, 0.02f}, {0.97f, 0.1f}, ShellLook::kInk);
    Bind(close, &screen, &CM_RecreationalScreen::ClickNeutralCloseButton);
    Bind(cancel, &screen, &CM_RecreationalScreen::ClickCancelButton);
    Bind(start, &screen, &CM_RecreationalScreen::ClickConfirmButton);
    screen.startButton = engine::Ref<engine::Button>(start);
    screen.startButtonText =
        engine::Ref<engine::Text>(MenuWidgets::FirstText(&start->gameObject()));
    screen.cancelButtonText =
        engine::Ref<engine::Text>(MenuWidgets::FirstText(&cancel->gameObject()));
    engine::Ref<engine::Text> closeText(MenuWidgets::FirstText(&close->gameObject()));
    auto closeLabel = [closeText] {
        if (engine::Text* t = closeText.Get())
            t->SetText(Localisation::ui().BaseText(LocalisationUI::Base::Close));
    };
    closeLabel();
    GlobalEvent::Change_UpdateLanguage.Subscribe(&screen, closeLabel);
    holder->SetActive(false);
    return card;
}

void BuildMemberSlots(engine::GameObject& card, CM_ActionScreen& screen) {
    engine::GameObject& row =
        Area(card, "MemberSlots", {0.03f, 0.31f}, {0.55f, 0.53f})->gameObject();
    row.AddComponent<DragAndDropControllerUnit>();
    for (int i = 0; i < CM_ActionScreen::kSlotCount; ++i) {
        const float left = static_cast<float>(i) / CM_ActionScreen::kSlotCount;
        engine::RectTransform* slot =
            Area(row, "Slot" + std::to_string(i + 1), {left + 0.01f, 0}, {left + 0.24f, 1});
        auto* cell = slot->gameObject().AddComponent<DragAndDropCell>();
        cell->cellType = DragAndDropCell::CellType::ActionMemberSlot;
        // Reached by Tab like every control; Return on a filled slot takes its member off.
        auto* button = slot->gameObject().AddComponent<engine::Button>();
        button->SetTargetGraphic(MenuWidgets::Fill(slot, kSlotGround));
        engine::Ref<CM_ActionScreen> self(&screen);
        button->onClick.AddListener([self, i] {
            if (CM_ActionScreen* s = self.Get()) s->TakeFromSlot(i);
        });
        TextIn(slot->gameObject(), "Label", {0, 0}, {1, kSlotTextShare}, kSlotFontSize,
               engine::TextAnchor::MiddleCenter);
        Area(slot->gameObject(), "Placeholder", {0.3f, kSlotTextShare + 0.05f}, {0.7f, 0.95f})
            ->gameObject()
            .AddComponent<engine::Image>()
            ->SetColor(ShellLook::kMuted);
        TextIn(slot->gameObject(), "Member", {0, 0}, {1, kSlotTextShare}, kSlotFontSize,
               engine::TextAnchor::MiddleCenter);
        PortraitContainer::Create(
            Area(slot->gameObject(), "Face", {0.2f, 0.32f}, {0.8f, 0.98f})->gameObject(),
            "Portrait");
        screen.memberSlots.emplace_back(&slot->gameObject());
    }
}

void BuildAdditionals(engine::GameObject& card, CM_ActionScreen& screen) {
    engine::GameObject& box =
        Area(card, "Additionals", {0.45f, 0.56f}, {0.97f, 0.67f})->gameObject();
    for (int i = 0; i < ActionObject::MAX_additionalChars; ++i) {
        const float left = 0.5f * static_cast<float>(i);
        engine::GameObject& holder =
            Area(box, "Person" + std::to_string(i + 1), {left, 0}, {left + 0.48f, 1})->gameObject();
        PortraitContainer* portrait = PortraitContainer::Create(
            Area(holder, "Face", {0.2f, 0.3f}, {0.8f, 1})->gameObject(), "Portrait");
        (void)portrait;
        TextIn(holder, "Name", {0, 0}, {1, 0.3f}, 24, engine::TextAnchor::MiddleCenter);
    }
    screen.involvedNonMemberContainer = engine::Ref<engine::GameObject>(&box);
}

// The four slots of the mission inventory: drop cells of the action's packed items, which the
// mission inventory's controller fills and takes items into from the group's panel.
void BuildMissionSlots(engine::GameObject& card, CM_ActionScreen& screen) {
    screen.missionInventoryText =
        engine::Ref<engine::Text>(TextIn(card, "MissionInventoryCaption", {0.03f, 0.25f},
                                         {0.55f, 0.3f}, 24, engine::TextAnchor::MiddleLeft));
    engine::GameObject& row =
        Area(card, "MissionInventory", {0.03f, 0.12f}, {0.55f, 0.25f})->gameObject();
    row.AddComponent<DragAndDropControllerUnit>();
    auto* packed = row.AddComponent<CM_MissionInventoryController>();
    for (int i = 0; i < kMissionSlots; ++i) {
        const float left = static_cast<float>(i) / kMissionSlots;
        engine::RectTransform* slot =
            Area(row, "MissionSlot" + std::to_string(i + 1), {left + 0.01f, 0}, {left + 0.24f, 1});
        ItemSlotBuilder::Build(*slot, nullptr, true);
    }
    engine::Ref<CM_MissionInventoryController> packedRef(packed);
    engine::Ref<CM_ActionScreen> self(&screen);
    auto redraw = [self, packedRef] {
        CM_ActionScreen* s = self.Get();
        if (!s) return;
        if (CM_MissionInventoryController* mission = packedRef.Get()) {
            if (ActionObject* action = s->currentActionObject.Get();
                action && mission->GetActionObject() != action)
                mission->SetActionObject(action);
            mission->UpdateInventory();
        }
        for (size_t i = 0; i < s->memberSlots.size(); ++i) {
            engine::GameObject* slot = s->memberSlots[i].Get();
            engine::Transform* member = slot ? slot->transform().GetChild(2) : nullptr;
            engine::Text* name =
                member ? member->gameObject().GetComponent<engine::Text>() : nullptr;
            const auto& placed = i < s->slotMembers.size() ? s->slotMembers[i] : nullptr;
            if (name) name->SetText(placed ? placed->fullName() : std::string());
            DragAndDropCell* cell = s->SlotCell(static_cast<int>(i));
            DragAndDropItem* copy = cell ? (cell->UpdateMyItem(), cell->GetItem()) : nullptr;
            if (copy && !copy->GetComponent<FitInParent>()) {
                // The copy covers its slot, so its own press (Return, or a click without a
                // drag) does what the slot's would: the member leaves the slot.
                if (auto* press = copy->GetComponent<engine::Button>()) {
                    engine::Ref<DragAndDropItem> placed(copy);
                    press->onClick.AddListener([self, placed] {
                        CM_ActionScreen* screen = self.Get();
                        DragAndDropItem* item = placed.Get();
                        if (screen && item) screen->TakeFromSlot(screen->SlotOf(item->GetCell()));
                    });
                }
                // Shrunk into the slot the copy's skills would be too small to read; the same
                // member's card in the bar beside shows them at their size.
                for (const char* skill :
                     {"conspiracy", "empathy", "propaganda", "strength", "literacy"})
                    if (engine::Transform* row = copy->transform().Find(skill))
                        row->gameObject().SetActive(false);
                auto* fit = copy->gameObject().AddComponent<FitInParent>();
                fit->pinToTop = true;
                fit->heightShare = 1 - kSlotTextShare;
                if (auto* rect = copy->GetComponent<engine::RectTransform>())
                    fit->natural = {rect->GetRect().width, rect->GetRect().height};
            }
            if (engine::Transform* face = slot ? slot->transform().GetChild(3) : nullptr) {
                face->gameObject().SetActive(placed != nullptr && !copy);
                auto* portrait = face->gameObject().GetComponentInChildren<PortraitContainer>(true);
                if (placed && portrait)
                    portrait->Fill(placed->portraitDataSVG, placed->IsMemberInjured());
            }
            if (engine::Transform* placeholder = slot ? slot->transform().GetChild(1) : nullptr)
                placeholder->gameObject().SetActive(!placed);
        }
    };
    screen.SlotsChanged.Subscribe(&screen, redraw);
}

// Told again after every change of the members or the items, so its numbers follow the plan.
void BuildMissionStats(engine::GameObject& card, CM_ActionScreen& screen) {
    engine::GameObject& place =
        Area(card, "MissionStatsPlace", {0.58f, 0.12f}, {0.97f, 0.53f})->gameObject();
    // Beside the slots of a wide card the panel is laid out for its place, so it is drawn at
    // about its own size instead of being shrunk to half of it.
    const MissionStatsPanel::Shape shape =
        Upright() ? MissionStatsPanel::Shape::Upright : MissionStatsPanel::Shape::InCard;
    DisplayMissionStats* panel = MissionStatsPanel::Build(place, shape);
    panel->gameObject().AddComponent<FitInParent>()->natural = {MissionStatsPanel::Width(shape),
                                                                MissionStatsPanel::Height(shape)};
    engine::Ref<CM_ActionScreen> self(&screen);
    engine::Ref<DisplayMissionStats> stats(panel);
    auto refresh = [self, stats] {
        CM_ActionScreen* s = self.Get();
        DisplayMissionStats* p = stats.Get();
        if (!s || !p) return;
        if (ActionObject* action = s->currentActionObject.Get()) p->UpdateMissionStats(*action);
    };
    screen.SlotsChanged.Subscribe(&screen, refresh);
    screen.FullfillableTested.Subscribe(&screen, refresh);
}

void BuildImpossible(engine::GameObject& card, CM_RecreationalScreen& screen) {
    engine::RectTransform* overlay =
        Area(card, "MissionImpossible", {0.03f, 0.12f}, {0.97f, 0.53f});
    // The slots and stats stay readable under a light veil, so the player sees what the action
    // would take; what is missing stands on a card of its own in front of them.
    MenuWidgets::Fill(
        overlay, {ShellLook::kPaper.r, ShellLook::kPaper.g, ShellLook::kPaper.b, kImpossibleVeil});
    auto* missing = overlay->gameObject().AddComponent<CM_ActionScreenMissingCard>();
    const engine::Vector2 needsMin =
        Upright() ? engine::Vector2{0.15f, 0.3f} : engine::Vector2{0.3f, 0.12f};
    const engine::Vector2 needsMax =
        Upright() ? engine::Vector2{0.85f, 0.7f} : engine::Vector2{0.7f, 0.88f};
    engine::RectTransform* shadow = Area(overlay->gameObject(), "Shadow", needsMin, needsMax);
    shadow->SetAnchoredPosition({6, -6});
    MenuWidgets::Fill(shadow, {ShellLook::kInk.r, ShellLook::kInk.g, ShellLook::kInk.b, 0.3f})
        ->SetRaycastTarget(false);
    engine::RectTransform* needs = Area(overlay->gameObject(), "Needs", needsMin, needsMax);
    MenuWidgets::Fill(needs, ShellLook::kPaper);
    MenuWidgets::Fill(Area(needs->gameObject(), "Edge", {0, 0.96f}, {1, 1}), ShellLook::kAccent)
        ->SetRaycastTarget(false);
    engine::GameObject& face = needs->gameObject();
    engine::Text* title = TextIn(face, "Title", {0.05f, 0.7f}, {0.95f, 0.94f},
                                 ShellLook::kLineFontSize, engine::TextAnchor::MiddleCenter);
    title->SetColor(ShellLook::kAccent);
    missing->missingTitle = engine::Ref<engine::Text>(title);
    engine::GameObject& icons = Area(face, "Icons", {0.1f, 0.4f}, {0.9f, 0.68f})->gameObject();
    // However many are missing, their icons stand together in the middle of the card.
    auto* row = icons.AddComponent<engine::HorizontalLayoutGroup>();
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetSpacing(kMissingIconSize / 4);
    for (int i = 0; i < kMissingIcons; ++i) {
        engine::GameObject& place =
            Area(icons, "Icon" + std::to_string(i + 1), {0, 0}, {1, 1})->gameObject();
        auto* size = place.AddComponent<engine::LayoutElement>();
        size->SetPreferredWidth(kMissingIconSize);
        size->SetPreferredHeight(kMissingIconSize);
        auto* icon = place.AddComponent<engine::Image>();
        icon->SetColor(ShellLook::kInk);
        icon->SetPreserveAspect(true);
        missing->missingIcons.emplace_back(icon);
    }
    missing->missingElement = engine::Ref<engine::Text>(
        TextIn(face, "Missing", {0.05f, 0.05f}, {0.95f, 0.38f}, ShellLook::kLineFontSize,
               engine::TextAnchor::MiddleCenter));
    engine::Ref<CM_RecreationalScreen> self(&screen);
    engine::Ref<CM_ActionScreenMissingCard> shown(missing);
    auto redraw = [self, shown] {
        CM_RecreationalScreen* s = self.Get();
        CM_ActionScreenMissingCard* c = shown.Get();
        if (!s || !c || !s->currentActionData) return;
        c->UpdateMissing(s->missingItems, s->currentActionData, s->currentActionObject.Get());
    };
    screen.FullfillableTested.Subscribe(&screen, redraw);
    GlobalEvent::Change_UpdateLanguage.Subscribe(&screen, redraw);
    screen.missionImpossible = engine::Ref<engine::GameObject>(&overlay->gameObject());
    overlay->gameObject().SetActive(false);
}

CM_ActionScreen* BuildActionScreen(engine::RectTransform& canvas) {
    engine::GameObject* object =
        engine::GameObject::Create("ActionScreenObject", &canvas.gameObject());
    object->AddComponent<engine::RectTransform>();
    auto* screen = object->AddComponent<CM_ActionScreen>();
    engine::GameObject& card = Card(canvas, *screen, "ActionScreen");
    BuildMemberSlots(card, *screen);
    BuildAdditionals(card, *screen);
    BuildMissionSlots(card, *screen);
    BuildMissionStats(card, *screen);
    BuildImpossible(card, *screen);
    if (Upright()) UprightLayout(card);
    return screen;
}

CM_RecreationalScreen* BuildRecreationalScreen(engine::RectTransform& canvas) {
    engine::GameObject* object =
        engine::GameObject::Create("RecreationalScreenObject", &canvas.gameObject());
    object->AddComponent<engine::RectTransform>();
    auto* screen = object->AddComponent<CM_RecreationalScreen>();
    engine::GameObject& card = Card(canvas, *screen, "RecreationalScreen");
    screen->extraInfoText =
        engine::Ref<engine::Text>(TextIn(card, "AllJoin", {0.03f, 0.47f}, {0.97f, 0.54f},
                                         ShellLook::kLineFontSize, engine::TextAnchor::MiddleLeft));
    engine::GameObject& row = Area(card, "Members", {0.03f, 0.13f}, {0.97f, 0.45f})->gameObject();
    for (int i = 0; i < kRecreationalPortraits; ++i) {
        const float left = static_cast<float>(i % 4) / 4;
        const float bottom = i < 4 ? 0.5f : 0;
        engine::GameObject& holder = Area(row, "Member" + std::to_string(i + 1),
                                          {left + 0.01f, bottom}, {left + 0.24f, bottom + 0.5f})
                                         ->gameObject();
        screen->memberPortraits.emplace_back(PortraitContainer::Create(holder, "Portrait"));
    }
    BuildImpossible(card, *screen);
    return screen;
}

}  // namespace

namespace ActionScreenBuilder {

Screens Build(engine::RectTransform& canvas, UI_CityMap& registry) {
    Screens screens;
    screens.recreational = BuildRecreationalScreen(canvas);
    screens.action = BuildActionScreen(canvas);
    registry.Recreational = engine::Ref<engine::Behaviour>(screens.recreational);
    registry.ActionScreen = engine::Ref<engine::Behaviour>(screens.action);
    // After the action screens, so the card announcing an action draws over its screen.
    UnlockCardBuilder::Register(canvas, registry);
    Connect();
    return screens;
}

void Connect() {
    CM_RecreationalScreen::ResetVisibleCounter();
    MarkerServices::MissionScreenIsVisible = [] {
        return CM_RecreationalScreen::MissionScreenIsVisible();
    };
    UserInput::hooks.closeActionScreen = [] {
        return CM_UnlockActionScreen::CloseShown() ||
               CM_RecreationalScreen::NeutralCloseShownScreens();
    };
}

}  // namespace ActionScreenBuilder
