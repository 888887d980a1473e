/*
 * Builds the candidate picking screen in code and hands its parts to PickMemberScreenController.
 * Build lays out a hidden root with a card, a title, a description, a row of candidate buttons and
 * the leave and hire buttons. CandidateButton makes each candidate's card and stores its texts,
 * icons and frames in a PotentialMemberButtonData, so they can be reached later without searching
 * the tree. No candidate is filled in here: the widgets only receive their places, looks and click
 * handlers.
 */
#include "recruitment/CandidateScreenBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "interface/miniTooltip.h"
#include "members/PortraitContainer.h"
#include "recruitment/CandidateWidgets.h"
#include "recruitment/HireBackKey.h"
#include "recruitment/PickMemberScreenController.h"
#include "recruitment/PotentialMemberButtonData.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"

namespace CandidateScreenBuilder {

namespace {

constexpr engine::Vector2 kButtonSize{290, 640};
// Measured from one button to the next, so with a width of 290 a gap of 15 remains.
constexpr float kButtonSpacing = 305;
constexpr const char* kSilhouette = "CANDIDATE_silhouette";

// Prefers the dedicated silhouette and falls back to the icon that the button data names; the
// result may still be empty, which the caller checks.
IconManager::SVG Silhouette() {
    if (IconManager::SVG own = IconManager::UngroupedSVG(kSilhouette)) return own;
    return IconManager::UngroupedSVG(PotentialMemberButtonData::kFallbackIcon);
}

engine::Button* CandidateButton(engine::GameObject& row, int index,
                                PickMemberScreenController& screen) {
    // Counts from the middle button: with three buttons the offsets are -1, 0 and 1, placing them
    // at -305, 0 and 305. The division is in integers, so only an odd count is centred exactly.
    const float offset = static_cast<float>(index - (kButtonCount - 1) / 2);
    engine::RectTransform* rect =
        MenuWidgets::Box("Candidate" + std::to_string(index), row, {0.5f, 0.5f},
                         {offset * kButtonSpacing, 0}, kButtonSize);
    engine::GameObject& object = rect->gameObject();
    // One white area serves as the button's target graphic and as the drop area.
    engine::Image* ground = MenuWidgets::Fill(rect, {1, 1, 1, 1});
    auto* button = object.AddComponent<engine::Button>();
    button->SetTargetGraphic(ground);
    auto* data = object.AddComponent<PotentialMemberButtonData>();
    data->dropArea = ground;
    data->memberBarNameTextColor = ShellLook::kInk;
    // The handler keeps a reference to the screen and a pointer to the button, so both must still
    // exist whenever a click arrives.
    button->onClick.AddListener([&screen, button] { screen.OnMemberClick(button); });

    engine::RectTransform* frame =
        MenuWidgets::Box("Portrait", object, {0.5f, 1}, {0, -112}, {160, 192});
    // Decorative fills don't take raycasts, which leaves the pointer to the button beneath them.
    MenuWidgets::Fill(frame, ShellLook::kMuted)->SetRaycastTarget(false);
    data->svgParent = &frame->gameObject();
    data->portraitRenderSVG = PortraitContainer::Create(frame->gameObject(), "Face");
    // Has the same place and size as the portrait, so one can stand in for the other; it starts
    // hidden.
    engine::RectTransform* empty =
        MenuWidgets::Box("Silhouette", object, {0.5f, 1}, {0, -112}, {160, 192});
    engine::Image* silhouette = MenuWidgets::Fill(empty, ShellLook::kMuted);
    silhouette->SetPreserveAspect(true);
    silhouette->SetRaycastTarget(false);
    // Without a picture the image remains a plain muted area.
    if (IconManager::SVG picture = Silhouette())
        silhouette->SetVectorImage(engine::Picture::Of(picture));
    empty->gameObject().SetActive(false);
    data->emptySilouhette = silhouette;

    data->memberNameText =
        CandidateWidgets::InkText(object, "Name", {0.03f, 0.535f}, {0.97f, 0.665f}, 22);

    engine::RectTransform* traits = MenuWidgets::Stretched("AgeJobPolitics", object);
    // Anchors are fractions of the parent, so the trait block takes the band from 25 to 55 percent
    // of the button's height, and its three rows share that band.
    traits->SetAnchors({0.05f, 0.25f}, {0.95f, 0.55f});
    data->ageJobsPolitics = &traits->gameObject();
    engine::GameObject& traitBox = traits->gameObject();
    data->ageText = CandidateWidgets::InkText(traitBox, "Age", {0, 0.68f}, {1, 1}, 22);
    VOVER::Attribute job =
        CandidateWidgets::AttributeBox(traitBox, "Job", {0, 0.34f}, {1, 0.66f}, false, 20);
    data->jobText = job.value;
    data->jobIcon = job.icon;
    data->jobTooltip = job.iconTooltip;
    VOVER::Attribute view =
        CandidateWidgets::AttributeBox(traitBox, "PoliticalView", {0, 0}, {1, 0.32f}, false, 20);
    data->politicalViewText = view.value;
    data->politicalViewIcon = view.icon;
    data->politicalViewTooltip = view.iconTooltip;

    engine::RectTransform* stats = MenuWidgets::Stretched("Stats", object);
    stats->SetAnchors({0.03f, 0.03f}, {0.97f, 0.23f});
    data->statFrame = &stats->gameObject();
    // Paired with the names below by position, so both lists must keep the same order and length.
    VOVER::Attribute* skills[] = {&data->conspiracy, &data->empathy, &data->propaganda,
                                  &data->strength, &data->literacy};
    const char* names[] = {"Conspiracy", "Empathy", "Propaganda", "Strength", "Literacy"};
    for (int i = 0; i < 5; ++i) {
        // Five columns of one fifth each, 0.19 wide to leave a small gap: the last runs from 0.8
        // to 0.99.
        const float left = 0.2f * static_cast<float>(i);
        *skills[i] = CandidateWidgets::AttributeBox(stats->gameObject(), names[i], {left, 0},
                                                    {left + 0.19f, 1}, true, 24);
    }

    engine::RectTransform* bubble =
        MenuWidgets::Box("SpeechBubble", object, {0.5f, 1}, {0, -150}, {270, 280});
    MenuWidgets::Fill(bubble, ShellLook::kInk)->SetRaycastTarget(false);
    // Inset by 3 on each side, so the ink-coloured box behind it shows as a border.
    engine::RectTransform* paper =
        MenuWidgets::Stretched("Paper", bubble->gameObject(), {3, 3}, {-3, -3});
    MenuWidgets::Fill(paper, ShellLook::kPaper)->SetRaycastTarget(false);
    data->speechText = MenuWidgets::Label(paper->gameObject(), "Text", 20, ShellLook::kInk);
    // Hidden until there is something to say; the text and the bubble are stored separately so
    // that each can be set on its own.
    bubble->gameObject().SetActive(false);
    data->speechBubble = &bubble->gameObject();
    return button;
}

}  // namespace

// Returns the finished controller with its screen still inactive; showing it is up to the caller.
PickMemberScreenController* Build(engine::GameObject& canvas, bool vanishAfterAddingOne) {
    engine::RectTransform* root = MenuWidgets::Stretched("CandidateScreen", canvas);
    // Switched off before anything is added, so no half-built screen appears.
    root->gameObject().SetActive(false);
    MenuWidgets::Fill(root, ShellLook::kDarkening);
    auto* screen = root->gameObject().AddComponent<PickMemberScreenController>();
    screen->vanishAfterAddingOne = vanishAfterAddingOne;
    screen->currentScreen = &root->gameObject();
    // The screen built last becomes the shared instance, replacing an earlier one.
    PickMemberScreenController::instance = screen;

    engine::RectTransform* card =
        MenuWidgets::Box("Card", root->gameObject(), {0.5f, 0.5f}, {0, 0}, {960, 980});
    MenuWidgets::Fill(card, ShellLook::kPaper);
    engine::GameObject& page = card->gameObject();
    screen->screenTitle = CandidateWidgets::InkText(page, "Title", {0.05f, 0.9f}, {0.95f, 0.98f},
                                                    ShellLook::kBodyFontSize);
    screen->description =
        CandidateWidgets::InkText(page, "Description", {0.05f, 0.83f}, {0.95f, 0.9f}, 24);
    if (engine::Text* line = screen->description.Get()) line->SetColor(ShellLook::kMuted);

    engine::RectTransform* row = MenuWidgets::Stretched("Candidates", page);
    // Leaves the bottom 14 percent of the card to the two buttons and the top 18 percent to the
    // title and description.
    row->SetAnchors({0, 0.14f}, {1, 0.82f});
    for (int i = 0; i < kButtonCount; ++i)
        screen->potentialMemberButtons.push_back(CandidateButton(row->gameObject(), i, *screen));

    HireBackKey::Connect();
    engine::Button* leave =
        MenuWidgets::TextButton(page, "Leave", {0.5f, 0}, {-200, 70}, {360, 80}, ShellLook::kMuted);
    engine::Button* hire =
        MenuWidgets::TextButton(page, "Hire", {0.5f, 0}, {200, 70}, {360, 80}, ShellLook::kAccent);
    hire->onClick.AddListener([screen] { screen->HireChosen(); });
    // Starts hidden and is stored in the controller, which can then show it when hiring is
    // possible.
    hire->gameObject().SetActive(false);
    screen->hireButton = hire;
    // The cancel click is handled before the screen closes. The captured pointers belong to
    // objects under the same root as the button itself.
    leave->onClick.AddListener([screen, leave] {
        screen->ClickCancelButton(leave);
        screen->Close();
    });
    screen->cancelButton = leave;
    // The label is kept separately from the button, so its wording can change without another
    // search.
    screen->leaveButton = MenuWidgets::FirstText(&leave->gameObject());
    return screen;
}

}  // namespace CandidateScreenBuilder
