/*
 * Builds the glossary's canvas, tab, scrolling list and entries in code and hands the parts to a
 * HelpFoldOut component. Ensure is the way in: it returns the glossary that exists or has Build
 * make one. Build first sets the references the component needs, then calls SetUp, which makes the
 * entries through the Entry function given to it as template, and only then moves the finished
 * root out of the scene. Clicks on the tab and on entries go back to the component through
 * references tested at the time of the click.
 */
#include "ui/HelpFoldOutView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/HelpFoldOut.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"
#include "ui/UserInput.h"

namespace {

// Above the chapter's own canvas, below the message log, the tooltip card and the pause menu.
constexpr int kSortingOrder = 5;
constexpr float kTabWidth = 72;
constexpr float kTabHeight = 150;
constexpr float kPanelWidth = 660;
// Fits the list inside the panel: 660 less the list's insets of 12 and 30 leaves 618.
constexpr float kEntryWidth = 600;
constexpr float kHeaderHeight = 64;
constexpr float kTopMargin = 140;
// Together with the top margin this makes the panel 270 shorter than the canvas.
constexpr float kBottomMargin = 130;
constexpr engine::Color kEntryPaper{0.97f, 0.95f, 0.90f, 1};
constexpr engine::Color kRule{0.80f, 0.77f, 0.70f, 1};

engine::Text* TextIn(engine::GameObject& parent, float size, engine::TextAnchor alignment) {
    auto* text = parent.AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor(ShellLook::kInk);
    text->SetAlignment(alignment);
    // HelpFoldOutEntry::Refit sets a width and then asks for the preferred height, which only
    // grows with the text because lines wrap.
    text->SetWrapping(true);
    text->SetRaycastTarget(false);
    return text;
}

// Makes a group header whose label stays empty; HelpFoldOut::UpdateTexts finds the text among its
// children, fills it and moves the header to its place.
engine::GameObject* Header(engine::GameObject& content, const std::string& name) {
    engine::RectTransform* rect =
        MenuWidgets::Box(name, content, {0.5f, 1}, {}, {kEntryWidth, kHeaderHeight});
    rect->gameObject().AddComponent<engine::LayoutElement>()->SetPreferredHeight(kHeaderHeight);
    engine::Text* label = MenuWidgets::Label(rect->gameObject(), "Text", 34, ShellLook::kAccent);
    label->SetAlignment(engine::TextAnchor::LowerLeft);
    return &rect->gameObject();
}

HelpFoldOutEntry* Entry(engine::GameObject& content) {
    // The count includes the group headers. Build makes four of them before SetUp runs, so the
    // first entry is named "Entry4".
    const int index = content.transform().ChildCount();
    engine::RectTransform* rect = MenuWidgets::Box("Entry" + std::to_string(index), content,
                                                   {0.5f, 1}, {}, {kEntryWidth, 120});
    engine::GameObject& object = rect->gameObject();
    engine::Image* background = MenuWidgets::Fill(rect, kEntryPaper);
    auto* entry = object.AddComponent<HelpFoldOutEntry>();
    entry->rectTransformInternal = engine::Ref<engine::RectTransform>(rect);
    // Refit writes the entry's height here, so the 120 given to the box is only a starting value.
    entry->layout =
        engine::Ref<engine::LayoutElement>(object.AddComponent<engine::LayoutElement>());
    // A button, so Tab and the arrows reach every entry and the list follows the selection.
    auto* button = object.AddComponent<engine::Button>();
    button->SetTargetGraphic(background);
    // The handler keeps a reference and not a bare pointer, so a click does nothing once the entry
    // or its glossary is gone.
    engine::Ref<HelpFoldOutEntry> self(entry);
    button->onClick.AddListener([self] {
        if (self && self->helpFoldOut) self->helpFoldOut->ShowEntry(*self.Get());
    });

    // Setup switches this object off for an entry without a picture, and Refit then moves the
    // texts left into its space.
    engine::RectTransform* icon = MenuWidgets::Box("Icon", object, {0, 1}, {56, -56}, {72, 72});
    auto* image = icon->gameObject().AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    entry->Icon = engine::Ref<engine::Image>(image);

    // The offsets of both texts leave room for the icon and are provisional: Refit replaces them
    // on the first text update. What it does rely on is the anchoring to the top edge and across
    // the full width, set here.
    engine::RectTransform* header = engine::RectTransform::CreateObject("Header", &object);
    header->SetAnchors({0, 1}, {1, 1});
    header->SetPivot({0.5f, 1});
    header->SetOffsetMin({104, -58});
    header->SetOffsetMax({-16, -10});
    entry->Header =
        engine::Ref<engine::Text>(TextIn(header->gameObject(), 30, engine::TextAnchor::MiddleLeft));

    engine::RectTransform* description =
        engine::RectTransform::CreateObject("Description", &object);
    description->SetAnchors({0, 1}, {1, 1});
    description->SetPivot({0.5f, 1});
    description->SetOffsetMin({104, -100});
    description->SetOffsetMax({-16, -64});
    entry->Description = engine::Ref<engine::Text>(
        TextIn(description->gameObject(), 24, engine::TextAnchor::UpperLeft));
    return entry;
}

// Low at the screen's edge, below the tabs of the contacts and the group inventory about its
// middle and clear of the inventory's card when that lies on top; on an upright screen above
// the calendar, which takes the lower corner there. The glossary outlives scene loads, so the
// place follows the screen's shape as it turns.
class TabPlace : public engine::Behaviour {
protected:
    void Update() override {
        auto* rect = GetComponent<engine::RectTransform>();
        // A square screen does not count as upright.
        const bool upright = engine::Screen::Height() > engine::Screen::Width();
        const float bottom = upright ? 420 : 50;
        // The position is that of the tab's centre, so half its height is added: 420 + 75 = 495 on
        // an upright screen, 50 + 75 = 125 otherwise.
        if (rect) rect->SetAnchoredPosition({-kTabWidth / 2, bottom + kTabHeight / 2});
    }
};

engine::GameObject* Tab(engine::GameObject& shown, HelpFoldOut& glossary) {
    // The height of 0 lasts only until TabPlace first updates.
    engine::RectTransform* rect =
        MenuWidgets::Box("Tab", shown, {1, 0}, {-kTabWidth / 2, 0}, {kTabWidth, kTabHeight});
    rect->gameObject().AddComponent<TabPlace>();
    engine::Image* background = MenuWidgets::Fill(rect, ShellLook::kMuted);
    auto* button = rect->gameObject().AddComponent<engine::Button>();
    button->SetTargetGraphic(background);
    engine::Ref<HelpFoldOut> owner(&glossary);
    button->onClick.AddListener([owner] {
        if (owner) owner->OnClickForFoldOut();
    });
    // Hidden at first to match the closed list. HelpFoldOut::ShowButtons later switches this mark
    // and "InActive" in opposite directions.
    engine::RectTransform* active =
        MenuWidgets::Stretched("Active", rect->gameObject(), {6, 6}, {-6, -6});
    MenuWidgets::Fill(active, ShellLook::kAccent)->SetRaycastTarget(false);
    active->gameObject().SetActive(false);
    glossary.buttonActive = engine::Ref<engine::GameObject>(&active->gameObject());
    glossary.buttonInActive = engine::Ref<engine::GameObject>(
        &MenuWidgets::Stretched("InActive", rect->gameObject())->gameObject());
    // A mark every language reads alike.
    MenuWidgets::Label(rect->gameObject(), "Label", 48, ShellLook::kPaper)->SetText("?");
    return &rect->gameObject();
}

engine::ScrollRect* List(engine::GameObject& panel) {
    // The inset of 30 on the right leaves the scrollbar its own strip, which runs from 22 to 8
    // inside the panel's edge.
    engine::RectTransform* view = MenuWidgets::Stretched("List", panel, {12, 12}, {-30, -12});
    MenuWidgets::Fill(view, {0, 0, 0, 0});
    view->gameObject().AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetScrollSensitivity(3);
    scroll->SetSelectionPadding(40);
    scroll->SetViewport(view);

    engine::RectTransform* content = MenuWidgets::Stretched("Content", view->gameObject());
    // Anchored and pivoted at the top, so the content grows downwards as entries get taller and a
    // larger y scrolls further down. ScrollTo in HelpFoldOut.cpp depends on that direction.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* column = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(8);
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // Widths are left alone, so headers and entries keep the 600 they were made with.
    column->SetChildControlWidth(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    content->gameObject().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);

    // A child of the panel and not of the list, whose mask would cut it off.
    engine::RectTransform* track = engine::RectTransform::CreateObject("Scrollbar", &panel);
    track->SetAnchors({1, 0}, {1, 1});
    track->SetPivot({1, 0.5f});
    track->SetOffsetMin({-22, 12});
    track->SetOffsetMax({-8, -12});
    MenuWidgets::Fill(track, kRule);
    auto* bar = track->gameObject().AddComponent<engine::Scrollbar>();
    bar->SetDirection(engine::Scrollbar::Direction::BottomToTop);
    engine::RectTransform* handle = MenuWidgets::Stretched("Handle", track->gameObject());
    MenuWidgets::Fill(handle, ShellLook::kMuted);
    bar->SetHandleRect(handle);
    // The bar runs from bottom to top, so 1 is the top of the list.
    bar->SetValueWithoutNotify(1);
    scroll->SetVerticalScrollbar(bar);
    return scroll;
}

HelpFoldOut* Build() {
    engine::RectTransform* canvasRect = MenuWidgets::Canvas("HelpFoldOutCanvas", kSortingOrder,
                                                            engine::SceneManager::GetActiveScene());
    engine::GameObject& root = canvasRect->gameObject();
    // HelpFoldOut::SetUp does nothing unless the instance is this component, so the assignment
    // that follows has to stay ahead of that call.
    auto* glossary = root.AddComponent<HelpFoldOut>();
    // A scene still loading wakes its objects later; the glossary is the one from now on.
    HelpFoldOut::instance = engine::Ref<HelpFoldOut>(glossary);
    glossary->canvas = engine::Ref<engine::Canvas>(root.GetComponent<engine::Canvas>());

    // Tab and panel share this one parent, so ToggleVisibility hides or shows both by switching a
    // single object.
    engine::GameObject& shown = MenuWidgets::Stretched("FoldOut", root)->gameObject();
    glossary->shownPart = engine::Ref<engine::GameObject>(&shown);
    Tab(shown, *glossary);

    // Stands directly left of the tab: its right edge is 72 from the screen's edge and its left
    // edge 72 + 660 = 732.
    engine::RectTransform* panel = engine::RectTransform::CreateObject("Panel", &shown);
    panel->SetAnchors({1, 0}, {1, 1});
    panel->SetPivot({1, 0.5f});
    panel->SetOffsetMin({-kTabWidth - kPanelWidth, kBottomMargin});
    panel->SetOffsetMax({-kTabWidth, -kTopMargin});
    MenuWidgets::Fill(panel, ShellLook::kPaper);
    engine::ScrollRect* scroll = List(panel->gameObject());
    glossary->scrollRect = engine::Ref<engine::ScrollRect>(scroll);
    engine::GameObject& content = scroll->Content()->gameObject();
    glossary->HelpEntryParent = engine::Ref<engine::GameObject>(&content);
    glossary->AttributesHeader = engine::Ref<engine::GameObject>(Header(content, "Attributes"));
    glossary->ItemsHeader = engine::Ref<engine::GameObject>(Header(content, "Items"));
    glossary->ActionlHeader = engine::Ref<engine::GameObject>(Header(content, "Actions"));
    glossary->GeneralHeader = engine::Ref<engine::GameObject>(Header(content, "General"));
    // The component calls this once per term, and so makes entries without knowing how they are
    // built.
    glossary->entryTemplate = [](engine::GameObject& parent) { return Entry(parent); };
    glossary->opener = engine::Ref<engine::GameObject>(&panel->gameObject());
    // The list starts closed, in step with the tab's marks. The object is switched off by hand
    // here, as Close would ask for a slide first.
    panel->gameObject().SetActive(false);
    // Needs the instance, the template and the parent from above; the entries are made during this
    // call.
    glossary->SetUp();
    // Once all of it is made: the parts made after the move would stay in the loading scene.
    engine::DontDestroyOnLoad(&root);
    // CloseOnBack looks the glossary up each time, so the hook holds no pointer that could go
    // stale.
    UserInput::hooks.closeHelp = [] { return HelpFoldOut::CloseOnBack(); };
    return glossary;
}

}  // namespace

namespace HelpFoldOutView {

// Can be called again for each scene. An existing glossary is kept, but as long as no manager has
// taken over the tab the handshake is repeated, so that the action translator is rebuilt from the
// map now loaded.
HelpFoldOut* Ensure() {
    HelpFoldOut* glossary = HelpFoldOut::Instance();
    if (!glossary) glossary = Build();
    if (glossary && !HelpFoldOut::foldOutManager.toggleHelp)
        glossary->MissionFoldOutManagerHandshake();
    return glossary;
}

}  // namespace HelpFoldOutView
