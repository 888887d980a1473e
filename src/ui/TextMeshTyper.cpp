#include "ui/TextMeshTyper.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace {

void SetTypingPitch(float pitch) {
    if (SoundManager* manager = SoundManager::instance.Get())
        manager->ModifyContinousSoundPitch(pitch);
}

}  // namespace

void TextMeshTyper::OnEnable() {
    textChangedSubscription_ =
        engine::Text::textChanged.Subscribe(this, [this](engine::Text* t) { ON_TEXT_CHANGED(t); });
}

void TextMeshTyper::OnDisable() {
    engine::Text::textChanged.Unsubscribe(textChangedSubscription_);
    textChangedSubscription_ = 0;
    // Leaving the scene mid-story stops the reveal; its typewriter must not go on elsewhere.
    if (revealing_) {
        revealing_ = false;
        ++generation_;
        SoundManager::StopSFXContinous();
    }
}

void TextMeshTyper::ON_TEXT_CHANGED(engine::Text*) { hasTextChanged = true; }

void TextMeshTyper::StartPrintingStory(const std::string& story) {
    if (!m_TextComponent) {
        engine::Log::Error("TextMeshTyper on " + gameObject().Name() + " has no text field");
        return;
    }
    if (!story.empty()) m_TextComponent->SetText(story);
    timeBetweenCharactersUsed = timeBetweenCharactersSet;
    timeBetweenWordsUsed = timeBetweenWordsSet;
    revealing_ = true;
    StartCoroutine(revealWordByWord ? RevealWords(generation_) : RevealCharacters(generation_));
    SoundManager::PlayContinous(SoundManager::SFX::TypeWriter);
}

void TextMeshTyper::EndOfStory() {
    ++generation_;
    revealing_ = false;
    if (engine::Text* text = m_TextComponent.Get()) {
        const int length = static_cast<int>(text->GetText().size());
        text->SetMaxVisibleCharacters(std::max(text->MaxVisibleCharacters(), length));
    }
    SoundManager::StopSFXContinous();
    gameObject().BroadcastMessage("MeshTyperFinished");
}

void TextMeshTyper::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        timeBetweenCharactersUsed = 0;
        timeBetweenWordsUsed = 0;
        SetTypingPitch(1.2f);
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        timeBetweenCharactersUsed = timeBetweenCharactersSet;
        timeBetweenWordsUsed = timeBetweenWordsSet;
        SetTypingPitch(1);
    }
    if (revealing_ && engine::Input::GetMouseButtonDown(1)) {
        visibleCount += quickJump;
        if (m_TextComponent) m_TextComponent->SetMaxVisibleCharacters(visibleCount);
    }
}

engine::Routine TextMeshTyper::RevealCharacters(int generation) {
    engine::Text* text = m_TextComponent.Get();
    text->ForceMeshUpdate();
    int total = text->CharacterCount();
    visibleCount = 0;
    while (generation == generation_ && m_TextComponent) {
        if (hasTextChanged) {
            total = text->CharacterCount();
            hasTextChanged = false;
        }
        if (visibleCount > total) {
            engine::Log::Info("end of story");
            EndOfStory();
            co_return;
        }
        text->SetMaxVisibleCharacters(visibleCount);
        ++visibleCount;
        co_await engine::WaitForSeconds(timeBetweenCharactersUsed);
    }
}

engine::Routine TextMeshTyper::RevealWords(int generation) {
    engine::Text* text = m_TextComponent.Get();
    text->ForceMeshUpdate();
    const int words = text->WordCount();
    const int total = text->CharacterCount();
    int counter = 0;
    while (generation == generation_ && m_TextComponent) {
        const int w = counter % (words + 1);
        // A text without words shows whole at once rather than stepping forever.
        int shown = total;
        if (w != words)
            shown =
                w == 0
                    ? 0
                    : text->GetTextInfo().wordInfo[static_cast<size_t>(w - 1)].lastCharacterIndex +
                          1;
        text->SetMaxVisibleCharacters(shown);
        if (shown >= total) {
            EndOfStory();
            engine::Log::Info("end of story");
            co_return;
        }
        ++counter;
        co_await engine::WaitForSeconds(timeBetweenWordsUsed);
    }
}
