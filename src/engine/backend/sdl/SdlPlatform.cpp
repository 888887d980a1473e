#include "engine/backend/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string_view>

#include "engine/backend/sdl/SdlKeyMap.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"

namespace engine::sdl {
namespace {

void ReportSize(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    Screen::ReportSize(w, h);
}

int MouseButtonIndex(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return 0;
    if (button == SDL_BUTTON_RIGHT) return 1;
    if (button == SDL_BUTTON_MIDDLE) return 2;
    return -1;
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const WindowOptions& options) {
    if (options.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // Offscreen frames are drawn in software; without this the driver loads an EGL
        // library it never uses, which leaves its allocations behind when unloaded.
        SDL_setenv("SDL_VIDEO_EGL_DRIVER", "none", 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Window: SDL video did not start: ") + SDL_GetError());
        return nullptr;
    }
    // Without a display SDL falls back to a driver that shows nothing, and the game would run
    // unseen; that is only wanted when asked for, by the options or by SDL_VIDEODRIVER.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view chosen = driver ? driver : "";
    if (!options.offscreen && !SDL_getenv("SDL_VIDEODRIVER") &&
        (chosen.empty() || chosen == "offscreen" || chosen == "dummy")) {
        Log::Error(std::string("Window: no display to show the game on (video driver \"") +
                   std::string(chosen) +
                   "\"). Start it from a desktop session, or run it with --headless or "
                   "--screenshot <file>.");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    if (TTF_WasInit() == 0) TTF_Init();
    IMG_Init(IMG_INIT_PNG);
    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    p->offscreen_ = options.offscreen;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    p->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!p->window_) {
        Log::Error(std::string("Window: cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    if (!options.software && !options.offscreen)
        p->renderer_ = SDL_CreateRenderer(p->window_, -1,
                                          SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!p->renderer_) p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!p->renderer_) {
        Log::Error(std::string("Window: no renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    p->drawer_ = std::make_unique<SdlRenderer>(p->renderer_, options.pictureMemoryBytes);
    p->startCounter_ = SDL_GetPerformanceCounter();
    ReportSize(p->renderer_);
    float ddpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) Screen::ReportDpi(ddpi);
    SDL_Window* window = p->window_;
    Screen::SetApplyHook([window](int w, int h, bool fullScreen) {
        SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (!fullScreen) SDL_SetWindowSize(window, w, h);
    });
    Cursor::SetApplyHook([] {
        SDL_ShowCursor(Cursor::Visible() ? SDL_ENABLE : SDL_DISABLE);
        SDL_SetRelativeMouseMode(Cursor::LockState() == CursorLockMode::Locked ? SDL_TRUE
                                                                               : SDL_FALSE);
    });
    SDL_StartTextInput();
    return p;
}

SdlPlatform::~SdlPlatform() {
    Screen::SetApplyHook(nullptr);
    Cursor::SetApplyHook(nullptr);
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlPlatform::FrameCap() const {
    constexpr int kDefaultRate = 60;
    SDL_DisplayMode mode{};
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return kDefaultRate;
}

double SdlPlatform::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::OpenURL(std::string_view url) {
    std::string u(url);
    if (SDL_OpenURL(u.c_str()) != 0) Log::Warning("Application\tOpenURL failed for " + u);
}

void SdlPlatform::ShowFatalError(std::string_view message) {
    Platform::ShowFatalError(message);
    if (offscreen_ || !window_) return;
    std::string text(message);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "The game cannot go on", text.c_str(), window_);
}

void SdlPlatform::PollInput() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    float sx = ww > 0 ? static_cast<float>(w) / ww : 1,
          sy = wh > 0 ? static_cast<float>(h) / wh : 1;
    auto toScreen = [&](float x, float y) { return Vector2{x * sx, h - y * sy}; };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                // Whatever happened to the window (shown, uncovered, resized), what it shows
                // may be gone: the next frame is drawn whole.
                shown_.Forget();
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ReportSize(renderer_);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::NotifyFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::NotifyFocus(false);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None)
                    Input::ReportKey(k, e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                Input::ReportText(e.text.text);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    Input::ReportMousePosition(toScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                Input::ReportMousePosition(toScreen(e.button.x, e.button.y));
                if (int b = MouseButtonIndex(e.button.button); b >= 0)
                    Input::ReportMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_MOUSEWHEEL:
                Input::ReportScroll({e.wheel.preciseX, e.wheel.preciseY});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                Input::SetTouchSupported(true);
                TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                   : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
                Input::ReportTouch(static_cast<int>(e.tfinger.fingerId), phase,
                                   {e.tfinger.x * w, h - e.tfinger.y * h});
                break;
            }
            default:
                break;
        }
    }
}

void SdlPlatform::DrawFrame() {
    shown_.Forget();
    Canvas::UpdateAll();
    FrameBuilder::Build(list_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawer_->Draw(list_);
}

std::size_t SdlPlatform::MissingGlyphCount() const {
    std::size_t missing = 0;
    for (const DrawCommand& c : list_.Commands())
        if (c.type == DrawCommand::Type::Glyph && c.font &&
            !FontMetrics::Current().Glyph(*c.font, c.pixelSize, c.style, c.codepoint).provided)
            ++missing;
    return missing;
}

void SdlPlatform::Render() {
    Canvas::UpdateAll();
    FrameBuilder::Build(list_);
    lastUnchanged_ = shown_.Same(list_);
    if (lastUnchanged_) return;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawer_->Draw(list_);
    SDL_RenderPresent(renderer_);
    shown_.Remember(list_);
}

void SdlPlatform::Present() { SDL_RenderPresent(renderer_); }

void SdlPlatform::WaitForInput(double seconds) {
    if (seconds <= 0) return;
    SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(seconds * 1000)));
}

bool SdlPlatform::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                                width * 4) == 0;
}

bool SdlPlatform::SavePng(const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels,
                                   s->pitch) == 0 &&
              IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Error("Screenshot: cannot write " + path + " (" + SDL_GetError() + ")");
    SDL_FreeSurface(s);
    return ok;
}

std::size_t SdlPlatform::CachedTextureCount() const {
    return drawer_ ? drawer_->Textures().TextureCount() : 0;
}

std::size_t SdlPlatform::CachedTextureBytes() const {
    return drawer_ ? drawer_->Textures().TextureBytes() : 0;
}

std::size_t SdlPlatform::VectorRasterisations() const {
    return drawer_ ? drawer_->Textures().Rasterisations() : 0;
}

}  // namespace engine::sdl
