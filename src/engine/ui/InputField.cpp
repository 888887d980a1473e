#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

int Length(const std::string& s) { return static_cast<int>(RichText::Decode(s).size()); }

}  // namespace

Text* InputField::TextComponent() const { return textComponent_.Get(); }
void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    if (text) text->SetRichText(false);
    Refresh();
}
Graphic* InputField::Placeholder() const { return placeholder_.Get(); }
void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Refresh();
}

void InputField::SetText(std::string text) { Set(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::Set(std::string text, bool notify) {
    std::u32string cps = RichText::Decode(text);
    // A single line: line breaks typed or pasted do not stay.
    std::erase_if(cps, [](char32_t c) { return c == '\n' || c == '\r'; });
    if (characterLimit_ > 0 && static_cast<int>(cps.size()) > characterLimit_)
        cps.resize(characterLimit_);
    std::string clean = RichText::Encode(cps);
    if (clean == text_) return;
    text_ = std::move(clean);
    int n = static_cast<int>(cps.size());
    caret_ = std::min(caret_, n);
    anchor_ = std::min(anchor_, n);
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    Set(text_, true);
}

void InputField::SetCaretPosition(int position) {
    caret_ = anchor_ = std::clamp(position, 0, Length(text_));
}

void InputField::SelectAll() {
    anchor_ = 0;
    caret_ = Length(text_);
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (!focused_) textBeforeEdit_ = text_;
    focused_ = true;
    caret_ = anchor_ = Length(text_);
    if (EventSystem* es = EventSystem::Current()) es->SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() { End(false); }

void InputField::End(bool restore) {
    if (!focused_) return;
    focused_ = false;
    if (restore) Set(textBeforeEdit_, true);
    anchor_ = caret_;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    End(false);
}

void InputField::EraseSelection() {
    if (!HasSelection()) return;
    std::u32string cps = RichText::Decode(text_);
    int lo = std::min(anchor_, caret_), hi = std::max(anchor_, caret_);
    cps.erase(lo, hi - lo);
    caret_ = anchor_ = lo;
    Set(RichText::Encode(cps), true);
}

void InputField::Insert(std::u32string_view typed) {
    if (typed.empty()) return;
    std::u32string cps = RichText::Decode(text_);
    int lo = std::min(anchor_, caret_), hi = std::max(anchor_, caret_);
    cps.erase(lo, hi - lo);
    std::u32string add(typed);
    if (characterLimit_ > 0) {
        int room = characterLimit_ - static_cast<int>(cps.size());
        if (room <= 0)
            add.clear();
        else if (static_cast<int>(add.size()) > room)
            add.resize(room);
    }
    cps.insert(lo, add);
    caret_ = anchor_ = lo + static_cast<int>(add.size());
    Set(RichText::Encode(cps), true);
}

void InputField::OnUpdateSelected() {
    if (!focused_) return;
    bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    bool ctrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    int n = Length(text_);
    auto move = [&](int to) {
        caret_ = std::clamp(to, 0, n);
        if (!shift) anchor_ = caret_;
    };
    if (ctrl && Input::GetKeyDown(KeyCode::A)) SelectAll();
    if (Input::GetKeyDown(KeyCode::LeftArrow))
        move(!shift && HasSelection() ? std::min(anchor_, caret_) : caret_ - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow))
        move(!shift && HasSelection() ? std::max(anchor_, caret_) : caret_ + 1);
    if (Input::GetKeyDown(KeyCode::Home)) move(0);
    if (Input::GetKeyDown(KeyCode::End)) move(n);
    if (Input::GetKeyDown(KeyCode::Delete)) {
        if (HasSelection()) {
            EraseSelection();
        } else if (caret_ < n) {
            anchor_ = caret_ + 1;
            EraseSelection();
        }
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        End(true);
        return;
    }
    std::u32string typed;
    for (char32_t c : RichText::Decode(Input::InputString())) {
        if (c == '\b') {
            Insert(typed);
            typed.clear();
            if (HasSelection()) {
                EraseSelection();
            } else if (caret_ > 0) {
                anchor_ = caret_ - 1;
                EraseSelection();
            }
        } else if (c == '\n') {
            Insert(typed);
            typed.clear();
            onSubmit.Invoke(text_);
            End(false);
            return;
        } else if (c >= 0x20 && c != 0x7F) {
            typed.push_back(c);
        }
    }
    Insert(typed);
}

void InputField::Refresh() {
    if (Text* t = textComponent_.Get()) t->SetText(text_);
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

}  // namespace engine
