#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/DrawList.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/UiDrawContext.h"

using namespace engine;

class TextTest : public UiFixture {
protected:
    Text* MakeText(const std::string& content, Vector2 size = {800, 200},
                   SystemLanguage language = SystemLanguage::English) {
        auto* rt = Rect("Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        auto* t = rt->gameObject().AddComponent<Text>();
        t->SetFont(FontRegistry::ForLanguage(language));
        t->SetFontSize(30);
        t->SetText(content);
        return t;
    }
};

TEST_F(TextTest, CountsCharactersAndWordsInEnglishRussianJapaneseAndRichText) {
    struct Case {
        const char* name;
        std::string text;
        SystemLanguage language;
        int characters, words, lastOfFirstWord;
    };
    const Case cases[] = {
        {"english", "Meet at the bridge, don't be late.", SystemLanguage::English, 34, 7, 3},
        {"russian", "Встреча у моста в полночь", SystemLanguage::Russian, 25, 5, 6},
        {"japanese", "橋で会おう。遅れるな", SystemLanguage::Japanese, 10, 2, 4},
        {"rich", "<b>Zada</b> sees <color=#ff0000>the <i>red</i></color> door",
         SystemLanguage::English, 22, 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text* t = MakeText(c.text, {800, 200}, c.language);
        TextInfo& info = t->GetTextInfo();
        EXPECT_EQ(info.characterCount, c.characters);
        EXPECT_EQ(info.wordCount, c.words);
        ASSERT_FALSE(info.wordInfo.empty());
        EXPECT_EQ(info.wordInfo[0].lastCharacterIndex, c.lastOfFirstWord);
        for (const CharacterInfo& ch : info.characterInfo) {
            if (ch.character != ' ') {
                EXPECT_GT(ch.topRight.x - ch.bottomLeft.x, 0) << "no advance for a glyph";
            }
        }
        DestroyImmediate(&t->gameObject());
    }
}

TEST_F(TextTest, LatinTextDrawsCharactersItsFaceLacksFromTheCjkFallback) {
    // A language menu lists every language in its own script, whatever the current language.
    Text* t = MakeText("Deutsch 日本語", {800, 200}, SystemLanguage::German);
    const TextInfo& info = t->GetTextInfo();
    ASSERT_EQ(info.characterCount, 11);
    ASSERT_NE(info.characterInfo[0].fontFile, nullptr);
    EXPECT_EQ(info.characterInfo[0].fontFile->path, std::string(FontRegistry::kDejaVuSans));
    for (int i = 8; i < 11; ++i) {
        ASSERT_NE(info.characterInfo[i].fontFile, nullptr);
        EXPECT_EQ(info.characterInfo[i].fontFile->path, std::string(FontRegistry::kNotoSansCjk))
            << i;
        EXPECT_GT(info.characterInfo[i].topRight.x - info.characterInfo[i].bottomLeft.x, 0);
    }
}

TEST_F(TextTest, GlyphsOfTheFallbackFaceStandOnTheLinesBaseline) {
    Text* t = MakeText("Studio 日本", {800, 200}, SystemLanguage::German);
    const TextInfo& info = t->GetTextInfo();
    ASSERT_EQ(info.characterCount, 9);
    const CharacterInfo& latin = info.characterInfo[0];
    const CharacterInfo& cjk = info.characterInfo[7];
    ASSERT_NE(latin.ascent, cjk.ascent) << "the two faces must differ for this to show anything";
    EXPECT_EQ(latin.baseline, cjk.baseline);
    DrawList list;
    UiDrawContext context{list, nullptr, 1};
    t->Draw(context);
    const DrawCommand* drawnLatin = nullptr;
    const DrawCommand* drawnCjk = nullptr;
    for (const DrawCommand& c : list.Commands()) {
        if (c.type != DrawCommand::Type::Glyph) continue;
        if (c.codepoint == U'S') drawnLatin = &c;
        if (c.codepoint == U'日') drawnCjk = &c;
    }
    ASSERT_TRUE(drawnLatin && drawnCjk);
    // Without a camera the draw list holds canvas units, y upwards: each glyph's top lies its own
    // face's ascent above the one baseline.
    EXPECT_NEAR(drawnLatin->position.y - latin.ascent, drawnCjk->position.y - cjk.ascent, 0.5f);
}

TEST_F(TextTest, RichTextColoursAndStylesApplyPerCharacter) {
    Text* t = MakeText("a<color=#00ff0080>b<b>c</b></color>d<#1357f2>e</color>");
    t->SetColor({1, 1, 1, 1});
    auto& chars = t->GetTextInfo().characterInfo;
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_EQ(chars[0].color, (Color{1, 1, 1, 1}));
    EXPECT_NEAR(chars[1].color.g, 1, 1e-6);
    EXPECT_NEAR(chars[1].color.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(chars[2].style, GlyphStyle::Bold);
    EXPECT_EQ(chars[3].color, (Color{1, 1, 1, 1}));
    EXPECT_NEAR(chars[4].color.b, 0xf2 / 255.f, 1e-6);
}

TEST_F(TextTest, UnknownTagsStayInTheText) {
    Text* t = MakeText("<wave>hi</wave>");
    EXPECT_EQ(t->CharacterCount(), 15);
}

TEST_F(TextTest, WrappingBreaksAtSpacesAndKeepsWordsWhole) {
    Text* t = MakeText("alpha beta gamma delta", {140, 400});
    TextInfo& info = t->GetTextInfo();
    EXPECT_GT(info.lineCount, 1);
    for (const WordInfo& w : info.wordInfo)
        EXPECT_EQ(info.characterInfo[w.firstCharacterIndex].lineNumber,
                  info.characterInfo[w.lastCharacterIndex].lineNumber);
    t->SetWrapping(false);
    EXPECT_EQ(t->GetTextInfo().lineCount, 1);
}

// Regression: a word wider than its box was cut inside itself ("Gewerkschaftsse" / "kretär").
TEST_F(TextTest, AWordWiderThanTheBoxShrinksTheTextUntilItFitsWhole) {
    struct Case {
        const char* name;
        std::string text;
        std::string longestWord;
        SystemLanguage language;
    };
    const Case cases[] = {
        {"german", "Gewerkschaftssekretär", "Gewerkschaftssekretär", SystemLanguage::German},
        {"russian", "Преподавательница", "Преподавательница", SystemLanguage::Russian},
        {"after a short word", "der Gewerkschaftssekretär", "Gewerkschaftssekretär",
         SystemLanguage::German},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A box a fifth narrower than the longest word at the text's own size.
        const float box = MakeText(c.longestWord, {800, 200}, c.language)->PreferredWidth() * 0.8f;
        Text* t = MakeText(c.text, {box, 400}, c.language);
        TextInfo& info = t->GetTextInfo();
        for (const WordInfo& w : info.wordInfo)
            EXPECT_EQ(info.characterInfo[w.firstCharacterIndex].lineNumber,
                      info.characterInfo[w.lastCharacterIndex].lineNumber);
        EXPECT_LT(info.characterInfo[0].pointSize, 30);
        EXPECT_GT(info.characterInfo[0].pointSize, 30 * 0.6f);
        for (const LineInfo& line : info.lineInfo) EXPECT_LE(line.width, box + 0.01f);
    }
}

TEST_F(TextTest, TextsWhoseWordsFitKeepTheirSizeAndOneFarTooLongStillBreaks) {
    Text* fits = MakeText("alpha beta gamma delta", {140, 400});
    EXPECT_FLOAT_EQ(fits->GetTextInfo().characterInfo[0].pointSize, 30);
    Text* wide = MakeText("Gewerkschaftssekretär", {800, 400}, SystemLanguage::German);
    const float word = wide->PreferredWidth();
    dynamic_cast<RectTransform*>(&wide->transform())->SetSizeDelta({word * 0.4f, 400});
    TextInfo& info = wide->GetTextInfo();
    // Below the smallest legible size the word breaks rather than shrinking further.
    EXPECT_FLOAT_EQ(info.characterInfo[0].pointSize, 30 * 0.6f);
    EXPECT_GT(info.lineCount, 1);
}

TEST_F(TextTest, MaxVisibleCharactersLimitsWhatIsDrawnNotWhatIsLaidOut) {
    Text* t = MakeText("Hello world");
    DrawList list;
    UiDrawContext context{list, nullptr, 1};
    t->SetMaxVisibleCharacters(0);
    t->Draw(context);
    EXPECT_TRUE(list.Commands().empty());
    t->SetMaxVisibleCharacters(7);
    t->Draw(context);
    EXPECT_EQ(list.Commands().size(), 6u);  // "Hello w" less the blank
    EXPECT_EQ(t->CharacterCount(), 11);
}

TEST_F(TextTest, PerCharacterColoursHoldUntilTheNextLayout) {
    Text* t = MakeText("fade");
    auto& info = t->GetTextInfo();
    info.characterInfo[1].color.a = 0;
    t->UpdateVertexData();
    DrawList list;
    UiDrawContext context{list, nullptr, 1};
    t->Draw(context);
    EXPECT_EQ(list.Commands().size(), 3u);
    t->ForceMeshUpdate();
    EXPECT_EQ(t->GetTextInfo().characterInfo[1].color.a, 1);
}

TEST_F(TextTest, LinkHitTestFindsTheLinkUnderThePointer) {
    Text* t = MakeText(
        "Ask <link=\"ID02\"><#f27213>Vudo</color></link> and <link=ID03>Dodiv</link>.", {900, 100});
    t->SetAlignment(TextAnchor::MiddleLeft);
    TextInfo& info = t->GetTextInfo();
    ASSERT_EQ(info.linkCount, 2);
    EXPECT_EQ(info.linkInfo[0].GetLinkID(), "ID02");
    EXPECT_EQ(info.linkInfo[1].GetLinkID(), "ID03");
    EXPECT_EQ(info.linkInfo[1].linkTextLength, 5);
    auto centreOf = [&](int index) {
        const CharacterInfo& c = info.characterInfo[index];
        Vector2 local = (c.bottomLeft + c.topRight) * 0.5f;
        return Vector2(t->transform().TransformPoint(local));
    };
    Canvas::UpdateAll();
    EXPECT_EQ(t->FindIntersectingLink(centreOf(info.linkInfo[0].linkTextFirstCharacterIndex + 1),
                                      nullptr),
              0);
    EXPECT_EQ(
        t->FindIntersectingLink(centreOf(info.linkInfo[1].linkTextFirstCharacterIndex), nullptr),
        1);
    EXPECT_EQ(t->FindIntersectingLink(centreOf(0), nullptr), -1);
}

TEST_F(TextTest, MissingFontIsReportedWithItsPackage) {
    LogCapture capture;
    Typeface missing("Nowhere", FontFile{"/usr/share/fonts/truetype/dejavu/NotThere.ttf", 0});
    EXPECT_FALSE(FontRegistry::Available(missing));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "fonts-dejavu-core"));
    EXPECT_TRUE(FontRegistry::Available(*FontRegistry::ForLanguage(SystemLanguage::Japanese)));
}

// The CJK faces' own line height is about 1.45 em against the game font's 1.16: spaced by
// their own metrics, a one-line label laid out for the game's font overflowed in Japanese and
// Chinese. Lines are spaced as the game's font, while each glyph keeps its own face.
TEST_F(TextTest, JapaneseAndChineseLinesAreSpacedAsTheGamesFont) {
    const float latin = MakeText("Morale")->GetTextInfo().preferredHeight;
    ASSERT_GT(latin, 0.f);
    for (SystemLanguage language : {SystemLanguage::Japanese, SystemLanguage::ChineseSimplified}) {
        TextInfo& info = MakeText("士気の低下\n逮捕", {800, 200}, language)->GetTextInfo();
        EXPECT_FLOAT_EQ(info.preferredHeight, 2 * latin);
        ASSERT_FALSE(info.characterInfo.empty());
        EXPECT_NE(info.characterInfo[0].fontFile, &FontRegistry::Default()->Regular())
            << "drawn from the CJK face";
    }
}
