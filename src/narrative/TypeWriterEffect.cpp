#include "narrative/TypeWriterEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "narrative/DynamicText.h"

namespace {

constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;

// Where the next letter ends: one whole UTF-8 character, so a half letter never shows.
size_t NextLetterEnd(const std::string& text, size_t at) {
    if (at >= text.size()) return text.size();
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

}  // namespace

void TypeWriterEffect::StartAnimatingText() {
    StopAllCoroutines();
    typing_ = true;
    StartCoroutine(Type());
}

engine::Routine TypeWriterEffect::Type() {
    size_t shown = 0;
    float owed = 0;
    while (shown < textContent.size()) {
        if (engine::Input::GetMouseButtonDown(kRightButton)) break;
        if (engine::Input::GetMouseButton(kLeftButton)) {
            shown = NextLetterEnd(textContent, shown);
        } else {
            owed += engine::Time::deltaTime();
            while (owed >= secondsPerLetter && shown < textContent.size()) {
                owed -= secondsPerLetter;
                shown = NextLetterEnd(textContent, shown);
            }
        }
        if (engine::Text* box = textBox.Get()) box->SetText(textContent.substr(0, shown));
        co_await engine::NextFrame();
    }
    Finish();
}

void TypeWriterEffect::Finish() {
    if (engine::Text* box = textBox.Get()) box->SetText(textContent);
    typing_ = false;
    if (auto* view = engine::FindObjectOfType<DynamicText>())
        view->CheckForChoicesWhenTypewriterIsDone();
}
