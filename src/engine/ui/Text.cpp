#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/FontRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

Event<Text*> Text::textChanged;

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    MarkDirty();
    textChanged.Raise(this);
}

const TypefacePtr& Text::GetFont() const {
    if (!font_) const_cast<Text*>(this)->font_ = FontRegistry::Default();
    return font_;
}

void Text::SetFont(TypefacePtr font) {
    font_ = std::move(font);
    MarkDirty();
}

void Text::SetFontSize(float size) {
    settings_.fontSize = size;
    MarkDirty();
}
void Text::SetFontStyle(GlyphStyle style) {
    settings_.style = style;
    MarkDirty();
}
void Text::SetAlignment(TextAnchor alignment) {
    settings_.alignment = alignment;
    MarkDirty();
}
void Text::SetWrapping(bool wrapping) {
    settings_.wrapping = wrapping;
    MarkDirty();
}
void Text::SetOverflow(TextOverflow overflow) {
    settings_.overflow = overflow;
    MarkDirty();
}
void Text::SetRichText(bool rich) {
    settings_.richText = rich;
    MarkDirty();
}
void Text::SetLineSpacing(float spacing) {
    settings_.lineSpacing = spacing;
    MarkDirty();
}

void Text::EnsureLayout() const {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    Rect box = rt ? rt->GetRect() : Rect{};
    Vector2 size{box.width, box.height};
    if (!dirty_ && size == laidOutSize_ && laidOutColor_ == GetColor()) return;
    TextSettings s = settings_;
    s.font = GetFont().get();
    s.color = GetColor();
    info_ = TextLayout::Layout(text_, s, box);
    laidOutSize_ = size;
    laidOutColor_ = GetColor();
    dirty_ = false;
}

void Text::ForceMeshUpdate() {
    dirty_ = true;
    EnsureLayout();
}

TextInfo& Text::GetTextInfo() {
    EnsureLayout();
    return info_;
}

int Text::FindIntersectingLink(Vector2 screen, const Camera* camera) {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) return -1;
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screen, camera);
    if (!local) return -1;
    EnsureLayout();
    for (const CharacterInfo& c : info_.characterInfo) {
        if (c.linkIndex < 0) continue;
        if (local->x >= c.bottomLeft.x && local->x <= c.topRight.x && local->y >= c.bottomLeft.y &&
            local->y <= c.topRight.y)
            return c.linkIndex;
    }
    return -1;
}

float Text::PreferredWidth() const {
    // Unwrapped width: what the text needs on one line per paragraph.
    TextSettings s = settings_;
    s.font = GetFont().get();
    s.wrapping = false;
    return TextLayout::Layout(text_, s, {}).preferredWidth;
}

float Text::PreferredHeight() const {
    EnsureLayout();
    return info_.preferredHeight;
}

void Text::Draw(const UiDrawContext& context) const {
    EnsureLayout();
    const Typeface& font = *GetFont();
    // Pixels per local unit, so glyphs are rasterised at the size they appear.
    Vector2 o = context.ToScreen(transform().TransformPoint({0, 0}));
    Vector2 up = context.ToScreen(transform().TransformPoint({0, 1}));
    float scale = Vector2::Distance(o, up);
    int limit = std::min(maxVisibleCharacters_, info_.characterCount);
    for (int i = 0; i < limit; ++i) {
        const CharacterInfo& c = info_.characterInfo[i];
        if (!c.isVisible) continue;
        Color color = DrawnColor(context, c.color);
        if (color.a <= 0) continue;
        GlyphStyle synth;
        const FontFile* file = &font.FileFor(c.style, synth);
        if (c.fontFile) {
            file = c.fontFile;
            synth = c.synthesised;
        }
        int px = std::max(1, static_cast<int>(std::lround(c.pointSize * scale)));
        Vector2 topLeft =
            context.ToScreen(transform().TransformPoint({c.bottomLeft.x, c.baseline + c.ascent}));
        context.list.AddGlyph(file, px, synth, c.character, topLeft, color);
    }
}

}  // namespace engine
