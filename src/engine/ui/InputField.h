#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Text;

// A single-line text entry. Clicking it (or ActivateInputField) starts editing: typed text
// goes in at the caret, replacing a selection; arrows, Home and End move the caret (with Shift
// they extend the selection); Backspace and Delete erase; Return submits and ends editing;
// Escape ends editing and restores the text from before. A submit from the keys starts editing
// too. Positions count code points.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    UiEvent<const std::string&> onSubmit;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // 0: no limit; otherwise the most code points the field takes.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    Text* TextComponent() const;
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const;
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    int CaretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    int SelectionAnchorPosition() const { return anchor_; }
    int SelectionFocusPosition() const { return caret_; }
    void SelectAll();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected() override;
    void OnSubmit() override { ActivateInputField(); }
    void OnDeselect() override;

private:
    void Set(std::string text, bool notify);
    void Insert(std::u32string_view typed);
    void EraseSelection();
    bool HasSelection() const { return anchor_ != caret_; }
    void Refresh();
    void End(bool restore);

    std::string text_;
    std::string textBeforeEdit_;
    int characterLimit_ = 0;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
    int caret_ = 0;
    int anchor_ = 0;
};

}  // namespace engine
