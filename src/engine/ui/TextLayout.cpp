#include "engine/ui/TextLayout.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

bool IsBlank(char32_t c) {
    return c == '\n' || c == '\t' || u_isUWhiteSpace(static_cast<UChar32>(c)) ||
           u_iscntrl(static_cast<UChar32>(c));
}

bool IsWordCharacter(char32_t c) { return u_isalnum(static_cast<UChar32>(c)); }

bool IsApostrophe(char32_t c) { return c == '\'' || c == 0x2019; }

// Scripts written without spaces may break between any two of their characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

GlyphStyle StyleOf(const StyledCharacter& c, GlyphStyle base) {
    bool bold = c.bold || base == GlyphStyle::Bold || base == GlyphStyle::BoldItalic;
    bool italic = c.italic || base == GlyphStyle::Italic || base == GlyphStyle::BoldItalic;
    return static_cast<GlyphStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}

struct Measured {
    float advance = 0;
    float ascent = 0;
    float lineSkip = 0;
};

void CountWords(TextInfo& info) {
    int n = info.characterCount;
    for (int i = 0; i < n;) {
        char32_t c = info.characterInfo[i].character;
        if (!IsWordCharacter(c)) {
            ++i;
            continue;
        }
        int first = i;
        while (i < n) {
            char32_t d = info.characterInfo[i].character;
            bool inner = IsApostrophe(d) && i + 1 < n &&
                         IsWordCharacter(info.characterInfo[i + 1].character);
            if (!IsWordCharacter(d) && !inner) break;
            ++i;
        }
        info.wordInfo.push_back({first, i - 1, i - first});
    }
    info.wordCount = static_cast<int>(info.wordInfo.size());
}

// Below this share of its size a text no longer shrinks for a long word; the word breaks.
constexpr float kSmallestShrink = 0.6f;

struct Pass {
    TextInfo info;
    // The widest run of characters the wrapping may not break.
    float widestWord = 0;
};

Pass LayoutAt(std::string_view text, const TextSettings& s, Rect box, float scale) {
    Pass pass;
    TextInfo& info = pass.info;
    ParsedText parsed = RichText::Parse(text, s.richText);
    const int n = static_cast<int>(parsed.characters.size());
    info.characterCount = n;
    info.characterInfo.resize(n);
    FontMetrics& metrics = FontMetrics::Current();
    static const Typeface fallback("none", FontFile{});
    const Typeface& font = s.font ? *s.font : fallback;

    std::vector<Measured> measured(n);
    for (int i = 0; i < n; ++i) {
        const StyledCharacter& sc = parsed.characters[i];
        CharacterInfo& ci = info.characterInfo[i];
        ci.character = sc.character;
        ci.sourceIndex = sc.sourceIndex;
        ci.pointSize = sc.size.value_or(s.fontSize) * scale;
        ci.style = StyleOf(sc, s.style);
        ci.linkIndex = sc.linkIndex;
        Color c = sc.color.value_or(s.color);
        if (sc.color) c.a *= s.color.a;
        ci.color = c;
        GlyphStyle synth;
        const FontFile& file = font.FileFor(ci.style, synth);
        int px = std::max(1, static_cast<int>(std::lround(ci.pointSize)));
        GlyphStyle spacingSynth;
        const FontFile& spacingFile = font.LineSpacing()->FileFor(ci.style, spacingSynth);
        LineMetrics lm = metrics.Line(spacingFile, px, spacingSynth);
        measured[i].ascent = lm.ascent;
        measured[i].lineSkip = lm.lineSkip;
        // The glyph itself is placed by its own face's ascent, whatever spaces the lines.
        ci.ascent = &spacingFile == &file ? lm.ascent : metrics.Line(file, px, synth).ascent;
        ci.fontFile = &file;
        ci.synthesised = synth;
        if (sc.character != '\n') {
            GlyphMetrics glyph = metrics.Glyph(file, px, synth, sc.character);
            if (!glyph.provided && font.Fallback()) {
                GlyphStyle fallbackSynth;
                const FontFile& fallbackFile = font.Fallback()->FileFor(ci.style, fallbackSynth);
                GlyphMetrics other = metrics.Glyph(fallbackFile, px, fallbackSynth, sc.character);
                if (other.provided) {
                    glyph = other;
                    ci.fontFile = &fallbackFile;
                    ci.synthesised = fallbackSynth;
                    ci.ascent = metrics.Line(fallbackFile, px, fallbackSynth).ascent;
                }
            }
            measured[i].advance = glyph.advance;
        }
    }

    // Break into lines: [start, end) per line, with its width without trailing blanks.
    struct Line {
        int start, end;
        float width;
    };
    std::vector<Line> lines;
    const bool wrap = s.wrapping && box.width > 0;
    int start = 0;
    float width = 0;
    int lastBreak = -1;  // index of the first character after a break opportunity
    for (int i = 0; i < n; ++i) {
        char32_t c = parsed.characters[i].character;
        if (c == '\n') {
            lines.push_back({start, i + 1, width});
            start = i + 1;
            width = 0;
            lastBreak = -1;
            continue;
        }
        bool blank = IsBlank(c);
        if (wrap && !blank && i > start && width + measured[i].advance > box.width + 0.01f) {
            int cut = lastBreak > start ? lastBreak : i;
            if (BreaksAnywhere(c) || (i > 0 && BreaksAnywhere(parsed.characters[i - 1].character)))
                cut = std::max(cut, i);
            float w = 0;
            for (int k = start; k < cut; ++k) w += measured[k].advance;
            lines.push_back({start, cut, w});
            start = cut;
            width = 0;
            for (int k = start; k < i; ++k) width += measured[k].advance;
            lastBreak = -1;
        }
        width += measured[i].advance;
        if (blank)
            lastBreak = i + 1;
        else if (BreaksAnywhere(c))
            lastBreak = i;
    }
    if (start < n || lines.empty()) lines.push_back({start, n, width});

    float word = 0;
    for (int i = 0; i < n; ++i) {
        const char32_t c = parsed.characters[i].character;
        word = IsBlank(c) || BreaksAnywhere(c) ? 0 : word + measured[i].advance;
        pass.widestWord = std::max(pass.widestWord, word);
    }

    GlyphStyle synth;
    const FontFile& baseFile = font.LineSpacing()->FileFor(s.style, synth);
    LineMetrics baseLine = metrics.Line(
        baseFile, std::max(1, static_cast<int>(std::lround(s.fontSize * scale))), synth);

    float total = 0;
    std::vector<float> heights, ascents, widths;
    for (const Line& l : lines) {
        float h = 0, a = 0;
        for (int k = l.start; k < l.end; ++k) {
            h = std::max(h, measured[k].lineSkip);
            a = std::max(a, measured[k].ascent);
        }
        if (h == 0) {
            h = baseLine.lineSkip;
            a = baseLine.ascent;
        }
        h *= s.lineSpacing;
        float w = 0, visibleEnd = 0;
        for (int k = l.start; k < l.end; ++k) {
            w += measured[k].advance;
            if (!IsBlank(parsed.characters[k].character)) visibleEnd = w;
        }
        heights.push_back(h);
        ascents.push_back(a);
        widths.push_back(visibleEnd);
        total += h;
        info.preferredWidth = std::max(info.preferredWidth, visibleEnd);
    }
    info.preferredHeight = total;

    Vector2 align = AnchorFractions(s.alignment);
    float top = box.yMax() - (box.height - total) * align.y;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        float x = box.xMin() + (box.width - widths[li]) * align.x;
        bool cut = s.overflow == TextOverflow::Truncate && top - heights[li] < box.yMin() - 0.01f;
        for (int k = l.start; k < l.end; ++k) {
            CharacterInfo& ci = info.characterInfo[k];
            ci.lineNumber = static_cast<int>(li);
            ci.bottomLeft = {x, top - heights[li]};
            ci.topRight = {x + measured[k].advance, top};
            ci.baseline = top - ascents[li];
            ci.isVisible = !cut && !IsBlank(ci.character);
            x += measured[k].advance;
        }
        info.lineInfo.push_back({l.start, l.end - 1, top, heights[li], widths[li]});
        top -= heights[li];
    }
    info.lineCount = static_cast<int>(lines.size());

    for (size_t li = 0; li < parsed.linkIds.size(); ++li) {
        LinkInfo link{parsed.linkIds[li], -1, 0};
        for (int k = 0; k < n; ++k)
            if (info.characterInfo[k].linkIndex == static_cast<int>(li)) {
                if (link.linkTextFirstCharacterIndex < 0) link.linkTextFirstCharacterIndex = k;
                ++link.linkTextLength;
            }
        if (link.linkTextFirstCharacterIndex < 0) link.linkTextFirstCharacterIndex = 0;
        info.linkInfo.push_back(link);
    }
    info.linkCount = static_cast<int>(info.linkInfo.size());
    CountWords(info);
    return pass;
}

}  // namespace

// A word wider than the box would be cut inside itself ("Gewerkschaftsse" / "kretär"); the
// whole text shrinks instead until its widest word fits, as far as a size still legible.
TextInfo TextLayout::Layout(std::string_view text, const TextSettings& s, Rect box) {
    Pass pass = LayoutAt(text, s, box, 1);
    if (!s.wrapping || box.width <= 0) return std::move(pass.info);
    float scale = 1;
    // Glyph advances round to whole pixels, so one proportional step may fall a little short.
    for (int attempt = 0; attempt < 4 && pass.widestWord > box.width + 0.01f; ++attempt) {
        scale = std::max(kSmallestShrink, scale * box.width / pass.widestWord * 0.99f);
        pass = LayoutAt(text, s, box, scale);
        if (scale == kSmallestShrink) break;
    }
    return std::move(pass.info);
}

}  // namespace engine
