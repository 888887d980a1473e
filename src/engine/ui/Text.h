#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextInfo.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Typeface.h"

namespace engine {

class Camera;

// A text field: UTF-8 text in one font, with optional rich-text markup (see RichText). Layout
// happens on demand (or ForceMeshUpdate) and yields the character, word, line and link tables;
// per-character colours in those tables may be changed by effects until the next layout.
// Characters at or past MaxVisibleCharacters are laid out but not drawn.
class Text : public Graphic {
public:
    static constexpr int kAllCharacters = 99999;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    const TypefacePtr& GetFont() const;
    void SetFont(TypefacePtr font);
    float FontSize() const { return settings_.fontSize; }
    void SetFontSize(float size);
    GlyphStyle FontStyle() const { return settings_.style; }
    void SetFontStyle(GlyphStyle style);
    TextAnchor Alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor alignment);
    bool Wrapping() const { return settings_.wrapping; }
    void SetWrapping(bool wrapping);
    TextOverflow Overflow() const { return settings_.overflow; }
    void SetOverflow(TextOverflow overflow);
    bool RichText() const { return settings_.richText; }
    void SetRichText(bool rich);
    float LineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing);
    int MaxVisibleCharacters() const { return maxVisibleCharacters_; }
    void SetMaxVisibleCharacters(int count) { maxVisibleCharacters_ = count; }

    // Lays the text out now; per-character colours go back to the text's colours.
    void ForceMeshUpdate();
    // The layout of the current text, made first when something changed.
    TextInfo& GetTextInfo();
    int CharacterCount() { return GetTextInfo().characterCount; }
    int WordCount() { return GetTextInfo().wordCount; }
    // Per-character colours are read at draw time; kept for effects written as "edit, then push".
    void UpdateVertexData() {}

    // The index in the link table of the link under a screen point, or -1.
    int FindIntersectingLink(Vector2 screen, const Camera* camera);

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    void Draw(const UiDrawContext& context) const override;

    // Raised whenever any text field's text changes.
    static Event<Text*> textChanged;

private:
    void MarkDirty() { dirty_ = true; }
    void EnsureLayout() const;

    std::string text_;
    TypefacePtr font_;
    TextSettings settings_;
    int maxVisibleCharacters_ = kAllCharacters;
    mutable TextInfo info_;
    mutable bool dirty_ = true;
    mutable Vector2 laidOutSize_{-1, -1};
    mutable Color laidOutColor_;
};

}  // namespace engine
