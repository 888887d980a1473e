#include "ui/IngameSettingsButton.h"

#include "audio/SoundManager.h"
#include "base/LoadingScreenState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "ui/QuitMenue.h"

void IngameSettingsButton::Awake() {
    if (Instance && Instance.Get() != this) {
        engine::Log::Error("Multiple IngameSettingsButton found");
        // The whole button goes: without its component a second gear would sit there for good.
        engine::Destroy(&gameObject());
        return;
    }
    Instance = engine::Ref<IngameSettingsButton>(this);
    claimed_ = true;
    engine::DontDestroyOnLoad(&gameObject().transform().Root()->gameObject());
    if (!image) image = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    if (!canvasGroup)
        canvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    if (image) image->SetEnabled(false);
    settingsChanged_ = QuitMenue::OnCanShowSettingsChanged.Subscribe(
        this, &IngameSettingsButton::OnSettingsChanged);
    InvokeRepeating("PollQuitMenuAllowance", 0, kAllowancePollSeconds);
}

void IngameSettingsButton::OnDestroy() {
    if (!claimed_) return;
    QuitMenue::OnCanShowSettingsChanged.Unsubscribe(settingsChanged_);
    if (Instance.Get() == this) Instance = {};
}

const engine::MethodTable* IngameSettingsButton::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method("PollQuitMenuAllowance", &IngameSettingsButton::PollQuitMenuAllowance)};
    return &table;
}

bool IngameSettingsButton::IsVisible() const {
    const float alpha = canvasGroup ? canvasGroup->Alpha() : 1;
    return isActive && alpha > 0.9f;
}

void IngameSettingsButton::ToggleVisibility(bool show) {
    isActive = show;
    if (!temporaryHidden && image) image->SetEnabled(show);
}

void IngameSettingsButton::HideTemporary(bool start) {
    temporaryHidden = start;
    if (!image) return;
    if (start)
        image->SetEnabled(false);
    else if (isActive)
        image->SetEnabled(true);
}

void IngameSettingsButton::OnSettingsChanged(bool newState) {
    // Kept in both cases: a wait that has not yet seen the loading screen go must apply this
    // value, not an older one.
    delayedState = newState;
    if (!LoadingScreenState::IsEnabled) {
        ToggleVisibility(newState);
        return;
    }
    if (!delayRoutine.IsRunning()) delayRoutine = StartCoroutine(ApplyAfterLoadingScreen());
}

engine::Routine IngameSettingsButton::ApplyAfterLoadingScreen() {
    while (LoadingScreenState::IsEnabled) {
        if (isActive) ToggleVisibility(false);
        co_await engine::NextFrame();
    }
    ToggleVisibility(delayedState);
}

void IngameSettingsButton::PollQuitMenuAllowance() {
    if (!canvasGroup) return;
    QuitMenue* menu = QuitMenue::instance.Get();
    const bool allowed = menu && menu->QuitMenuAllowed();
    canvasGroup->SetAlpha(allowed ? 1.0f : 0.0f);
    canvasGroup->SetInteractable(allowed);
}

void IngameSettingsButton::OnPointerClick(engine::PointerEventData& eventData) {
    if (eventData.button != engine::PointerEventData::InputButton::Left) return;
    QuitMenue* menu = QuitMenue::instance.Get();
    if (!menu || !menu->QuitMenuAllowed()) return;
    SoundManager::Play(SoundManager::UI::MouseClick);
    menu->ToggleMenue();
}
