#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// An overlay canvas scaled from 1920x1080 on a headless screen, and helpers to hang rects on it.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Screen::ReportSize(1920, 1080);
        canvasRect = engine::RectTransform::CreateObject("Canvas", nullptr);
        canvas = canvasRect->gameObject().AddComponent<engine::Canvas>();
        canvasRect->gameObject().AddComponent<engine::CanvasScaler>();
        driver.Step();
    }

    // A rect with anchors, pivot, position and size, under a parent (the canvas by default).
    engine::RectTransform* Rect(const std::string& name, engine::Vector2 anchorMin,
                                engine::Vector2 anchorMax, engine::Vector2 position,
                                engine::Vector2 size, engine::RectTransform* parent = nullptr) {
        auto* rt = engine::RectTransform::CreateObject(
            name, &(parent ? parent : canvasRect)->gameObject());
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetAnchoredPosition(position);
        rt->SetSizeDelta(size);
        return rt;
    }

    engine::Image* Panel(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                         engine::RectTransform* parent = nullptr) {
        auto* rt = Rect(name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size, parent);
        return rt->gameObject().AddComponent<engine::Image>();
    }

    engine::headless::TestDriver driver;
    engine::RectTransform* canvasRect = nullptr;
    engine::Canvas* canvas = nullptr;
};
