#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/backend/headless/TestDriver.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// A 32x32 PNG made here, so the benchmark needs no files.
std::string SmallPng() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 40, 255));
    std::string bytes(64 * 1024, '\0');
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    IMG_SavePNG_RW(s, rw, 0);
    bytes.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return bytes;
}

// 500 widgets on a 1920x1080 canvas (a third of them text, in 20 laid-out columns of buttons
// with labels) and 200 world sprites under the main camera.
void BuildScene() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->SetOrthographicSize(10);
    auto sprite = Picture::FromRaster("tile", SmallPng(), {32, 32});
    for (int i = 0; i < 200; ++i) {
        GameObject* o = GameObject::Create("Sprite" + std::to_string(i));
        o->transform().SetPosition({-16.f + (i % 20) * 1.7f, -9.f + (i / 20) * 1.9f, 0});
        o->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    }
    auto* canvasRect = RectTransform::CreateObject("Canvas", nullptr);
    canvasRect->gameObject().AddComponent<Canvas>();
    canvasRect->gameObject().AddComponent<CanvasScaler>();
    int widgets = 0;
    for (int column = 0; column < 20; ++column) {
        auto* col = RectTransform::CreateObject("Column" + std::to_string(column),
                                                &canvasRect->gameObject());
        col->SetAnchors({0, 0}, {0, 1});
        col->SetPivot({0, 0.5f});
        col->SetAnchoredPosition({10.f + column * 95, 0});
        col->SetSizeDelta({90, 0});
        auto* group = col->gameObject().AddComponent<VerticalLayoutGroup>();
        group->SetSpacing(4);
        group->SetChildForceExpandHeight(false);
        ++widgets;
        while (widgets < (column + 1) * 25) {
            auto* cell = RectTransform::CreateObject("Cell", &col->gameObject());
            auto* image = cell->gameObject().AddComponent<Image>();
            image->SetColor({0.2f, 0.3f, 0.4f, 0.9f});
            cell->gameObject().AddComponent<Button>();
            cell->gameObject().AddComponent<LayoutElement>()->SetPreferredHeight(40);
            auto* label = RectTransform::CreateObject("Label", &cell->gameObject());
            label->SetAnchors({0, 0}, {1, 1});
            label->SetSizeDelta({0, 0});
            auto* text = label->gameObject().AddComponent<Text>();
            text->SetText("Item " + std::to_string(widgets));
            text->SetFontSize(18);
            text->SetAlignment(TextAnchor::MiddleCenter);
            text->SetRaycastTarget(false);
            widgets += 2;
            if (widgets < (column + 1) * 25) {
                auto* icon = RectTransform::CreateObject("Icon", &col->gameObject());
                icon->gameObject().AddComponent<Image>()->SetSprite(sprite);
                icon->gameObject().AddComponent<LayoutElement>()->SetPreferredHeight(36);
                ++widgets;
            }
        }
    }
}

void MoveMouse(headless::TestDriver& driver, int frame) {
    Vector2 at{static_cast<float>(100 + (frame * 37) % 1700),
               static_cast<float>(100 + (frame * 53) % 900)};
    driver.Platform().InjectInput([at] { Input::ReportMousePosition(at); });
}

void BM_HeadlessLayoutAndEvents(benchmark::State& state) {
    Log::SetEcho(false);
    headless::TestDriver driver;
    BuildScene();
    driver.Step(2);
    int frame = 0;
    for (auto _ : state) {
        MoveMouse(driver, ++frame);
        driver.Step();
    }
}
BENCHMARK(BM_HeadlessLayoutAndEvents)->Unit(benchmark::kMillisecond);

void BM_SdlSoftwareFullFrame(benchmark::State& state) {
    Log::SetEcho(false);
    headless::TestDriver driver;
    sdl::WindowOptions options;
    options.offscreen = true;
    options.software = true;
    options.width = 1920;
    options.height = 1080;
    auto platform = sdl::SdlPlatform::Create(options);
    if (!platform) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    BuildScene();
    driver.Step(2);
    platform->Render();
    int frame = 0;
    // Presenting is part of the frame: until then SDL only queues the draw calls.
    for (auto _ : state) {
        MoveMouse(driver, ++frame);
        driver.Step();
        platform->Render();
    }
}
BENCHMARK(BM_SdlSoftwareFullFrame)->Unit(benchmark::kMillisecond);

}  // namespace
