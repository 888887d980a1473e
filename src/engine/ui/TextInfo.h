#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// One laid-out character. Positions are in the text's local space (its rect transform's).
struct CharacterInfo {
    char32_t character = 0;
    int sourceIndex = 0;     // byte offset of the character in the text (markup included)
    bool isVisible = false;  // has ink: not a blank, and not cut off by truncation
    Vector2 bottomLeft;      // the character's box: pen to advance, line top to line bottom
    Vector2 topRight;
    float baseline = 0;
    // Above the baseline, the top of the glyph's own face at its size: glyphs of a fallback face
    // or of another size hang from there, so every glyph of a line stands on one baseline.
    float ascent = 0;
    int lineNumber = 0;
    float pointSize = 0;
    GlyphStyle style = GlyphStyle::Normal;
    // The face the glyph comes from (the text's own or its fallback) and what is synthesised.
    const FontFile* fontFile = nullptr;
    GlyphStyle synthesised = GlyphStyle::Normal;
    int linkIndex = -1;
    // The colour its vertices are drawn with; effects may change it between layouts.
    Color color;
};

struct WordInfo {
    int firstCharacterIndex = 0;
    int lastCharacterIndex = 0;
    int characterCount = 0;
};

struct LinkInfo {
    std::string linkId;
    int linkTextFirstCharacterIndex = 0;
    int linkTextLength = 0;
    const std::string& GetLinkID() const { return linkId; }
};

struct LineInfo {
    int firstCharacterIndex = 0;
    int lastCharacterIndex = -1;
    float top = 0;
    float height = 0;
    float width = 0;
};

struct TextInfo {
    int characterCount = 0;
    int wordCount = 0;
    int lineCount = 0;
    int linkCount = 0;
    std::vector<CharacterInfo> characterInfo;
    std::vector<WordInfo> wordInfo;
    std::vector<LinkInfo> linkInfo;
    std::vector<LineInfo> lineInfo;
    // The laid-out block's size, for layouts and fitting.
    float preferredWidth = 0;
    float preferredHeight = 0;
};

}  // namespace engine
