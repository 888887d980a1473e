/*
 * Builds the bar of member cards and the stats panel that goes with it, sized by one scale factor.
 * Build creates the stats panel first, registers the member button as a template that refers to
 * it, and then lets MemberCard fill one slot per index from that template. What a slot adds around
 * its button, such as the bubble and the name plate, is not part of the template. The panel stays
 * inactive until its lists of cards and pointers are filled. Click handlers keep checked
 * references, so they do nothing once their target is gone.
 */
#include "scenes/MemberBarBuilder.h"

#include <string>

#include "citymap/DragAndDropCell.h"
#include "citymap/DragAndDropItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/io/VectorImage.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "interface/TooltipKeepClear.h"
#include "interface/miniTooltip.h"
#include "memberpanel/CM_MemberButtonData.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "memberpanel/CharacterStatsDisplay.h"
#include "memberpanel/MemberPanelServices.h"
#include "members/PortraitContainer.h"
#include "planning/CM_ActionScreen.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"
#include "ui/TutorialManager.h"
#include "ui/UI_Management.h"

namespace {

using engine::Vector2;
using Ability = MemberData::Ability;

// Shared by the cards and the stats panel, which both create this many heat icons.
constexpr int kHeatIcons = 5;
// Sizes at scale 1. A slot is a card with its name plate below, 168 wide and 172 + 80 = 252 high,
// and slots repeat every 178.
constexpr float kCardWidth = 168;
constexpr float kCardHeight = 172;
constexpr float kNameHeight = 80;
constexpr float kGap = 10;
// Room kept free above the slots inside the strip. The strip masks its children, so a bubble
// reaching higher would be cut off.
constexpr float kBubbleHeight = 190;
// The order here is the order of the rows from top to bottom, on the cards and in the stats panel.
// Both switches over it treat literacy as the default, so a skill added here needs its own case in
// each or it replaces literacy's row.
constexpr Ability kSkills[] = {Ability::conspiracy, Ability::empathy, Ability::propaganda,
                               Ability::strength, Ability::literacy};

// Return on a member of the bar while an action screen is open puts the member in the screen's
// first free slot, by the same drop a drag ends with.
class SubmitToScreen : public engine::Behaviour, public engine::ISubmitHandler {
public:
    void OnSubmit() override {
        CM_ActionScreen* screen = CM_ActionScreen::Instance.Get();
        auto* item = GetComponent<DragAndDropItem>();
        // Nothing happens without a visible screen, or when the button has no drag item or a
        // disabled one, so Return can't place a member who could not be dragged.
        if (!screen || !screen->IsVisible() || !item || !item->Enabled()) return;
        screen->DropInFirstFreeSlot(*item);
    }
};

// The stats panel stands where an open action screen's card lies under the bar, so it steps
// aside while a screen is open; the bar's cards still show each member's skills.
class StatsAsideOfScreens : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panel;

protected:
    // Compared anew with each update, as no event tells of a screen opening or closing. The
    // component must sit outside the panel it switches, or it would go to sleep together with it
    // and never bring it back.
    void Update() override {
        engine::GameObject* shown = panel.Get();
        const bool wanted = !CM_RecreationalScreen::MissionScreenIsVisible();
        // ActiveSelf is the panel's own flag, so a hidden parent is not taken for a change, and
        // SetActive is called only when the state differs.
        if (shown && shown->ActiveSelf() != wanted) shown->SetActive(wanted);
    }
};

IconManager::SVG Named(std::string_view name) {
    return IconManager::UngroupedSVG(std::string(name));
}

// A tall screen gets larger cards that no longer fit across, so the bar scrolls sideways.
float Scale() { return engine::Screen::Height() > engine::Screen::Width() ? 2.2f : 1.0f; }

// Both anchors are the same point, which makes the size delta the real size and the position the
// distance from that point to the pivot. With anchor and pivot {0, 1}, a position of {6, -6} puts
// the upper left corner 6 to the right and 6 down.
engine::RectTransform* Rect(const std::string& name, engine::GameObject& parent, Vector2 anchor,
                            Vector2 pivot, Vector2 position, Vector2 size) {
    auto* rect = engine::RectTransform::CreateObject(name, &parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

engine::Text* TextIn(engine::RectTransform* rect, float size, engine::Color color,
                     engine::TextAnchor alignment) {
    auto* text = rect->gameObject().AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(alignment);
    text->SetWrapping(true);
    // Text lets the pointer through, so a click on a name or value reaches what lies behind it.
    text->SetRaycastTarget(false);
    return text;
}

// The help flag decides two things that belong together: a tooltip can only open if the pointer
// hits the image. Callers that need the hook fetch it afterwards, and those that want another tint
// than ink set it on the result. A null picture is accepted for icons whose picture is not known
// while building.
engine::Image* Icon(engine::RectTransform* rect, const IconManager::SVG& picture, bool help) {
    auto* image = rect->gameObject().AddComponent<engine::Image>();
    image->SetVectorImage(engine::Picture::Of(picture));
    image->SetPreserveAspect(true);
    image->SetColor(ShellLook::kInk);
    image->SetRaycastTarget(help);
    if (help) rect->gameObject().AddComponent<miniTooltip>();
    return image;
}

// A skill row: its icon and value side by side, switched as one through the icon's parent.
VOVER::Attribute SkillRow(engine::GameObject& parent, Ability skill, Vector2 position, float s,
                          float fontSize) {
    // The row is 64 by 28 before scaling, with the icon in the first 26 and the value from 30 on.
    // Font size is a separate argument because the stats panel scales its rows by 1.15 but sets
    // its own text size.
    engine::RectTransform* row = Rect(engine::Enum<Ability>::Name(skill), parent, {0, 1}, {0, 1},
                                      position, Vector2{64, 28} * s);
    engine::Image* icon =
        Icon(Rect("Icon", row->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0}, Vector2{26, 26} * s),
             IconManager::GetSVG(skill), true);
    miniTooltip* hook = icon->gameObject().GetComponent<miniTooltip>();
    // Type and key work as a pair: the key is the skill's number within the Ability type.
    hook->type = Tooltip::TooltipType::Ability;
    hook->matchingKeyID = static_cast<int>(skill);
    engine::Text* value = TextIn(Rect("Value", row->gameObject(), {0, 0.5f}, {0, 0.5f},
                                      Vector2{30, 0} * s, Vector2{34, 28} * s),
                                 fontSize, ShellLook::kInk, engine::TextAnchor::MiddleLeft);
    return {engine::Ref<engine::Text>(value), engine::Ref<engine::Image>(icon),
            engine::Ref<miniTooltip>(hook)};
}

// The band along a card's top edge while the stats panel shows its member.
engine::Image* Highlight(engine::GameObject& card, float s) {
    engine::RectTransform* band = MenuWidgets::Stretched("Highlight", card);
    // The stretched rectangle is narrowed to the top edge: its width still follows the card, while
    // its height is fixed at 6 before scaling.
    band->SetAnchors({0, 1}, {1, 1});
    band->SetPivot({0.5f, 1});
    band->SetSizeDelta({0, 6 * s});
    engine::Image* image = MenuWidgets::Fill(band, ShellLook::kInk);
    image->SetRaycastTarget(false);
    // Switched off through the image and not the object, since the card keeps a reference to the
    // image.
    image->SetEnabled(false);
    return image;
}

// The button itself, as the template builds it for the bar and for the copies a drag leaves
// in a member slot.
void BuildMemberButton(engine::GameObject& object, float s,
                       const engine::Ref<CharacterStatsDisplay>& stats) {
    auto* card = object.AddComponent<engine::RectTransform>();
    // The card hangs from the top centre of its slot, which leaves the lowest 80 units of the slot
    // to the name plate.
    card->SetAnchors({0.5f, 1}, {0.5f, 1});
    card->SetPivot({0.5f, 1});
    card->SetSizeDelta(Vector2{kCardWidth, kCardHeight} * s);
    engine::Image* paper = MenuWidgets::Fill(card, ShellLook::kPaper);
    auto* button = object.AddComponent<engine::Button>();
    button->SetTargetGraphic(paper);
    auto* drag = object.AddComponent<DragAndDropItem>();
    drag->type = DragAndDropItem::Type::Member;
    auto* data = object.AddComponent<CM_MemberButtonData>();
    data->panel = engine::Ref<engine::Image>(Highlight(object, s));
    // The same panel is given to each button made from the template, copies included.
    data->characterStatsDisplay = stats;
    data->memberBarNameTextColor = ShellLook::kInk;

    engine::RectTransform* frame = MenuWidgets::Stretched("PointedOut", object);
    const float edge = 5 * s;
    const struct {
        Vector2 min, max, size;
    } edges[] = {{{0, 1}, {1, 1}, {0, edge}},
                 {{0, 0}, {1, 0}, {0, edge}},
                 {{0, 0}, {0, 1}, {edge, 0}},
                 {{1, 0}, {1, 1}, {edge, 0}}};
    // Four strips form a frame. A zero in the size means the strip takes its full length from the
    // anchors, and the pivot at the anchors' lower end makes its thickness grow inwards: the right
    // strip has pivot x 1 and so extends to the left, inside the card.
    for (const auto& side : edges) {
        engine::RectTransform* strip =
            engine::RectTransform::CreateObject("Edge", &frame->gameObject());
        strip->SetAnchors(side.min, side.max);
        strip->SetPivot({side.min.x, side.min.y});
        strip->SetSizeDelta(side.size);
        MenuWidgets::Fill(strip, ShellLook::kAccent)->SetRaycastTarget(false);
    }
    // Hidden until the card is pointed out; the button data holds the reference for switching it.
    frame->gameObject().SetActive(false);
    data->pointedOut = engine::Ref<engine::GameObject>(&frame->gameObject());

    engine::RectTransform* face =
        Rect("Portrait", object, {0, 1}, {0, 1}, Vector2{6, -6} * s, Vector2{92, 120} * s);
    data->svgParent = engine::Ref<engine::GameObject>(&face->gameObject());
    data->portraitRenderSVG =
        engine::Ref<PortraitContainer>(PortraitContainer::Create(face->gameObject(), "Layers"));

    const float valueSize = 20 * s;
    // Rows start 8 below the top and step by 31, so the fifth starts at 8 + 4 * 31 = 132 and ends
    // at 160, inside the card's 172.
    float rowY = -8 * s;
    for (Ability skill : kSkills) {
        VOVER::Attribute row = SkillRow(object, skill, Vector2{102 * s, rowY}, s, valueSize);
        rowY -= 31 * s;
        switch (skill) {
            case Ability::conspiracy:
                data->conspiracy = row;
                break;
            case Ability::empathy:
                data->empathy = row;
                break;
            case Ability::propaganda:
                data->propaganda = row;
                break;
            case Ability::strength:
                data->strength = row;
                break;
            default:
                data->literacy = row;
                break;
        }
    }

    // The icons are made once and start hidden, listed from left to right. At scale 1 they stand
    // at x 8, 26, 44, 62 and 80, so the last ends at 93, before the skill column at 102.
    for (int i = 0; i < kHeatIcons; ++i) {
        engine::RectTransform* heat = Rect("Heat" + std::to_string(i), object, {0, 0}, {0, 0},
                                           Vector2{8 + i * 18.0f, 10} * s, Vector2{13, 13} * s);
        Icon(heat, Named(IconManager::kHeatIcon), false)->SetColor({1, 1, 1, 1});
        heat->gameObject().SetActive(false);
        data->heatIcons.emplace_back(&heat->gameObject());
    }

    // On the portrait's upper corner: in the card's lower corner it lay over the last skill.
    engine::RectTransform* action =
        Rect("ActionIcon", object, {0, 1}, {1, 1}, Vector2{98, -6} * s, Vector2{38, 38} * s);
    // Has no picture yet and starts hidden. Help is on because both the tooltip and the click need
    // the image to be hit.
    engine::Image* actionIcon = Icon(action, nullptr, true);
    actionIcon->SetColor({1, 1, 1, 1});
    auto* actionButton = action->gameObject().AddComponent<engine::Button>();
    // Captured by value in both icon handlers below, which look the card up again at each click.
    engine::Ref<CM_MemberButtonData> dataRef(data);
    actionButton->onClick.AddListener([dataRef] {
        if (CM_MemberButtonData* d = dataRef.Get()) d->ActionIconClicked();
    });
    action->gameObject().SetActive(false);
    data->actionArrestIcon = engine::Ref<engine::Image>(actionIcon);

    engine::RectTransform* wound =
        Rect("Wounded", object, {0, 0}, {0, 0}, Vector2{64, 26} * s, Vector2{32, 32} * s);
    Icon(wound, Named(IconManager::kInjuredIcon), true)->SetColor({1, 1, 1, 1});
    // The hook exists because Icon was called with help on; with it off this would dereference
    // null.
    wound->gameObject().GetComponent<miniTooltip>()->type = Tooltip::TooltipType::MemberStatus;
    wound->gameObject().GetComponent<miniTooltip>()->matchingKeyID =
        static_cast<int>(MemberData::Status::injured);
    wound->gameObject().SetActive(false);
    data->woundedIcon = engine::Ref<engine::GameObject>(&wound->gameObject());

    // Lies over the portrait's upper left corner and is therefore created after it, as later
    // siblings are drawn on top.
    engine::RectTransform* level =
        Rect("LevelUp", object, {0, 1}, {0, 1}, Vector2{4, -4} * s, Vector2{34, 34} * s);
    engine::Image* levelIcon = Icon(level, Named(IconManager::kLevelUpIcon), true);
    levelIcon->SetColor({1, 1, 1, 1});
    auto* levelButton = level->gameObject().AddComponent<engine::Button>();
    levelButton->SetTargetGraphic(levelIcon);
    levelButton->onClick.AddListener([dataRef] {
        if (CM_MemberButtonData* d = dataRef.Get()) d->LvlUpIconClicked();
    });
    level->gameObject().SetActive(false);
    data->lvlUpIcon = engine::Ref<engine::GameObject>(&level->gameObject());
}

// Bubble and name plate are children of the slot and siblings of the button, so a copy made from
// the template comes without them. The template must be registered before the first call, since
// the result of Instantiate is dereferenced unchecked.
CM_MemberButtonData* MemberCard(engine::GameObject& content, int index, int count, float s,
                                CM_MemberDisplayController& bar) {
    // At scale 1 the slot with index 2 starts at 2 * 178 = 356, and at 2.2 at 783.2.
    const float x = index * (kCardWidth + kGap) * s;
    engine::RectTransform* slot = Rect("Slot" + std::to_string(index), content, {0, 0}, {0, 0},
                                       {x, 0}, Vector2{kCardWidth, kCardHeight + kNameHeight} * s);
    // The bar hands out copies of its buttons: the button stays and the slot gets a copy.
    auto* cell = slot->gameObject().AddComponent<DragAndDropCell>();
    cell->cellType = DragAndDropCell::CellType::MemberBarSlot;
    cell->unlimitedSource = true;
    engine::GameObject& object =
        *engine::Instantiate(CM_MemberButtonData::kTemplateName, &slot->gameObject());
    object.SetName("Member" + std::to_string(index));
    auto* data = object.GetComponent<CM_MemberButtonData>();
    auto* button = object.GetComponent<engine::Button>();
    // Added here and not in the template, so it belongs to the bar's own buttons.
    object.AddComponent<SubmitToScreen>();

    // Bubbles of the right half open leftwards, so they stay inside the bar.
    const bool leftwards = index >= count / 2;
    // With 5 slots, 5 / 2 is 2: slots 0 and 1 open to the right, 2 to 4 to the left. Anchor and
    // pivot switch together, which keeps the bubble's edge flush with its slot. It starts 8 above
    // the slot and is 176 high, so it ends at 184 of the 190 reserved.
    engine::RectTransform* bubble =
        Rect("SpeechBubble", slot->gameObject(), {leftwards ? 1.0f : 0.0f, 1},
             {leftwards ? 1.0f : 0.0f, 0}, Vector2{0, 8} * s, Vector2{330, kBubbleHeight - 14} * s);
    MenuWidgets::Fill(bubble, ShellLook::kPaper)->SetRaycastTarget(false);
    engine::RectTransform* rule =
        MenuWidgets::Stretched("Rule", bubble->gameObject(), {0, 0}, {0, 0});
    rule->SetAnchors({0, 0}, {1, 0});
    rule->SetSizeDelta({0, 4 * s});
    MenuWidgets::Fill(rule, ShellLook::kInk)->SetRaycastTarget(false);
    engine::Text* speech =
        TextIn(MenuWidgets::Stretched("Text", bubble->gameObject(), Vector2{12, 10} * s,
                                      Vector2{-12, -10} * s),
               19 * s, ShellLook::kInk, engine::TextAnchor::MiddleLeft);
    // Starts hidden, while the references let the button data fill and show it.
    bubble->gameObject().SetActive(false);
    data->speechBubble = engine::Ref<engine::GameObject>(&bubble->gameObject());
    data->speechText = engine::Ref<engine::Text>(speech);

    // The plate is 74 high at the slot's foot, which leaves a gap of 6 below the card.
    engine::RectTransform* name =
        Rect("NamePanel" + std::to_string(index), slot->gameObject(), {0.5f, 0}, {0.5f, 0}, {0, 0},
             Vector2{kCardWidth, kNameHeight - 6} * s);
    MenuWidgets::Fill(name, ShellLook::kPaper)->SetRaycastTarget(false);
    engine::Text* nameText = TextIn(
        MenuWidgets::Stretched("Name", name->gameObject(), Vector2{6, 2} * s, Vector2{-6, -2} * s),
        16 * s, ShellLook::kInk, engine::TextAnchor::MiddleCenter);
    data->memberNameText = engine::Ref<engine::Text>(nameText);

    engine::Ref<CM_MemberDisplayController> barRef(&bar);
    engine::Button* buttonPtr = button;
    engine::Ref<engine::Button> buttonRef(buttonPtr);
    // The controller is told which button was clicked by the button itself, not by its index.
    button->onClick.AddListener([barRef, buttonRef] {
        if (CM_MemberDisplayController* b = barRef.Get()) b->OnMemberClick(buttonRef.Get());
    });
    // Both lists grow in the same step, so an index means the same slot in either.
    bar.allMemberButtons.emplace_back(button);
    bar.allMemberNamePanels.emplace_back(&name->gameObject());
    return data;
}

// Returns the panel inactive, and the caller has to switch it on. The vertical anchor is a
// fraction of the parent's height and bottom the distance from there up to the panel's lower edge.
CharacterStatsDisplay* StatsPanel(engine::GameObject& parent, float s, float anchorY,
                                  float bottom) {
    engine::RectTransform* card = Rect("StatsPanel", parent, {1, anchorY}, {1, 0},
                                       Vector2{-110 * s, bottom}, Vector2{420, 360} * s);
    engine::GameObject& object = card->gameObject();
    // Must precede AddComponent, so the display does not wake before its references and the list
    // of members are in place.
    object.SetActive(false);
    auto* stats = object.AddComponent<CharacterStatsDisplay>();
    engine::Image* paper = MenuWidgets::Fill(card, ShellLook::kPaper);
    paper->SetRaycastTarget(false);
    stats->background = engine::Ref<engine::Image>(paper);

    stats->characterName = engine::Ref<engine::Text>(
        TextIn(Rect("Name", object, {0, 1}, {0, 1}, Vector2{20, -14} * s, Vector2{380, 64} * s),
               24 * s, ShellLook::kInk, engine::TextAnchor::MiddleLeft));

    // The bar takes x 20 to 200 at scale 1, and the heat icons follow from 214, so the two stand
    // side by side.
    engine::RectTransform* indicator =
        Rect("HeatLevel", object, {0, 1}, {0, 1}, Vector2{20, -86} * s, Vector2{180, 14} * s);
    engine::Image* heatLevel = MenuWidgets::Fill(indicator, ShellLook::kAccent);
    heatLevel->SetRaycastTarget(false);
    stats->heatLevelIndicator = engine::Ref<engine::Image>(heatLevel);
    for (int i = 0; i < kHeatIcons; ++i) {
        engine::RectTransform* heat = Rect("Heat" + std::to_string(i), object, {0, 1}, {0, 1},
                                           Vector2{214 + i * 20.0f, -84} * s, Vector2{14, 18} * s);
        engine::Image* mark = Icon(heat, Named(IconManager::kHeatIcon), false);
        mark->SetColor({1, 1, 1, 1});
        stats->heatIcons.emplace_back(mark);
    }

    // Rows step by 44 here, so the fifth starts at 118 + 4 * 44 = 294. At 28 * 1.15 = 32.2 high it
    // ends near 326, within the panel's 360.
    float y = -118 * s;
    for (Ability skill : kSkills) {
        VOVER::Attribute row = SkillRow(object, skill, Vector2{20 * s, y}, s * 1.15f, 22 * s);
        y -= 44 * s;
        switch (skill) {
            case Ability::conspiracy:
                stats->conspiracy = row;
                break;
            case Ability::empathy:
                stats->empathy = row;
                break;
            case Ability::propaganda:
                stats->propaganda = row;
                break;
            case Ability::strength:
                stats->strength = row;
                break;
            default:
                stats->literacy = row;
                break;
        }
    }

    // Creates an icon with its tooltip and writes both into the references passed in, which are
    // members of the display. The picture stays null and only the tooltip's type is fixed, because
    // the rest depends on the member shown. Rows are 70 apart for icons of 60.
    auto trait = [&object, s](const std::string& name, float row, Tooltip::TooltipType type,
                              engine::Ref<engine::Image>& icon, engine::Ref<miniTooltip>& hook) {
        engine::RectTransform* rect =
            Rect(name, object, {0, 1}, {0, 1}, Vector2{150, row} * s, Vector2{60, 60} * s);
        engine::Image* image = Icon(rect, nullptr, true);
        image->SetColor({1, 1, 1, 1});
        icon = engine::Ref<engine::Image>(image);
        hook = engine::Ref<miniTooltip>(rect->gameObject().GetComponent<miniTooltip>());
        hook->type = type;
    };
    trait("Job", -120, Tooltip::TooltipType::OccupationCathegory, stats->jobIcon,
          stats->jobMiniTooltip);
    trait("PoliticalView", -190, Tooltip::TooltipType::PoliticalView, stats->politicalViewIcon,
          stats->politicalMiniTooltip);
    trait("Quirk", -260, Tooltip::TooltipType::Quirk, stats->quirkIcon, stats->quirkMiniTooltip);

    // The right column holds action, wound and level icons one below the other: at scale 1 they
    // span 96 to 168, 186 to 242 and 262 to 318 below the top.
    stats->actionIcon = engine::Ref<engine::Image>(
        Icon(Rect("ActionIcon", object, {1, 1}, {1, 1}, Vector2{-24, -96} * s, Vector2{72, 72} * s),
             nullptr, true));
    stats->actionIcon.Get()->SetColor({1, 1, 1, 1});
    // Made without help, so this icon has no tooltip hook, unlike the wound icon on the cards.
    engine::Image* wound =
        Icon(Rect("Wounded", object, {1, 1}, {1, 1}, Vector2{-24, -186} * s, Vector2{56, 56} * s),
             Named(IconManager::kInjuredIcon), false);
    wound->SetColor({1, 1, 1, 1});
    stats->woundedIcon = engine::Ref<engine::Image>(wound);

    engine::RectTransform* level =
        Rect("LevelUp", object, {1, 1}, {1, 1}, Vector2{-24, -262} * s, Vector2{56, 56} * s);
    engine::Image* levelIcon = Icon(level, Named(IconManager::kLevelUpIcon), true);
    levelIcon->SetColor({1, 1, 1, 1});
    auto* levelButton = level->gameObject().AddComponent<engine::Button>();
    levelButton->SetTargetGraphic(levelIcon);
    stats->gameObject().AddComponent<TooltipKeepClear>();
    engine::Ref<CharacterStatsDisplay> statsRef(stats);
    levelButton->onClick.AddListener([statsRef] {
        if (CharacterStatsDisplay* d = statsRef.Get()) d->LvlUpIconClicked();
    });
    stats->lvlUpIcon = engine::Ref<engine::GameObject>(&level->gameObject());
    return stats;
}

}  // namespace

namespace MemberBarBuilder {

void ConnectServices() {
    // These hooks let the member panel reach the tutorials and menus through plain functions.
    MemberPanelServices::CallTutorial = [](std::string_view name) {
        // A name that does not parse to a tutorial key is ignored.
        if (auto key = engine::Enum<VOVER::Tutorial>::Parse(name)) TutorialManager::Call(*key);
    };
    MemberPanelServices::OpenMenuCount = [] { return UI_Management::OpenMenuCount(); };
}

// The order matters: the stats panel, then the template that refers to it, then the cards made
// from the template, and the panel is switched on last.
CM_MemberDisplayController* Build(engine::GameObject& parent, int buttonCount) {
    const float s = Scale();
    // Scale gives more than 1 only when the screen is higher than wide, so a square screen gets
    // the wide layout.
    const bool tall = s > 1;
    engine::RectTransform* root = MenuWidgets::Stretched("MemberBar", parent);
    auto* bar = root->gameObject().AddComponent<CM_MemberDisplayController>();
    bar->busyIconSVG = engine::Picture::Of(Named(IconManager::kBusyIcon));
    bar->arrestedIconSVG = engine::Picture::Of(Named(IconManager::kArrestedIcon));
    bar->injuredIconSVG = engine::Picture::Of(Named(IconManager::kInjuredIcon));

    // Slot and bubble space together: 172 + 80 + 190 = 442, or 972.4 at scale 2.2.
    const float stripHeight = (kCardHeight + kNameHeight + kBubbleHeight) * s;
    // A fraction of the parent's height, used as an anchor. The tall layout is raised by it, and
    // strip, scrollbar and stats panel share it so they stay together.
    const float bottom = tall ? 0.115f : 0.0f;
    // The strip and the stats panel show and hide together; the bar itself stays awake.
    engine::RectTransform* shown = MenuWidgets::Stretched("Shown", root->gameObject());
    bar->deactivatedToHideAndShow = engine::Ref<engine::GameObject>(&shown->gameObject());
    engine::RectTransform* strip =
        engine::RectTransform::CreateObject("Strip", &shown->gameObject());
    // On a wide screen the strip stops at 76 percent of the width and leaves the right side to the
    // stats panel; on a tall one it runs across and the panel stands above it.
    strip->SetAnchors({0.01f, bottom}, {tall ? 0.99f : 0.76f, bottom});
    strip->SetPivot({0, 0});
    strip->SetAnchoredPosition({0, 10 * s});
    strip->SetSizeDelta({0, stripHeight});

    strip->gameObject().AddComponent<engine::RectMask2D>();
    auto* scroll = strip->gameObject().AddComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    scroll->SetHorizontal(true);
    scroll->SetScrollSensitivity(3);
    scroll->SetSelectionPadding(20 * s);
    // The strip is its own viewport, so the mask and the scroll range use the same rectangle.
    scroll->SetViewport(strip);
    engine::RectTransform* content =
        engine::RectTransform::CreateObject("Content", &strip->gameObject());
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0});
    // The content's height follows the strip, and its width grows with the number of cards: 10
    // cards at scale 1 need 10 * 178 = 1780. Anything wider than the strip can be scrolled.
    content->SetSizeDelta({(buttonCount * (kCardWidth + kGap)) * s, 0});
    scroll->SetContent(content);
    if (tall) {
        engine::RectTransform* track =
            engine::RectTransform::CreateObject("Scrollbar", &shown->gameObject());
        track->SetAnchors({0.01f, bottom}, {0.99f, bottom});
        track->SetPivot({0, 1});
        // With its pivot at the top, the track reaches from 4 above the anchor line to 6 below it.
        // The strip starts at 10, so a gap of 6 remains between them, before scaling.
        track->SetAnchoredPosition({0, 4 * s});
        track->SetSizeDelta({0, 10 * s});
        MenuWidgets::Fill(track, ShellLook::kMuted);
        auto* scrollbar = track->gameObject().AddComponent<engine::Scrollbar>();
        scrollbar->SetDirection(engine::Scrollbar::Direction::LeftToRight);
        engine::RectTransform* handle = MenuWidgets::Stretched("Handle", track->gameObject());
        MenuWidgets::Fill(handle, ShellLook::kInk);
        scrollbar->SetHandleRect(handle);
        scroll->SetHorizontalScrollbar(scrollbar);
    }

    // In the tall layout the panel starts at the strip's height plus 30 above the shared line. As
    // the strip itself starts at 10, the gap is 20 before scaling. In the wide layout it stands
    // 150 above the parent's lower edge.
    CharacterStatsDisplay* stats =
        tall ? StatsPanel(shown->gameObject(), s, bottom, stripHeight + 30 * s)
             : StatsPanel(shown->gameObject(), s, 0, 150);
    engine::Ref<CharacterStatsDisplay> statsRef(stats);
    // The template is also used after Build has returned, so the scale and the panel's reference
    // are captured by value. The registration has to precede the loop below, which instantiates
    // it.
    engine::RegisterTemplate(
        CM_MemberButtonData::kTemplateName,
        [s, statsRef](engine::GameObject& root) { BuildMemberButton(root, s, statsRef); });
    for (int i = 0; i < buttonCount; ++i) {
        CM_MemberButtonData* data = MemberCard(content->gameObject(), i, buttonCount, s, *bar);
        // Added in the same step as the pointer below, so entry i of both lists belongs to the
        // same card.
        stats->memberData.emplace_back(data);
        // A card beside the pointer lies beside the group, never over a member or the stats.
        data->gameObject().AddComponent<TooltipKeepClear>();
        // A child of the slot and not of the button, centred just above the card's top edge, so
        // copies of the button carry no pointer.
        engine::RectTransform* pointer =
            Rect("Pointer" + std::to_string(i), *data->gameObject().Parent(), {0.5f, 1}, {0.5f, 0},
                 Vector2{0, 4} * s, Vector2{40, 8} * s);
        engine::Image* mark = MenuWidgets::Fill(pointer, ShellLook::kInk);
        mark->SetRaycastTarget(false);
        stats->memberPointer.emplace_back(mark);
    }
    // Now that the members and pointers are listed, the display may wake.
    stats->gameObject().SetActive(true);
    // Sits on the root, which stays active while the panel it switches is hidden.
    root->gameObject().AddComponent<StatsAsideOfScreens>()->panel =
        engine::Ref<engine::GameObject>(&stats->gameObject());
    return bar;
}

}  // namespace MemberBarBuilder
