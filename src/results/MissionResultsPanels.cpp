/*
 * Builds the two result cards and fills a MissionControllerDisplay with references to the parts
 * that change later. Fixed captions are written here, while numbers, names and pictures are left
 * empty for the display. Button clicks go straight to the MissionController, which gets the
 * finished display as its view at the end. The cards are siblings on one canvas and take up the
 * same area.
 */
#include "results/MissionResultsPanels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/miniTooltip.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"
#include "members/PortraitContainer.h"
#include "narrative/ContentFade.h"
#include "resolution/MissionController.h"
#include "results/MissionControllerDisplay.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"

namespace {

using engine::Vector2;

// Shared by both cards. Anchors with y 1 hang a part from the card's top edge, so a negative y
// offset moves it down; the buttons use y 0 and count up from the bottom.
constexpr Vector2 kCard{680, 980};
constexpr float kTitleSize = 40;
constexpr float kNumberSize = 48;
// Two rows of two fill the 240 high news box; a fifth slot would get y -300, below its lower edge.
constexpr int kWeekSlots = 4;
constexpr int kMissionSlots = 3;
// The two people stand 300 apart in a 620 wide box; a third would get x 450, while the box ends
// 310 from its middle.
constexpr int kInvolvedSlots = 2;
constexpr float kPortraitScale = 0.5f;
constexpr float kNewsSize = 22;

// The text is centred by default, and callers that need another alignment set it on the returned
// pointer. It takes no raycasts, so a text lying over a button or a tooltip icon does not catch
// the pointer in its place.
engine::Text* TextBox(engine::GameObject& parent, const std::string& name, Vector2 anchor,
                      Vector2 offset, Vector2 size, float fontSize, engine::Color color) {
    engine::RectTransform* box = MenuWidgets::Box(name, parent, anchor, offset, size);
    auto* text = box->gameObject().AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetWrapping(true);
    text->SetRaycastTarget(false);
    return text;
}

// Scale shrinks the frame of the holder, not the portrait itself, so a smaller portrait needs no
// change to its layers.
PortraitContainer* Portrait(engine::GameObject& parent, const std::string& name, Vector2 anchor,
                            Vector2 offset, float scale = kPortraitScale) {
    engine::RectTransform* holder =
        MenuWidgets::Box(name, parent, anchor, offset, PortraitContainer::kFrame * scale);
    // The portrait's layers stretch over the holder, whose size is the portrait's.
    return PortraitContainer::Create(holder->gameObject(), "Portrait");
}

// The caption is read once, in the language set at build time. The click is left to the caller,
// because the same two captions appear on both cards.
engine::Button* Button(engine::GameObject& parent, const std::string& name, Vector2 offset,
                       LocalisationUI::MissionResult caption) {
    engine::Button* button =
        MenuWidgets::TextButton(parent, name, {0.5f, 0}, offset, {420, 84}, ShellLook::kAccent);
    if (engine::Text* label = MenuWidgets::FirstText(&button->gameObject()))
        label->SetText(Localisation::ui().MissionResults(caption));
    // Buttons start hidden and are offered only once something activates them. Until then
    // MissionResultsKeys passes over them too.
    button->gameObject().SetActive(false);
    return button;
}

// The display keeps the card's texts, blocks and buttons but gets no reference to the card itself,
// unlike the mission card, which is stored as missionScreen.
void BuildWeekPanel(engine::GameObject& root, MissionController& controller,
                    MissionControllerDisplay& display) {
    engine::RectTransform* card = MenuWidgets::Box("WeekPanel", root, {0.5f, 0.5f}, {0, 0}, kCard);
    MenuWidgets::Fill(card, ShellLook::kPaper);
    engine::GameObject& panel = card->gameObject();
    display.weekResultsTitle =
        TextBox(panel, "Title", {0.5f, 1}, {0, -60}, {620, 70}, kTitleSize, ShellLook::kInk);
    display.weekDateText = TextBox(panel, "Date", {0.5f, 1}, {0, -120}, {620, 44},
                                   ShellLook::kLineFontSize, ShellLook::kMuted);

    engine::RectTransform* supporter =
        MenuWidgets::Box("Supporter", panel, {0.5f, 1}, {0, -255}, {620, 220});
    // The display holds the whole block, so hiding it takes the caption along with the number and
    // the text.
    display.supporter = &supporter->gameObject();
    TextBox(supporter->gameObject(), "Caption", {0.5f, 1}, {0, -18}, {600, 36},
            ShellLook::kLineFontSize, ShellLook::kMuted)
        ->SetText(Localisation::ui().CityMapText(LocalisationUI::CityMap::Supporters));
    display.supporterRemain = TextBox(supporter->gameObject(), "Remain", {0.5f, 1}, {0, -68},
                                      {600, 64}, kNumberSize, ShellLook::kInk);
    display.supporterText = TextBox(supporter->gameObject(), "Text", {0.5f, 0}, {0, 54}, {600, 104},
                                    ShellLook::kLineFontSize, ShellLook::kInk);

    engine::RectTransform* money =
        MenuWidgets::Box("Money", panel, {0.5f, 1}, {0, -480}, {620, 210});
    // Built like the supporter block: a fixed caption, a large number below it and a line of text
    // at the foot.
    display.money = &money->gameObject();
    TextBox(money->gameObject(), "Caption", {0.5f, 1}, {0, -18}, {600, 36},
            ShellLook::kLineFontSize, ShellLook::kMuted)
        ->SetText(Localisation::vars().Item(ItemData::ItemKey::MONEY));
    display.moneyGain = TextBox(money->gameObject(), "Gain", {0.5f, 1}, {0, -68}, {600, 64},
                                kNumberSize, ShellLook::kInk);
    display.moneyText = TextBox(money->gameObject(), "Text", {0.5f, 0}, {0, 54}, {600, 104},
                                ShellLook::kLineFontSize, ShellLook::kInk);

    engine::RectTransform* news =
        MenuWidgets::Box("MemberNews", panel, {0.5f, 1}, {0, -710}, {640, 240});
    // Two rows of two: a small portrait with its news to the right.
    for (int i = 0; i < kWeekSlots; ++i) {
        // The remainder picks the column and the integer division the row: slots 0 to 3 land at
        // (-260, -60), (60, -60), (-260, -180) and (60, -180).
        const float x = -260.0f + 320.0f * static_cast<float>(i % 2);
        const float y = -60.0f - 120.0f * static_cast<float>(i / 2);
        PortraitContainer* slot =
            Portrait(news->gameObject(), "Slot" + std::to_string(i), {0.5f, 1}, {x, y}, 0.4f);
        // The news text is a child of the portrait's slot and is not stored in the display, so it
        // is reached through the slot by its name, and hiding the slot hides it as well.
        TextBox(slot->gameObject(), "News", {1, 0.5f}, {124, 0}, {228, 116}, kNewsSize,
                ShellLook::kInk)
            ->SetAlignment(engine::TextAnchor::MiddleLeft);
        // The list keeps slot order, so index 0 is the upper left portrait.
        display.weekArrestMember.emplace_back(slot);
    }

    // Both buttons have the same place and size, so they overlap if shown together; one of them at
    // a time is meant to be active.
    engine::Button* next =
        Button(panel, "NextMissionButton", {0, 80}, LocalisationUI::MissionResult::NextMission);
    // The controller is captured by reference, so it must outlive the button.
    next->onClick.AddListener([&controller] { controller.PrepareNextMissionOutcome(); });
    display.weekEndMissionButton = next;
    engine::Button* end =
        Button(panel, "EndTurnButton", {0, 80}, LocalisationUI::MissionResult::EndTurn);
    end->onClick.AddListener([&controller] { controller.EndTurn(); });
    display.weekEndTurnButton = end;
}

void BuildMissionPanel(engine::GameObject& root, MissionController& controller,
                       MissionControllerDisplay& display) {
    engine::RectTransform* card =
        MenuWidgets::Box("MissionScreen", root, {0.5f, 0.5f}, {0, 0}, kCard);
    MenuWidgets::Fill(card, ShellLook::kPaper);
    engine::GameObject& panel = card->gameObject();
    // Kept so that the whole card can be shown or hidden as one.
    display.missionScreen = &panel;
    display.missionResultTitle =
        TextBox(panel, "Title", {0.5f, 1}, {0, -60}, {620, 70}, kTitleSize, ShellLook::kInk);
    display.missionDateText = TextBox(panel, "Date", {0.5f, 1}, {0, -120}, {620, 44},
                                      ShellLook::kLineFontSize, ShellLook::kMuted);

    engine::RectTransform* picture =
        MenuWidgets::Box("Background", panel, {0.5f, 1}, {0, -250}, {620, 200});
    // The action's picture at its own shape, never stretched into a banner.
    auto* background = picture->gameObject().AddComponent<engine::Image>();
    background->SetPreserveAspect(true);
    display.backgroundImage = engine::Ref<engine::Image>(background);
    // The holder lies over the left part of the picture, and its paper fill keeps the icon
    // readable there. The icon's image and its tooltip share one object, so the tooltip belongs to
    // the area of the icon.
    engine::RectTransform* iconHolder =
        MenuWidgets::Box("ActionIconHolder", panel, {0, 1}, {90, -190}, {96, 96});
    MenuWidgets::Fill(iconHolder, ShellLook::kPaper);
    engine::RectTransform* icon =
        MenuWidgets::Box("ActionIcon", iconHolder->gameObject(), {0.5f, 0.5f}, {0, 0}, {80, 80});
    display.actionIcon = icon->gameObject().AddComponent<engine::Image>();
    display.actionTooltip = icon->gameObject().AddComponent<miniTooltip>();

    for (int i = 0; i < kMissionSlots; ++i) {
        // Three slots stand 130 apart around the middle: x is -130, 0 and 130.
        const float x = -130.0f + 130.0f * static_cast<float>(i);
        display.portraitContainer.emplace_back(
            Portrait(panel, "Member" + std::to_string(i), {0.5f, 1}, {x, -420}));
    }

    engine::Text* description = TextBox(panel, "Description", {0.5f, 1}, {0, -620}, {620, 250},
                                        ShellLook::kLineFontSize, ShellLook::kInk);
    description->SetAlignment(engine::TextAnchor::UpperLeft);
    display.missionDescription = description;
    // The fade sits on the description's own object and works on its text. It gets the same ink
    // colour as the text, so the two must be changed together.
    auto* fade = description->gameObject().AddComponent<ContentFade>();
    fade->m_TextComponent = description;
    fade->isMissionResult = true;
    fade->ColorTint = ShellLook::kInk;
    display.contentFade = fade;
    engine::Text* telegram = TextBox(panel, "FinalTelegram", {0.5f, 1}, {0, -800}, {620, 110},
                                     ShellLook::kLineFontSize, ShellLook::kAccent);
    telegram->SetAlignment(engine::TextAnchor::UpperLeft);
    display.finalTelegram = telegram;

    // Counterpart of the action icon at the right edge. Icon and count share one holder, but the
    // display is given the image, the tooltip and the count, not the holder.
    engine::RectTransform* gainedHolder =
        MenuWidgets::Box("Gained", panel, {1, 1}, {-90, -220}, {110, 150});
    MenuWidgets::Fill(gainedHolder, ShellLook::kPaper);
    engine::RectTransform* gained =
        MenuWidgets::Box("GainedItem", gainedHolder->gameObject(), {0.5f, 1}, {0, -48}, {80, 80});
    display.gainedItem = gained->gameObject().AddComponent<engine::Image>();
    display.gainedTooltip = gained->gameObject().AddComponent<miniTooltip>();
    // Below the item's icon, on the paper, so the count never sits on the picture.
    display.countText = TextBox(gainedHolder->gameObject(), "Count", {0.5f, 0}, {0, 32}, {106, 56},
                                kTitleSize, ShellLook::kInk);

    // This box has the same y offset as the member portraits, -420, and is wide enough to overlap
    // all three while it is active.
    engine::RectTransform* involved =
        MenuWidgets::Box("InvolvedCanvas", panel, {0.5f, 1}, {0, -420}, {620, 140});
    MenuWidgets::Fill(involved, ShellLook::kPaper);
    for (int i = 0; i < kInvolvedSlots; ++i) {
        const float x = -150.0f + 300.0f * static_cast<float>(i);
        engine::RectTransform* holder = MenuWidgets::Box(
            "Person" + std::to_string(i), involved->gameObject(), {0.5f, 0.5f}, {x, 0}, {300, 130});
        // Name and picture are found by these child names under each person, since the display
        // stores just the box around them.
        TextBox(holder->gameObject(), "Name", {1, 0.5f}, {-80, 0}, {160, 120},
                ShellLook::kLineFontSize, ShellLook::kInk);
        Portrait(holder->gameObject(), "Picture", {0, 0.5f}, {60, 0});
    }
    display.involvedCanvas = &involved->gameObject();

    // A separate pair from the week card's, with the same object names; the parent card tells them
    // apart. The display keeps them in fields of their own.
    engine::Button* next =
        Button(panel, "NextMissionButton", {0, 80}, LocalisationUI::MissionResult::NextMission);
    next->onClick.AddListener([&controller] { controller.PrepareNextMissionOutcome(); });
    display.endMissionButton = next;
    engine::Button* end =
        Button(panel, "EndTurnButton", {0, 80}, LocalisationUI::MissionResult::EndTurn);
    end->onClick.AddListener([&controller] { controller.EndTurn(); });
    display.endTurnButton = end;
}

}  // namespace

namespace MissionResultsPanels {

// The display is added to the controller's own object, so the two share a lifetime. The returned
// reference lets the caller hand the same display to the key handling.
MissionControllerDisplay& Build(engine::RectTransform& canvas, MissionController& controller) {
    auto* display = controller.gameObject().AddComponent<MissionControllerDisplay>();
    BuildWeekPanel(canvas.gameObject(), controller, *display);
    BuildMissionPanel(canvas.gameObject(), controller, *display);
    // Set after both cards are built, so the view the controller receives has its references
    // filled.
    controller.view = engine::Ref<MissionControllerView>(display);
    return *display;
}

}  // namespace MissionResultsPanels
