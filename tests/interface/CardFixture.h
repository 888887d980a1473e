/*
 * Builds a Tooltip scene for other tests to derive from, on top of the emptied icon caches of its
 * base class. The constructor first resets the statics that tooltips share (event subscribers,
 * text tables, show delay) and then creates the objects. The destructor body puts the delay back
 * and drops subscribers while the driver still exists; the base class empties the icon caches
 * after that. Time is scripted at 0.01 s a frame, so a test calls MarkStart at its request and
 * then RunUntil.
 */
#pragma once

#include <string>

#include "IconFixture.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/Tooltip.h"

// A bare card on a 1000 x 600 canvas: an icon and the four texts of the two layouts, wired as
// a scene would wire them, with its first frame run.
class CardFixture : public IconFixture {
protected:
    CardFixture() {
        // Done before any object exists, so subscriptions made by the new objects are kept.
        engine::StaticEvents::ClearAll();
        engine::Screen::ReportSize(1000, 600);
        Tooltip::descriptions.clear();
        Tooltip::titles.clear();
        Tooltip::delayToShow = 0.5f;
        driver.SetFrameStep(0.01);
        canvas = engine::RectTransform::CreateObject("Canvas", nullptr);
        canvas->gameObject().AddComponent<engine::Canvas>();
        auto* root = engine::RectTransform::CreateObject("Tooltip", &canvas->gameObject());
        // Both anchors sit in the canvas's lower left corner, so an anchored position reads as
        // canvas coordinates.
        root->SetAnchors({0, 0}, {0, 0});
        root->SetPivot({0, 1});
        root->SetSizeDelta({200, 100});
        auto* face = engine::RectTransform::CreateObject("Card", &root->gameObject());
        card = root->gameObject().AddComponent<Tooltip>();
        card->tooltipCard = engine::Ref<engine::GameObject>(&face->gameObject());
        card->icon = engine::Ref<engine::Image>(Add<engine::Image>(*face, "Icon"));
        card->titleWithIcon = engine::Ref<engine::Text>(Add<engine::Text>(*face, "TitleWithIcon"));
        card->titleNoIcon = engine::Ref<engine::Text>(Add<engine::Text>(*face, "TitleNoIcon"));
        card->description = engine::Ref<engine::Text>(Add<engine::Text>(*face, "Description"));
        card->descriptionNoIcon =
            engine::Ref<engine::Text>(Add<engine::Text>(*face, "DescriptionNoIcon"));
        driver.Step();
        engine::Canvas::UpdateAll();
    }
    ~CardFixture() override {
        Tooltip::delayToShow = 0.5f;
        engine::StaticEvents::ClearAll();
    }

    template <class T>
    static T* Add(engine::RectTransform& parent, const std::string& name) {
        return engine::RectTransform::CreateObject(name, &parent.gameObject())
            ->gameObject()
            .AddComponent<T>();
    }

    // Frames on the scripted clock until game time `seconds` after the first request.
    void RunUntil(float seconds) {
        while (engine::Time::time() < start + seconds) driver.Step();
    }
    // RunUntil counts from this moment, not from its own previous call: 0.3 and then 0.5 ends 0.5
    // s after the mark.
    void MarkStart() { start = engine::Time::time(); }

    bool Visible() const { return card->Visible(); }
    // A disabled image counts as no picture, even if it still holds one.
    std::string IconName() const {
        const auto& picture = card->icon->VectorImage();
        return card->icon->Enabled() && picture ? picture->Name() : "(none)";
    }

    engine::headless::TestDriver driver;
    engine::RectTransform* canvas = nullptr;
    Tooltip* card = nullptr;
    float start = 0;
};
