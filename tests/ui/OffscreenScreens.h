#pragma once

#include <array>
#include <memory>
#include <ostream>

#include "base/GlobalEvent.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "localisation/Localisation.h"

// The screens the interface is drawn on in the screenshot tests: SDL's software renderer on
// an offscreen window, so no display is needed; the pictures go next to the test binary.
struct ScreenSize {
    int width, height;
    const char* name;
};

inline void PrintTo(const ScreenSize& c, std::ostream* os) { *os << c.name; }

inline std::unique_ptr<engine::sdl::SdlPlatform> OffscreenPlatform(int width, int height) {
    engine::sdl::WindowOptions options;
    options.offscreen = true;
    options.software = true;
    options.width = width;
    options.height = height;
    return engine::sdl::SdlPlatform::Create(options);
}

inline constexpr std::array<Localisation::Language, 7> kEveryLanguage = {
    Localisation::Language::English,          Localisation::Language::German,
    Localisation::Language::French,           Localisation::Language::Spanish,
    Localisation::Language::Russian,          Localisation::Language::Japanese,
    Localisation::Language::SimplifiedChinese};

// Changes the game's language and waits until its texts have been rewritten; true at once when
// it is the language already.
inline bool SwitchLanguage(engine::headless::TestDriver& driver, Localisation::Language language) {
    if (Localisation::CurrentLanguage() == language) return true;
    bool updated = false;
    const engine::SubscriptionId id =
        GlobalEvent::Change_UpdateLanguage.Subscribe([&updated] { updated = true; });
    Localisation::ChangeLanguage(language);
    const bool done = driver.RunUntil([&updated] { return updated; }, 300);
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(id);
    return done;
}
