#include "ui/NewspaperView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/MenuWidgets.h"
#include "ui/NewsText.h"
#include "ui/ShellLook.h"

namespace NewspaperView {
namespace {

constexpr float kHeadlineSize = 44;
constexpr float kArrowSize = 96;
constexpr float kArrowGlyphSize = 72;
// Tall enough for the longest week's news, short enough for a landscape screen.
constexpr float kPageHeight = 720;

engine::RectTransform* Page(engine::GameObject& area, const char* name) {
    engine::RectTransform* page = engine::RectTransform::CreateObject(name, &area);
    page->SetAnchors({0.14f, 0.5f}, {0.86f, 0.5f});
    page->SetSizeDelta({0, kPageHeight});
    MenuWidgets::Fill(page, ShellLook::kPaper);

    engine::RectTransform* headBox =
        engine::RectTransform::CreateObject("Headline", &page->gameObject());
    headBox->SetAnchors({0.05f, 0.76f}, {0.95f, 0.96f});
    headBox->SetSizeDelta({0, 0});
    engine::Text* headline =
        MenuWidgets::Label(headBox->gameObject(), "Text", kHeadlineSize, ShellLook::kInk);
    headline->SetFontStyle(engine::GlyphStyle::Bold);

    engine::RectTransform* rule = engine::RectTransform::CreateObject("Rule", &page->gameObject());
    rule->SetAnchors({0.05f, 0.745f}, {0.95f, 0.75f});
    rule->SetSizeDelta({0, 3});
    MenuWidgets::Fill(rule, ShellLook::kInk)->SetRaycastTarget(false);

    engine::RectTransform* bodyBox =
        engine::RectTransform::CreateObject("Body", &page->gameObject());
    bodyBox->SetAnchors({0.06f, 0.04f}, {0.94f, 0.72f});
    bodyBox->SetSizeDelta({0, 0});
    engine::Text* body = MenuWidgets::Label(bodyBox->gameObject(), "Text", ShellLook::kLineFontSize,
                                            ShellLook::kInk);
    body->SetAlignment(engine::TextAnchor::UpperLeft);
    auto* news = page->gameObject().AddComponent<NewsText>();
    news->newsText = body;
    return page;
}

void Arrow(engine::GameObject& area, NewspaperManager* manager, bool right) {
    engine::Button* button = MenuWidgets::TextButton(area, right ? "RightArrow" : "LeftArrow",
                                                     {right ? 0.93f : 0.07f, 0.5f}, {0, 0},
                                                     {kArrowSize, kArrowSize}, ShellLook::kAccent);
    engine::Text* glyph = MenuWidgets::FirstText(&button->gameObject());
    glyph->SetText(right ? "›" : "‹");
    glyph->SetFontSize(kArrowGlyphSize);
    engine::Ref<NewspaperManager> carousel(manager);
    // The right arrow shows the next page, which waits on the right: it enters from the right.
    button->onClick.AddListener([carousel, right] {
        if (carousel) carousel->ButtonClickSlideNewspapers(!right);
    });
}

}  // namespace

NewspaperManager* Build(engine::GameObject& parent) {
    engine::RectTransform* area = MenuWidgets::Stretched("Newspaper", parent);
    MenuWidgets::Fill(area, {0, 0, 0, 0});
    engine::GameObject& root = area->gameObject();
    const bool active = root.ActiveSelf();
    root.SetActive(false);
    auto* manager = root.AddComponent<NewspaperManager>();
    manager->leftNewspaper = Page(root, kPageNames[0]);
    manager->centerNewspaper = Page(root, kPageNames[1]);
    manager->rightNewspaper = Page(root, kPageNames[2]);
    Arrow(root, manager, false);
    Arrow(root, manager, true);
    root.SetActive(active);
    return manager;
}

void Fill(engine::RectTransform& page, const NewsData& news) {
    if (auto* head = page.gameObject().transform().Find("Headline/Text"))
        if (auto* text = head->gameObject().GetComponent<engine::Text>())
            text->SetText(news.newsHeadline);
    if (auto* text = page.gameObject().GetComponent<NewsText>()) text->Setup(news);
}

}  // namespace NewspaperView
