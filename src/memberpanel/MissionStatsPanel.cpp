#include "memberpanel/MissionStatsPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "interface/miniTooltip.h"
#include "memberpanel/DisplayMissionStats.h"

namespace {

// The shell's paper card and ink, so the panel sits with the other cards of the game.
constexpr engine::Color kPaper{0.93f, 0.90f, 0.83f, 1};
constexpr engine::Color kInk{0.13f, 0.12f, 0.11f, 1};
constexpr engine::Color kTrack{0.36f, 0.34f, 0.31f, 1};
constexpr float kPadding = 20;
constexpr float kTitleWidth = 280;
constexpr float kFontSize = 22;
constexpr float kIconSize = 40;
constexpr int kLines = 12;
constexpr float kWordWidth = 180;
// The longest danger word, Russian "very high" in capitals, at the panel's font size.
constexpr float kDangerWordWidth = 210;

constexpr float kValues = kTitleWidth + 12;

using Shape = MissionStatsPanel::Shape;

// Where a line puts its parts: beside each other, or stacked with the title over the value.
// Set for each line as it is made.
struct Layout {
    Shape shape = Shape::Wide;
    bool stacked = false;
    float padding = kPadding;
    float fontSize = kFontSize;
    float rowHeight = MissionStatsPanel::kLineHeight;
    float lineWidth = MissionStatsPanel::kWidth - 2 * kPadding;
    float iconStep = kIconSize + 8;
    float wordWidth = kDangerWordWidth;
    float percentWidth = kWordWidth;
    // The columns of the card shape; the right one holds the danger word beside its bar.
    float leftWidth = 0;
    float rightWidth = 0;
    float expectedWidth = 90;
    float LineHeight() const { return stacked ? 2 * rowHeight : rowHeight; }
    float TextHeight() const { return rowHeight; }
    float ValueWidth() const { return stacked ? lineWidth : lineWidth - kValues; }
    float IconSize() const { return std::min(kIconSize, TextHeight()); }
};
Layout layout;

Layout LayoutFor(Shape shape) {
    Layout l;
    l.shape = shape;
    switch (shape) {
        case Shape::Wide:
            break;
        case Shape::Upright:
            l.stacked = true;
            l.rowHeight = MissionStatsPanel::kUprightRowHeight;
            l.lineWidth = MissionStatsPanel::kUprightWidth / 2 - 2 * kPadding;
            break;
        case Shape::InCard:
            l.stacked = true;
            l.padding = 10;
            l.fontSize = MissionStatsPanel::kInCardFontSize;
            l.rowHeight = MissionStatsPanel::kInCardRowHeight;
            l.leftWidth = 190;
            l.rightWidth = MissionStatsPanel::kInCardWidth - 3 * l.padding - l.leftWidth;
            l.lineWidth = l.leftWidth;
            l.iconStep = MissionStatsPanel::kInCardRowHeight + 6;
            l.wordWidth = 160;
            l.percentWidth = 60;
            l.expectedWidth = 60;
            break;
    }
    return l;
}

// In the card the level stands alone on the top row and the costs span both columns; the
// other lines sit in pairs, two rows each, counted in rows from the top.
struct CardPlace {
    int row;
    int column;  // -1 spans both
    bool stacked;
};
constexpr CardPlace kCardPlaces[] = {
    {0, -1, false}, {1, 0, true}, {1, 1, true}, {3, -1, true}, {5, 0, true},  {5, 1, true},
    {7, 0, true},   {7, 1, true}, {9, 0, true}, {9, 1, true},  {11, 0, true}, {11, 1, true},
};
constexpr int kCardRows = 13;

// A part of a line at x in the side-by-side layout: titles start at 0, values at kValues.
engine::RectTransform* Box(const std::string& name, engine::GameObject& parent, float x,
                           float width, float height) {
    float y = 0;
    if (layout.stacked) {
        const float half = layout.rowHeight / 2;
        const bool value = x >= kValues;
        y = value ? -half : half;
        if (value)
            x -= kValues;
        else
            width = layout.lineWidth;
    }
    auto* rect = engine::RectTransform::CreateObject(name, &parent);
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetAnchoredPosition({x, y});
    rect->SetSizeDelta({width, height});
    return rect;
}

// Titles may wrap onto a second line; numbers and words of one value stay on one.
engine::Text* Label(const std::string& name, engine::GameObject& parent, float x, float width,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft,
                    bool wrapping = true) {
    auto* text =
        Box(name, parent, x, width, layout.TextHeight())->gameObject().AddComponent<engine::Text>();
    text->SetFontSize(layout.fontSize);
    text->SetColor(kInk);
    text->SetAlignment(alignment);
    text->SetWrapping(wrapping);
    text->SetRaycastTarget(false);
    return text;
}

engine::Text* Value(const std::string& name, engine::GameObject& parent, float x, float width) {
    return Label(name, parent, x, width, engine::TextAnchor::MiddleLeft, false);
}

engine::Image* Icon(const std::string& name, engine::GameObject& parent, float x) {
    const float size = layout.IconSize();
    auto* image = Box(name, parent, x, size, size)->gameObject().AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    image->gameObject().AddComponent<miniTooltip>();
    image->SetEnabled(false);
    return image;
}

engine::GameObject& PinnedLine(const std::string& name, engine::GameObject& card, float x,
                               float y) {
    auto* rect = engine::RectTransform::CreateObject(name, &card);
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({x, -y});
    rect->SetSizeDelta({layout.lineWidth, layout.LineHeight()});
    return rect->gameObject();
}

// A line of the card: the object whose title is its first text, numbered from the top.
engine::GameObject& Line(const std::string& name, engine::GameObject& card, int index) {
    if (layout.shape == Shape::InCard) {
        const Layout base = LayoutFor(Shape::InCard);
        const CardPlace& place = kCardPlaces[index];
        layout.stacked = place.stacked;
        layout.lineWidth = place.column < 0    ? MissionStatsPanel::kInCardWidth - 2 * base.padding
                           : place.column == 0 ? base.leftWidth
                                               : base.rightWidth;
        const float x = base.padding + (place.column > 0 ? base.leftWidth + base.padding : 0.0f);
        return PinnedLine(name, card, x,
                          base.padding + base.rowHeight * static_cast<float>(place.row));
    }
    if (layout.shape == Shape::Upright) {
        const int column = index / MissionStatsPanel::kUprightLinesPerColumn;
        const int row = index % MissionStatsPanel::kUprightLinesPerColumn;
        return PinnedLine(name, card, kPadding + column * (layout.lineWidth + 2 * kPadding),
                          kPadding + layout.LineHeight() * static_cast<float>(row));
    }
    auto* rect = engine::RectTransform::CreateObject(name, &card);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, -kPadding - MissionStatsPanel::kLineHeight * index});
    rect->SetSizeDelta({-2 * kPadding, MissionStatsPanel::kLineHeight});
    return rect->gameObject();
}

engine::Slider* Bar(const std::string& name, engine::GameObject& line, float x, float width) {
    engine::RectTransform* rect = Box(name, line, x, width, 18);
    auto* track = rect->gameObject().AddComponent<engine::Image>();
    track->SetColor(kTrack);
    track->SetRaycastTarget(false);
    auto* slider = rect->gameObject().AddComponent<engine::Slider>();
    slider->SetInteractable(false);
    auto* fill = engine::RectTransform::CreateObject("Fill", &rect->gameObject());
    fill->SetAnchors({0, 0}, {0, 1});
    fill->SetSizeDelta({0, 0});
    fill->gameObject().AddComponent<engine::Image>()->SetRaycastTarget(false);
    slider->SetFillRect(fill);
    return slider;
}

}  // namespace

float MissionStatsPanel::Height(Shape shape) {
    switch (shape) {
        case Shape::Upright:
            return 2 * kPadding + 2 * kUprightRowHeight * kUprightLinesPerColumn;
        case Shape::InCard: {
            const Layout l = LayoutFor(shape);
            return 2 * l.padding + l.rowHeight * kCardRows;
        }
        case Shape::Wide:
            break;
    }
    return 2 * kPadding + kLineHeight * kLines;
}

float MissionStatsPanel::Width(Shape shape) {
    switch (shape) {
        case Shape::Upright:
            return kUprightWidth;
        case Shape::InCard:
            return kInCardWidth;
        case Shape::Wide:
            break;
    }
    return kWidth;
}

DisplayMissionStats* MissionStatsPanel::Build(engine::GameObject& parent, Shape shape) {
    layout = LayoutFor(shape);
    auto* cardRect = engine::RectTransform::CreateObject("MissionStats", &parent);
    cardRect->SetSizeDelta({Width(shape), Height(shape)});
    engine::GameObject& card = cardRect->gameObject();
    card.AddComponent<engine::Image>()->SetColor(kPaper);
    // Filled before the component wakes, so its first language pass finds every field.
    card.SetActive(false);
    auto* panel = card.AddComponent<DisplayMissionStats>();
    const float values = kValues;

    engine::GameObject& level = Line("Level", card, 0);
    panel->lvlValue = Label("Value", level, 0, layout.lineWidth, engine::TextAnchor::MiddleCenter);

    engine::GameObject& members = Line("RequiredMembers", card, 1);
    panel->memberTitle = Label("Title", members, 0, kTitleWidth);
    panel->memberNumber = Value("Number", members, values, layout.ValueWidth());

    engine::GameObject& skills = Line("RequiredSkills", card, 2);
    panel->skillTitle = Label("Title", skills, 0, kTitleWidth);
    panel->skill_1_Icon = Icon("Skill1", skills, values);
    panel->skill_2_Icon = Icon("Skill2", skills, values + layout.iconStep);
    panel->singleSkillText =
        Label("SkillName", skills, values + layout.iconStep, layout.ValueWidth() - layout.iconStep);
    panel->singleSkillText->gameObject().AddComponent<miniTooltip>();

    engine::GameObject& costs = Line("RequiredItems", card, 3);
    panel->costsTitle = Label("Title", costs, 0, kTitleWidth);
    const float costWidth = layout.ValueWidth() / kCostRows;
    for (int i = 0; i < kCostRows; ++i) {
        const float x = values + costWidth * static_cast<float>(i);
        const std::string n = std::to_string(i + 1);
        DisplayMissionStats::CostsField field;
        const float icon = layout.IconSize();
        field.costIcon = Icon("CostIcon" + n, costs, x);
        field.costText = Value("CostAmount" + n, costs, x + icon + 2, 44);
        field.costMaxText = Value("CostHeld" + n, costs, x + icon + 48, costWidth - icon - 50);
        panel->costFields.push_back(field);
    }

    engine::GameObject& preparation = Line("Preparation", card, 4);
    panel->successChanceTitle = Label("Title", preparation, 0, kTitleWidth);
    panel->successFactor.costText = panel->successChanceTitle;
    panel->successChance = Value("Percent", preparation, values, layout.percentWidth);
    panel->successSlider = Bar("Bar", preparation, values + layout.percentWidth + 10,
                               layout.ValueWidth() - layout.percentWidth - 10);

    engine::GameObject& danger = Line("Danger", card, 5);
    panel->riskTitle = Label("Title", danger, 0, kTitleWidth);
    panel->riskFactor.costText = panel->riskTitle;
    panel->riskText = Value("Word", danger, values, layout.wordWidth);
    panel->riskSlider = Bar("Bar", danger, values + layout.wordWidth + 10,
                            layout.ValueWidth() - layout.wordWidth - 10);

    engine::GameObject& morale = Line("Morale", card, 6);
    panel->moralTitle = Label("Title", morale, 0, kTitleWidth);
    panel->moralNumber = Value("Number", morale, values, layout.ValueWidth());

    engine::GameObject& energy = Line("Energy", card, 7);
    panel->energieTitle = Label("Title", energy, 0, kTitleWidth);
    panel->energyNumber = Value("Number", energy, values, layout.ValueWidth());

    engine::GameObject& gains = Line("Gains", card, 8);
    panel->gainsTitle = Label("Title", gains, 0, kTitleWidth);
    panel->gainsNumber = Value("Expected", gains, values + layout.iconStep, layout.expectedWidth);
    const float most = layout.iconStep + layout.expectedWidth + 2;
    panel->gainsNumberMax = Value("Most", gains, values + most, layout.ValueWidth() - most);
    panel->gainsIcon = Icon("Icon", gains, values);

    engine::GameObject& unlocks = Line("Unlocks", card, 9);
    panel->unlockedTitle = Label("Title", unlocks, 0, kTitleWidth);
    for (int i = 0; i < kUnlockSlots; ++i)
        panel->unlockIcons.push_back(Icon("Icon" + std::to_string(i + 1), unlocks,
                                          values + layout.iconStep * static_cast<float>(i)));

    engine::GameObject& boni = Line("MemberBoni", card, 10);
    panel->boniTitle = Label("Title", boni, 0, kTitleWidth);
    for (int i = 0; i < kBoniMaliSlots; ++i)
        panel->boniIcons.push_back(Icon("Icon" + std::to_string(i + 1), boni,
                                        values + layout.iconStep * static_cast<float>(i)));

    engine::GameObject& mali = Line("MemberMali", card, 11);
    panel->maliTitle = Label("Title", mali, 0, kTitleWidth);
    for (int i = 0; i < kBoniMaliSlots; ++i)
        panel->maliIcons.push_back(Icon("Icon" + std::to_string(i + 1), mali,
                                        values + layout.iconStep * static_cast<float>(i)));

    card.SetActive(true);
    layout = Layout{};
    return panel;
}
