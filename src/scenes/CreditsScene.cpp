#include "scenes/CreditsScene.h"

#include <algorithm>
#include <memory>

#include "base/GlobalEvent.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "scenes/MenuShellExtras.h"
#include "ui/CreditsController.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"

namespace {

constexpr engine::Color kNight{0.04f, 0.04f, 0.05f, 1};
constexpr float kRollWidth = 1100;
constexpr float kHeadingSize = 40;
// The label sits inset in the roll; the rest is air under the closing line.
constexpr float kRollMargin = 60;
// The share of the timeline the roll takes to arrive; for the rest the closing block stays
// in the middle of the screen to be read before the credits leave.
constexpr float kArrival = 0.9f;

// Moves the credits up from just below the screen as the director's playhead runs, until their
// closing block rests in the middle of the screen, and refills them when the language changes.
class CreditRoll : public engine::Behaviour {
public:
    engine::Ref<engine::PlayableDirector> director;
    engine::Ref<engine::Text> text;

protected:
    void OnEnable() override {
        languageChanged_ = GlobalEvent::Change_UpdateLanguage.Subscribe(this, &CreditRoll::Refill);
    }
    void OnDisable() override { GlobalEvent::Change_UpdateLanguage.Unsubscribe(languageChanged_); }
    void Start() override { Refill(); }
    void LateUpdate() override { Place(); }

private:
    void Refill() {
        if (text)
            text->SetText(
                CreditsScene::Markup(CreditsController::Text(Localisation::CurrentLanguage())));
        Place();
    }

    // Fitted every frame rather than once per text, so a font swapped after the words still
    // gets the room it needs.
    void Place() {
        auto* roll = gameObject().GetComponent<engine::RectTransform>();
        if (text) roll->SetSizeDelta({kRollWidth, text->PreferredHeight() + kRollMargin});
        if (!director) return;
        const double duration = director->Duration();
        const float progress =
            duration > 0 ? std::min(1.f, static_cast<float>(director->Time() / duration) / kArrival)
                         : 0;
        roll->SetAnchoredPosition(
            {0, (roll->ParentRect().height * 0.5f + roll->GetRect().height) * progress});
    }

    engine::SubscriptionId languageChanged_ = 0;
};

std::shared_ptr<engine::TimelineAsset> RollTimeline() {
    auto timeline = std::make_shared<engine::TimelineAsset>();
    timeline->name = "Credits";
    timeline->duration = CreditsScene::kRollSeconds;
    return timeline;
}

}  // namespace

std::string CreditsScene::Markup(std::string_view credits) {
    const std::string headingOpen =
        "<b><size=" + std::to_string(static_cast<int>(kHeadingSize)) + ">";
    std::string shown;
    size_t start = 0;
    while (start <= credits.size()) {
        size_t end = credits.find('\n', start);
        if (end == std::string_view::npos) end = credits.size();
        std::string_view line = credits.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.starts_with("# "))
            shown += headingOpen + std::string(line.substr(2)) + "</size></b>";
        else
            shown += line;
        if (end < credits.size()) shown += '\n';
        start = end + 1;
    }
    return shown;
}

void CreditsScene::Build(engine::Scene scene) {
    MenuShellExtras::EnsureInputAndPauseMenu(scene);
    engine::RectTransform* canvas = MenuWidgets::Canvas("CreditsSceneCanvas", 10, scene);
    engine::GameObject& root = canvas->gameObject();
    MenuWidgets::Fill(MenuWidgets::Stretched("Background", root), kNight);

    engine::RectTransform* rollRect =
        MenuWidgets::Box("CreditRoll", root, {0.5f, 0}, {0, 0}, {kRollWidth, 0});
    rollRect->SetPivot({0.5f, 1});
    engine::Text* text = MenuWidgets::Label(rollRect->gameObject(), "Text",
                                            ShellLook::kBodyFontSize, ShellLook::kPaper);
    text->SetAlignment(engine::TextAnchor::UpperCenter);
    text->SetRichText(true);
    text->SetLineSpacing(1.15f);

    engine::GameObject* holder = engine::GameObject::Create("CreditsController", scene);
    holder->SetActive(false);
    auto* director = holder->AddComponent<engine::PlayableDirector>();
    director->SetPlayableAsset(RollTimeline());
    director->SetExtrapolationMode(engine::DirectorWrapMode::None);

    auto* roll = rollRect->gameObject().AddComponent<CreditRoll>();
    roll->director = engine::Ref<engine::PlayableDirector>(director);
    roll->text = engine::Ref<engine::Text>(text);

    auto* credits = holder->AddComponent<CreditsController>();
    credits->pd = engine::Ref<engine::PlayableDirector>(director);
    credits->creditText = engine::Ref<engine::Text>(text);

    // The way out is shown rather than guessed: the button itself, and the key beside its word.
    engine::Button* leave = MenuWidgets::TextButton(root, "LeaveButton", {1, 0}, {-200, 70},
                                                    {300, 74}, ShellLook::kMuted);
    MenuWidgets::FirstText(&leave->gameObject())
        ->SetText(Localisation::ui().BaseText(LocalisationUI::Base::Leave) + " · Esc");
    engine::Ref<CreditsController> self(credits);
    leave->onClick.AddListener([self] {
        if (self) self->Leave();
    });
    holder->SetActive(true);
}
