#include "engine/core/Platform.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {

Platform& DefaultPlatform() {
    static Platform platform;
    return platform;
}

Platform* installed = nullptr;

}  // namespace

double Platform::Now() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Platform::OpenURL(std::string_view url) {
    Log::Info(std::string("Application\tOpenURL ") + std::string(url));
}

void Platform::ShowFatalError(std::string_view message) { Log::Error(message); }

void Platform::WaitForInput(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::string Platform::SystemLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value) return value;
    }
    return "en";
}

Platform& Platform::Current() { return installed ? *installed : DefaultPlatform(); }

void Platform::Install(Platform* platform) { installed = platform; }

}  // namespace engine
