/*
 * Lays out a grid of hidden contact cards plus a continue arrow, then runs the timed reveal on it.
 * Build must finish the cards and the arrow before the controller works, because Start goes on to
 * search its own children for cards. From Start the path runs through UpdateShown, which pairs the
 * bonuses with the cards by index, to the coroutine Present, which reveals them one at a time.
 * LeaveScreen is the common exit for an empty list, a click on the arrow and the keys, and its
 * flag left_ is never reset, so a screen instance leaves once.
 */
#include "perks/PerkVisualisationController.h"

#include <algorithm>
#include <string>

#include "base/VOVER_Scene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "members/ProgressTracker.h"
#include "perks/ContactsLedger.h"
#include "perks/PerkCard.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"
#include "ui/UI_Management.h"

bool PerkVisualisationController::StartPerkScreen() {
    return VOVER_Scene::Load_Additional(VOVER_Scene::Screen_UsablePerks);
}

// The arrow takes a step of its own, hence one more step than cards. The clamp applies to the
// whole sequence, not to one step: with the default values 3 cards give 4 steps and 3 s, so 0.75 s
// each, while 29 cards give 30 steps whose 22.5 s are cut to 15 s, so 0.5 s each.
float PerkVisualisationController::StepTime(int shownElements) const {
    const float steps = static_cast<float>(shownElements + 1);
    return std::clamp(defaultInbetweenCards * steps, minPopupTime, maxPopupTime) / steps;
}

bool PerkVisualisationController::IsVisible() const { return gameObject().ActiveSelf(); }

void PerkVisualisationController::SetVisible(bool show) {
    if (gameObject().ActiveSelf() != show) gameObject().SetActive(show);
}

void PerkVisualisationController::Start() {
    UI_Management::Open(this);
    shownPerks.clear();
    if (ProgressTracker::instance)
        for (keys::PerkKey key : ContactsLedger::Unused())
            if (auto bonus = ContactsLedger::Bonus(key)) shownPerks.push_back(bonus);
    // With nothing to show the screen still leaves the regular way, so Left is raised and whoever
    // waits on it continues.
    if (shownPerks.empty()) {
        LeaveScreen();
        return;
    }
    UpdateShown();
}

void PerkVisualisationController::UpdateShown() {
    ShowContinue(false);
    perksAmount = static_cast<int>(shownPerks.size());
    // The search includes inactive objects, since the cards are built switched off.
    if (static_cast<int>(activePerkCards.size()) < perksAmount) {
        activePerkCards.clear();
        for (PerkCard* card : gameObject().GetComponentsInChildren<PerkCard>(true))
            activePerkCards.emplace_back(card);
    }
    for (int i = 0; i < static_cast<int>(activePerkCards.size()); ++i) {
        PerkCard* card = activePerkCards[i].Get();
        if (!card) continue;
        card->gameObject().SetActive(i < perksAmount);
        // The bound also guards the index into shownPerks when there are more cards than bonuses.
        // A card is active but hidden here until Present shows it.
        if (i < perksAmount) {
            card->Show(false);
            card->Initialise(*shownPerks[i]);
        }
    }
    // Bonuses beyond the number of cards get none: 8 bonuses on the 6 cells of a wide screen deal
    // 6 cards.
    FadeIn(std::min(perksAmount, static_cast<int>(activePerkCards.size())));
}

void PerkVisualisationController::FadeIn(int shownElements) {
    // A second call replaces the running sequence, so two never reveal cards at once.
    StopCoroutine(presentation_);
    presentation_ = StartCoroutine(Present(shownElements));
}

engine::Routine PerkVisualisationController::Present(int shownElements) {
    const float step = StepTime(shownElements);
    // Runs one round more than there are cards; the last round brings the arrow. Each round waits
    // first, so the first card also appears after a step.
    for (int i = 0; i <= shownElements; ++i) {
        float elapsed = 0;
        while (elapsed < step) {
            co_await engine::NextFrame();
            elapsed += engine::Time::deltaTime();
        }
        if (i < shownElements) {
            if (PerkCard* card = activePerkCards[i].Get()) card->Show(true);
        } else {
            ShowContinue(true);
        }
    }
}

// The arrow keeps its place under the cards: over the last card it would cover its bonus.
void PerkVisualisationController::ShowContinue(bool visible) {
    if (engine::GameObject* arrow = continueArrowHolder.Get()) arrow->SetActive(visible);
}

void PerkVisualisationController::LeaveScreen() {
    // A click and a key press may both arrive; the flag keeps Left from being raised twice.
    if (left_) return;
    left_ = true;
    StopCoroutine(presentation_);
    if (engine::GameObject* arrow = continueArrowHolder.Get()) arrow->SetActive(false);
    UI_Management::Close(this);
    Left.Raise();
    engine::Scene scene = gameObject().scene();
    // Needed in either case below: a scene that stays loaded would otherwise keep showing the
    // screen.
    gameObject().SetActive(false);
    // Loaded over another scene it unloads itself; alone it stays, so no screen is left empty.
    if (scene.IsLoaded() && !(scene == engine::SceneManager::GetActiveScene()))
        engine::SceneManager::UnloadSceneAsync(scene);
}

void PerkVisualisationController::Update() {
    engine::GameObject* arrow = continueArrowHolder.Get();
    // The keys count only once the arrow is out, so they can't cut the dealing short.
    if (!arrow || !arrow->ActiveSelf()) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Return) ||
        engine::Input::GetKeyDown(engine::KeyCode::Space))
        LeaveScreen();
}

// Covers a screen destroyed without LeaveScreen; Left is not raised then.
void PerkVisualisationController::OnDestroy() { UI_Management::Close(this); }

namespace UsablePerksScreen {

namespace {
constexpr int kSortingOrder = 40;
// Over the screens it may be opened from, below the options and load menus.
constexpr int kPriorityGroup = 25;
}  // namespace

void Build(engine::Scene scene) {
    engine::RectTransform* canvas = MenuWidgets::Canvas("UsablePerksCanvas", kSortingOrder, scene);
    auto* ground = engine::RectTransform::CreateObject("Screen", &canvas->gameObject());
    ground->SetAnchorMin({0, 0});
    ground->SetAnchorMax({1, 1});
    ground->SetSizeDelta({0, 0});
    ground->gameObject().AddComponent<engine::Image>()->SetColor(ShellLook::kDarkening);
    // Three cards abreast on a wide screen, one above the other on an upright one.
    const bool upright = engine::Screen::Height() > engine::Screen::Width();
    const int columns = upright ? 1 : 3;
    const int rows = upright ? 4 : 2;
    for (int i = 0; i < columns * rows; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        auto* cell =
            engine::RectTransform::CreateObject("Cell" + std::to_string(i), &ground->gameObject());
        const float left = static_cast<float>(column) / columns;
        // The extra 0.4 of a row leaves a strip free at the foot for the arrow: with 2 rows each
        // takes 1/2.4 of the height, and the lowest sixth stays empty.
        const float top = 1 - static_cast<float>(row) / (rows + 0.4f);
        cell->SetAnchorMin({left, top - 1.0f / (rows + 0.4f)});
        cell->SetAnchorMax({left + 1.0f / columns, top});
        cell->SetSizeDelta({0, 0});
        // Upright, the offset of -300 is half the card's width and centres it once the anchors
        // below move to the cell's middle.
        PerkCard* card =
            PerkCard::Build(cell->gameObject(), {upright ? -PerkCard::kCardWidth / 2 : 20.0f, 0});
        if (upright) {
            auto* holder = dynamic_cast<engine::RectTransform*>(&card->transform());
            holder->SetAnchorMin({0.5f, 0});
            holder->SetAnchorMax({0.5f, 1});
        }
        card->gameObject().SetActive(false);
    }
    auto* arrow = engine::RectTransform::CreateObject("Continue", &ground->gameObject());
    arrow->SetAnchorMin({0.5f, 0});
    arrow->SetAnchorMax({0.5f, 0});
    arrow->SetSizeDelta({320, 72});
    arrow->SetAnchoredPosition({0, 90});
    arrow->gameObject().AddComponent<engine::Image>()->SetColor(ShellLook::kPaper);
    auto* button = arrow->gameObject().AddComponent<engine::Button>();
    auto* label = engine::RectTransform::CreateObject("Label", &arrow->gameObject());
    label->SetAnchorMin({0, 0});
    label->SetAnchorMax({1, 1});
    label->SetSizeDelta({0, 0});
    auto* text = label->gameObject().AddComponent<engine::Text>();
    text->SetFontSize(ShellLook::kLineFontSize);
    text->SetColor(ShellLook::kInk);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetText(Localisation::ui().BaseText(LocalisationUI::Base::Continue) + "  >");
    arrow->gameObject().SetActive(false);
    auto* screen = ground->gameObject().AddComponent<PerkVisualisationController>();
    screen->priorityGroup = kPriorityGroup;
    screen->continueArrowHolder = &arrow->gameObject();
    // The listener holds a Ref and checks it, so a click after the controller is gone does
    // nothing.
    engine::Ref<PerkVisualisationController> screenRef(screen);
    button->onClick.AddListener([screenRef] {
        if (PerkVisualisationController* s = screenRef.Get()) s->LeaveScreen();
    });
}

}  // namespace UsablePerksScreen
