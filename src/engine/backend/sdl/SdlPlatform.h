#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Platform.h"
#include "engine/render/DrawList.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl {

class SdlRenderer;

struct WindowOptions {
    std::string title = "Resistance";
    int width = 1280;
    int height = 720;
    // SDL's offscreen video driver: nothing is shown and no display is needed (screenshots).
    bool offscreen = false;
    // The software renderer, whatever the machine offers.
    bool software = false;
    // What the pictures' textures may take together before the least recently drawn go.
    std::size_t pictureMemoryBytes = std::size_t{384} << 20;
};

// The window backend: a resizable SDL window, its renderer drawing every camera and canvas,
// input from SDL events (touch included) and the real clock.
class SdlPlatform : public Platform {
public:
    // Null, with a log line, when SDL cannot give a window and a renderer.
    static std::unique_ptr<SdlPlatform> Create(const WindowOptions& options);
    ~SdlPlatform() override;

    void PollInput() override;
    // Draws and shows the frame, unless it would show exactly what the window already shows.
    void Render() override;
    bool LastFrameUnchanged() const override { return lastUnchanged_; }
    void WaitForInput(double seconds) override;
    double Now() override;
    void OpenURL(std::string_view url) override;
    void ShowFatalError(std::string_view message) override;

    // Draws the scene as it is now into the back buffer, without showing it.
    void DrawFrame();
    // Shows what DrawFrame drew.
    void Present();
    // Writes what the last DrawFrame drew as a PNG; false with a log line on failure.
    bool SavePng(const std::string& path);
    // What the picture cache holds now: textures and their pixel bytes.
    std::size_t CachedTextureCount() const;
    std::size_t CachedTextureBytes() const;
    std::size_t VectorRasterisations() const;
    // How many glyphs the last DrawFrame drew from a face that lacks them, as empty boxes.
    std::size_t MissingGlyphCount() const;
    // What the last DrawFrame drew, as RGBA rows from the top.
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);
    // The frames per second a window should not exceed: the display's refresh rate, 60 when
    // the display does not say. Presenting waits for the display only where the renderer
    // really has vsync; software renderers and many virtual machines do not.
    int FrameCap() const;

private:
    SdlPlatform() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
    DrawList list_;
    DrawnFrame shown_;
    bool lastUnchanged_ = false;
    unsigned long long startCounter_ = 0;
    bool offscreen_ = false;
};

}  // namespace engine::sdl
