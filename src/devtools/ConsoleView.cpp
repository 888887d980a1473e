/*
 * The on-screen side of the developer console: a log box and an input field on a canvas that
 * survives scene loads. Ensure builds the widgets once and leaves them hidden, and Start ties them
 * to the controller's events. A submitted line goes through runCommand to the controller, whose
 * logChanged event brings the new text back to updateLogStr. Update handles the toggle key, the
 * arrow keys for the history and the focus that runCommand asks for through refocus_.
 */
#include "devtools/ConsoleView.h"

#include "devtools/ConsoleScript.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"

namespace {

// Above every screen and menu of the game: a developer must reach it wherever the game hangs.
constexpr int kSortingOrder = 90;
// Still 16 pixels on the smallest screens the game runs on.
constexpr float kLineFontSize = 26;

}  // namespace

ConsoleView::ConsoleView() : console_(std::make_unique<ConsoleController>()) {}

void ConsoleView::Start() {
    logSub_ = console_->logChanged.Subscribe(
        [this](const std::vector<std::string>& log) { onLogChanged(log); });
    visibilitySub_ =
        console_->visibilityChanged.Subscribe([this](bool v) { onVisibilityChanged(v); });
    // Lines logged before the subscription above raised no event here, so the present log is drawn
    // once by hand.
    updateLogStr(&console_->log());
    if (engine::InputField* field = inputField.Get())
        field->onSubmit.AddListener([this](const std::string&) { runCommand(); });
}

void ConsoleView::OnDestroy() {
    console_->logChanged.Unsubscribe(logSub_);
    console_->visibilityChanged.Unsubscribe(visibilitySub_);
    // Cleared only if it still points here, so a newer view is not forgotten.
    if (instance.Get() == this) instance = {};
}

bool ConsoleView::Visible() const {
    const engine::GameObject* container = viewContainer.Get();
    return container && container->ActiveSelf();
}

void ConsoleView::Update() {
    if (engine::Input::GetKeyDown(kToggleKey)) {
        toggleVisibility();
        return;
    }
    if (!Visible()) return;
    if (refocus_) {
        refocus_ = false;
        if (engine::InputField* field = inputField.Get()) field->ActivateInputField();
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::UpArrow)) BrowseHistory(-1);
    if (engine::Input::GetKeyDown(engine::KeyCode::DownArrow)) BrowseHistory(1);
}

// The cursor runs from 0, the oldest line, to history.size(), which stands for a fresh empty line.
// With three entries it rests at 3: Up shows entry 2, then 1, then 0 and stays there, while Down
// walks back until the field is empty again.
void ConsoleView::BrowseHistory(int step) {
    const std::vector<std::string>& history = console_->commandHistory();
    engine::InputField* field = inputField.Get();
    if (!field || history.empty()) return;
    if (historyCursor_ > history.size()) historyCursor_ = history.size();
    if (step < 0 && historyCursor_ > 0) --historyCursor_;
    if (step > 0 && historyCursor_ < history.size()) ++historyCursor_;
    field->SetText(historyCursor_ < history.size() ? history[historyCursor_] : std::string());
    field->SetCaretPosition(static_cast<int>(field->GetText().size()));
}

void ConsoleView::runCommand() {
    engine::InputField* field = inputField.Get();
    if (!field) return;
    // Copied out first, because the command may destroy the field before the line has been stored
    // in the history.
    const std::string line = field->GetText();
    console_->runCommandString(line);
    // Back to the place after the newest entry, so the next Up brings the line just run.
    historyCursor_ = console_->commandHistory().size();
    // A command may have hidden or destroyed the console; only a live field is emptied.
    if (engine::InputField* still = inputField.Get()) still->SetTextWithoutNotify("");
    // The field ends its edit once the line is handed over; the next frame takes it up again,
    // so the developer can type on.
    refocus_ = true;
}

void ConsoleView::toggleVisibility() { setVisibility(!Visible()); }

void ConsoleView::setVisibility(bool visible) {
    engine::GameObject* container = viewContainer.Get();
    if (!container) return;
    // The container is switched before the field is touched, since a field inside an inactive
    // object cannot take the focus.
    container->SetActive(visible);
    engine::InputField* field = inputField.Get();
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!field) return;
    if (visible) {
        if (events) events->SetSelectedGameObject(&field->gameObject());
        field->ActivateInputField();
        historyCursor_ = console_->commandHistory().size();
    } else {
        field->DeactivateInputField();
        // The selection is given up only if the console's own field holds it; one that belongs to
        // a game screen stays.
        if (events && events->CurrentSelectedGameObject() == &field->gameObject())
            events->SetSelectedGameObject(nullptr);
    }
}

void ConsoleView::updateLogStr(const std::vector<std::string>* newLog) {
    engine::Text* text = logTextArea.Get();
    if (!text) return;
    // The newest lines that fit the box; the older ones stay in the scroll-back and the log.
    const std::vector<std::string> none;
    const std::vector<std::string>& lines = newLog ? *newLog : none;
    auto* rect = text->gameObject().GetComponent<engine::RectTransform>();
    // Before its first layout the box has no height yet; it is filled again on the next line.
    if (rect && rect->GetRect().height <= 0) rect = nullptr;
    // Drops one line more from the top on each pass until the text fits. The text has to be set
    // each time, because PreferredHeight measures what the component holds. With 30 one-row lines
    // and room for 12, the pass with first at 18 is the one that stays. The last pass sets an
    // empty text, so the loop ends even when the newest line alone is too tall. Without a usable
    // box the first pass shows everything.
    for (size_t first = 0; first <= lines.size(); ++first) {
        std::string joined;
        for (size_t i = first; i < lines.size(); ++i) joined += (i > first ? "\n" : "") + lines[i];
        text->SetText(joined);
        if (!rect || text->PreferredHeight() <= rect->GetRect().height) return;
    }
}

ConsoleView* ConsoleView::Ensure(engine::Scene scene) {
    if (ConsoleView* existing = instance.Get()) return existing;
    engine::RectTransform* canvas =
        MenuWidgets::Canvas("DeveloperConsoleCanvas", kSortingOrder, scene);
    // The view sits on the canvas object, so keeping the canvas keeps the controller with its
    // history and log across scene changes.
    engine::DontDestroyOnLoad(&canvas->gameObject());
    auto* view = canvas->gameObject().AddComponent<ConsoleView>();
    instance = engine::Ref<ConsoleView>(view);

    // The upper part of any screen, whatever its shape, so the game stays visible below.
    engine::RectTransform* container = MenuWidgets::Stretched("Console", canvas->gameObject());
    // Anchored from a quarter of the height up to the top edge, which leaves the lowest quarter of
    // the screen uncovered.
    container->SetAnchors({0, 0.25f}, {1, 1});
    MenuWidgets::Fill(container, {0.06f, 0.06f, 0.07f, 0.92f});
    engine::RectTransform* logBox =
        MenuWidgets::Stretched("Log", container->gameObject(), {16, 64}, {-16, -10});
    auto* log = logBox->gameObject().AddComponent<engine::Text>();
    log->SetFontSize(kLineFontSize);
    log->SetColor(ShellLook::kPaper);
    // Text grows upward from the lower edge, so the newest line is right above the input field.
    log->SetAlignment(engine::TextAnchor::LowerLeft);
    log->SetWrapping(true);
    // Lets clicks on the log pass through the text instead of being caught by it.
    log->SetRaycastTarget(false);

    engine::RectTransform* inputBox = MenuWidgets::Stretched("Input", container->gameObject());
    // Both anchors lie on the bottom edge, so the offsets alone give the height: from 8 to 56, a
    // strip of 48. The log box begins at 64, which leaves a gap of 8 between the two.
    inputBox->SetAnchors({0, 0}, {1, 0});
    inputBox->SetOffsetMin({16, 8});
    inputBox->SetOffsetMax({-16, 56});
    MenuWidgets::Fill(inputBox, {0.16f, 0.16f, 0.18f, 1});
    auto* field = inputBox->gameObject().AddComponent<engine::InputField>();
    engine::Text* typed =
        MenuWidgets::Label(inputBox->gameObject(), "Text", kLineFontSize, ShellLook::kPaper);
    typed->SetAlignment(engine::TextAnchor::MiddleLeft);
    typed->SetWrapping(false);
    field->SetTextComponent(typed);

    view->viewContainer = engine::Ref<engine::GameObject>(&container->gameObject());
    view->logTextArea = engine::Ref<engine::Text>(log);
    view->inputField = engine::Ref<engine::InputField>(field);
    // Only the container is hidden. The canvas with this component stays active, so Update keeps
    // running and can hear the toggle key.
    container->gameObject().SetActive(false);
    // The script is handed over once and then emptied, so a view built again later does not play
    // it a second time. It runs while the console is hidden, as it talks to the controller and not
    // to the field.
    if (!startupScript.empty()) {
        ConsoleScript::Start(scene, view->console(), std::move(startupScript));
        startupScript.clear();
    }
    return view;
}
