#include "ui/TypeWriterEffect.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/io/TextTools.h"

namespace {

std::string FirstCharacters(std::string_view text, size_t count) {
    size_t offset = 0;
    char32_t codePoint = 0;
    for (size_t i = 0; i < count && engine::TextTools::NextCodePoint(text, offset, codePoint);) ++i;
    return std::string(text.substr(0, offset));
}

}  // namespace

void TypeWriterEffect::StartAnimatingText() {
    typingActive = true;
    timeBetweenLettersUsed = timeBetweenLettersSet;
    reveal_ = StartCoroutine(Reveal());
}

void TypeWriterEffect::SkipToNextText() {
    StopCoroutine(reveal_);
    if (textBox) textBox->SetText(textContent);
    Finish();
}

void TypeWriterEffect::Finish() {
    typingActive = false;
    TypingDone.Raise();
}

void TypeWriterEffect::Update() {
    if (!typingActive) return;
    if (engine::Input::GetMouseButtonDown(0)) timeBetweenLettersUsed = 0;
    if (engine::Input::GetMouseButtonUp(0)) timeBetweenLettersUsed = timeBetweenLettersSet;
    if (engine::Input::GetMouseButtonDown(1)) SkipToNextText();
}

engine::Routine TypeWriterEffect::Reveal() {
    const size_t length = engine::TextTools::CodePointCount(textContent);
    const size_t step = static_cast<size_t>(std::max(1, numberOfLettersRevealed));
    size_t i = 0;
    for (; i <= length; i += step) {
        if (textBox) textBox->SetText(FirstCharacters(textContent, i));
        co_await engine::WaitForSeconds(timeBetweenLettersUsed);
    }
    if (i - step != length) {
        if (textBox) textBox->SetText(textContent);
        co_await engine::WaitForSeconds(timeBetweenLettersUsed);
    }
    Finish();
}
