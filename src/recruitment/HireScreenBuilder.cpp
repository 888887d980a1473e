/*
 * Builds the card hire screen in code and wires its controls to the controller. The root is
 * switched off first, then the header, notice line, cards and button are hung under it and their
 * handles stored in the controller. Each card gets empty widgets here, which
 * HireMemberCard::Initialise fills once there is a candidate. Last come the back key and, when
 * given, the results' controller.
 */
#include "recruitment/HireScreenBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "members/PortraitContainer.h"
#include "recruitment/CandidateWidgets.h"
#include "recruitment/HireBackKey.h"
#include "recruitment/HireMemberCard.h"
#include "recruitment/PickMemberScreenController_New.h"
#include "resolution/MissionController.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"

namespace HireScreenBuilder {

namespace {

// Cards are 290 wide and 310 apart, which leaves 20 between neighbours before they are tilted.
constexpr engine::Vector2 kCardSize{290, 540};
constexpr float kCardSpacing = 310;
constexpr float kFanAngle = 5;
// These only name the objects, but their order must follow kSkillOrder in HireMemberCard.cpp,
// which fills the boxes by index.
constexpr const char* kSkillNames[] = {"Conspiracy", "Empathy", "Propaganda", "Strength",
                                       "Literacy"};

HireMemberCard* Card(engine::GameObject& area, int index, PickMemberScreenController_New& screen) {
    // For three cards the middle index is 1, so the offsets are -1, 0 and 1: positions -310, 0 and
    // 310, with rotations 5, 0 and -5.
    const float offset = static_cast<float>(index - (kCardCount - 1) / 2);
    engine::RectTransform* holder = MenuWidgets::Box(
        "Card" + std::to_string(index), area, {0.5f, 0.5f}, {offset * kCardSpacing, 0}, kCardSize);
    holder->SetLocalRotation(-offset * kFanAngle);
    auto* card = holder->gameObject().AddComponent<HireMemberCard>();
    card->parent = &screen;

    // The card component sits on the holder and Show switches only this body, so hiding a card
    // does not disable the component or cut off its move.
    engine::RectTransform* body = MenuWidgets::Stretched("Body", holder->gameObject());
    engine::Image* paper = MenuWidgets::Fill(body, ShellLook::kPaper);
    auto* toggle = body->gameObject().AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(paper);
    engine::RectTransform* band = MenuWidgets::Stretched("Chosen", body->gameObject());
    // A strip over the top 3% of the card, used as the toggle's graphic to mark the chosen card.
    band->SetAnchors({0, 0.97f}, {1, 1});
    engine::Image* bandImage = MenuWidgets::Fill(band, ShellLook::kAccent);
    // Decoration lets the pointer through, so a press lands on the paper that the toggle uses as
    // its target.
    bandImage->SetRaycastTarget(false);
    toggle->SetGraphic(bandImage);
    // The new value is ignored because the card keeps its own flag. The captured pointer is good
    // as long as the toggle, which lives under the card's object.
    toggle->onValueChanged.AddListener([card](bool) { card->Toggle_Pressed(); });
    card->card = &body->gameObject();
    card->chooseThisToogle = toggle;

    engine::RectTransform* frame =
        MenuWidgets::Box("Portrait", body->gameObject(), {0.5f, 1}, {0, -105}, {150, 180});
    MenuWidgets::Fill(frame, ShellLook::kMuted)->SetRaycastTarget(false);
    card->portrait = PortraitContainer::Create(frame->gameObject(), "Face");
    engine::GameObject& page = body->gameObject();
    card->characterName =
        CandidateWidgets::InkText(page, "Name", {0.05f, 0.52f}, {0.95f, 0.635f}, 22);
    card->job =
        CandidateWidgets::AttributeBox(page, "Job", {0.06f, 0.405f}, {0.94f, 0.51f}, false, 20);
    card->politicalView = CandidateWidgets::AttributeBox(page, "PoliticalView", {0.06f, 0.29f},
                                                         {0.94f, 0.40f}, false, 20);
    // Five columns, each 0.176 wide with a gap of 0.008: the first spans 0.04 to 0.216, the last
    // 0.776 to 0.952. The count must not exceed the entries in kSkillNames.
    for (int i = 0; i < 5; ++i) {
        const float left = 0.04f + 0.184f * static_cast<float>(i);
        card->characterStats.push_back(CandidateWidgets::AttributeBox(
            page, kSkillNames[i], {left, 0.05f}, {left + 0.176f, 0.25f}, true, 24));
    }
    // Cards start hidden, so an unfilled one never appears when the screen opens until Show is
    // called for it.
    card->Show(false);
    return card;
}

}  // namespace

PickMemberScreenController_New* Build(engine::GameObject& canvas, MissionController* results) {
    engine::RectTransform* root = MenuWidgets::Stretched("HireScreen", canvas);
    // Switched off before anything is added, so the half-built screen is not shown and the back
    // key does not count it as open.
    root->gameObject().SetActive(false);
    MenuWidgets::Fill(root, ShellLook::kDarkening);
    auto* screen = root->gameObject().AddComponent<PickMemberScreenController_New>();

    engine::RectTransform* head =
        MenuWidgets::Box("Header", root->gameObject(), {0.5f, 1}, {0, -90}, {900, 120});
    screen->title = MenuWidgets::Label(head->gameObject(), "Title", ShellLook::kBodyFontSize * 1.3f,
                                       ShellLook::kPaper);
    engine::RectTransform* line =
        MenuWidgets::Box("Notice", root->gameObject(), {0.5f, 1}, {0, -175}, {900, 60});
    screen->notice =
        MenuWidgets::Label(line->gameObject(), "Text", ShellLook::kLineFontSize, ShellLook::kPaper);
    if (engine::Text* notice = screen->notice.Get()) notice->SetColor({0.95f, 0.62f, 0.55f, 1});

    engine::RectTransform* area =
        MenuWidgets::Box("Cards", root->gameObject(), {0.5f, 0.5f}, {0, 10}, {1000, 600});
    // Cards are added from left to right, so an index in candidateCards is also a place in the
    // fan.
    for (int i = 0; i < kCardCount; ++i)
        screen->candidateCards.push_back(Card(area->gameObject(), i, *screen));

    engine::Button* button = MenuWidgets::TextButton(root->gameObject(), "ConfirmCancel", {0.5f, 0},
                                                     {0, 120}, {360, 84}, ShellLook::kAccent);
    // One button serves both confirming and cancelling; its label is handed to the controller
    // below so the text can follow the state.
    button->onClick.AddListener([screen] { screen->Button_ConfirmCancel(); });
    screen->button = button;
    screen->confirmCancelButton = MenuWidgets::FirstText(&button->gameObject());

    // Connected with or without a results' controller, so the back key works for either use of the
    // screen.
    HireBackKey::Connect();
    if (results) {
        results->hireMemberController = &root->gameObject();
        results->showMemberBar = [] { CM_MemberDisplayController::Show(true); };
    }
    return screen;
}

}  // namespace HireScreenBuilder
