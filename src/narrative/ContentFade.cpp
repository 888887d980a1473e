#include "narrative/ContentFade.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "narrative/InkController.h"

void ContentFade::Awake() { m_TextComponent = gameObject().GetComponent<engine::Text>(); }

void ContentFade::Start() {
    if (!inkController) inkController = engine::FindObjectOfType<InkController>();
}

const engine::MethodTable* ContentFade::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method("Fade", &ContentFade::Fade),
        engine::Method("SetCompletelyVisible", &ContentFade::SetCompletelyVisible),
        engine::Method("ActivateButton", &ContentFade::ActivateButton)};
    return &table;
}

void ContentFade::Fade() {
    if (runningFade_.IsRunning()) {
        engine::Log::Error("Double FadeIn " + gameObject().Name());
        return;
    }
    fadingCancelled = false;
    runningFade_ = StartCoroutine(FadeIn());
}

engine::Routine ContentFade::FadeIn() {
    engine::Text* text = m_TextComponent.Get();
    if (!text) co_return;
    text->ForceMeshUpdate();
    auto& characters = text->GetTextInfo().characterInfo;
    const int count = static_cast<int>(characters.size());
    opacity_.assign(count, 0);
    for (auto& character : characters) character.color.a = 0;
    const int step = std::max(1, 255 / std::max(1, RolloverCharacterSpread));
    int startingCharacterRange = 0;
    int currentCharacter = 0;
    while (true) {
        auto& info = text->GetTextInfo().characterInfo;
        if (static_cast<int>(info.size()) != count) break;
        bool ended = false;
        for (int i = startingCharacterRange; i <= currentCharacter && i < count; ++i) {
            if (!info[i].isVisible) continue;
            opacity_[i] = static_cast<std::uint8_t>(std::min(255, opacity_[i] + step));
            if (i > startingCharacterRange && opacity_[i] == 255) {
                ++startingCharacterRange;
                if (startingCharacterRange >= count - kTrailingCharacters) {
                    ended = true;
                    break;
                }
            }
        }
        // A layout in between (the column settling) gives every character its full colour
        // back, so each step writes them all.
        for (int i = 0; i < count; ++i) info[i].color.a = opacity_[i] / 255.0f;
        // A short text never brings its leading character within reach of the end; it is
        // done once every character it shows is.
        bool allShown = currentCharacter + 1 >= count;
        for (int i = 0; allShown && i < count; ++i)
            if (info[i].isVisible && opacity_[i] < 255) allShown = false;
        if (ended || allShown) break;
        if (currentCharacter + 1 < count) ++currentCharacter;
        co_await engine::WaitForSeconds(engine::Time::deltaTime() / std::max(FadeSpeed, 0.0001f));
    }
    EndFade(true);
}

void ContentFade::EndFade(bool askForChoices) {
    if (askForChoices && !isChoice && !isMissionResult) {
        engine::Log::Info("-------*********** END OF CONTENT - FADE IN CHOICES.");
        if (InkController* runner = inkController.Get()) runner->FadeInChoices();
    }
    SetCompletelyVisible();
}

void ContentFade::SetCompletelyVisible() {
    engine::Text* text = m_TextComponent.Get();
    if (!text) return;
    if (isChoice)
        Invoke("ActivateButton", 0.1f);
    else
        text->SetColor(ColorTint);
    text->ForceMeshUpdate();
    for (auto& character : text->GetTextInfo().characterInfo) character.color.a = 1;
    opacity_.assign(opacity_.size(), 255);
    FadingEnded.Raise();
    fadingDone_ = true;
}

void ContentFade::ActivateButton() {
    auto* button = gameObject().GetComponentInParent<engine::Button>(true);
    if (!button) {
        engine::Log::Info(gameObject().Name() + " couldn't find Button");
        return;
    }
    button->SetInteractable(true);
}

void ContentFade::Update() {
    if (runningFade_.IsRunning() && engine::Input::GetMouseButtonDown(0)) {
        StopCoroutine(runningFade_);
        runningFade_ = {};
        SetCompletelyVisible();
        fadingCancelled = true;
    }
    if (fadingCancelled && !isChoice && !isMissionResult && engine::Input::GetMouseButtonUp(0)) {
        if (InkController* runner = inkController.Get()) runner->ShowChoicesInstantly();
        fadingCancelled = false;
    }
}
