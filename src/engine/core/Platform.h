#pragma once

#include <string>
#include <string_view>

namespace engine {

// What a backend provides to the frame: input before the frame, drawing after LateUpdate,
// and the services of the device. The default does nothing and reads the steady clock.
class Platform {
public:
    virtual ~Platform() = default;
    virtual void PollInput() {}
    virtual void Render() {}
    // True when the last Render showed the same picture as the one before it, so nothing new
    // reached the screen. The default cannot tell.
    virtual bool LastFrameUnchanged() const { return false; }
    // Returns when input arrives or after `seconds`; the default only sleeps.
    virtual void WaitForInput(double seconds);
    // Real seconds since the platform started.
    virtual double Now();
    virtual void OpenURL(std::string_view url);
    // Tells the player the game cannot go on; the default only logs it.
    virtual void ShowFatalError(std::string_view message);
    // The device language in the engine's naming ("English", "German", ...).
    virtual std::string SystemLanguage();

    static Platform& Current();
    // The platform stays owned by the caller; nullptr restores the default.
    static void Install(Platform* platform);
};

}  // namespace engine
