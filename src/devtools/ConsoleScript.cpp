/*
 * Plays a list of console lines into a ConsoleController over many frames. ReadLines gathers the
 * lines, Start queues them on a single runner that outlives scene loads, and Update takes them
 * from the front. The countdown in wait_ paces it all: a command, a "wait" line and a scene load
 * each set it, and no line is taken while it is above zero.
 */
#include "devtools/ConsoleScript.h"

#include <fstream>
#include <iostream>

#include "devtools/ConsoleController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

bool ConsoleScript::ReadLines(const std::string& path, std::vector<std::string>& lines) {
    auto take = [&lines](std::istream& in) {
        std::string line;
        while (std::getline(in, line)) {
            // getline leaves the carriage return of a Windows line ending in place, where it would
            // become part of the last argument.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
    };
    if (path == "-") {
        take(std::cin);
        return true;
    }
    std::ifstream file(path);
    if (!file) {
        engine::Log::Error("Console\tThe console script " + path + " cannot be read.");
        return false;
    }
    take(file);
    return true;
}

ConsoleScript& ConsoleScript::Start(engine::Scene scene, ConsoleController& console,
                                    std::vector<std::string> lines) {
    ConsoleScript* script = instance.Get();
    if (!script) {
        engine::GameObject* holder = engine::GameObject::Create("ConsoleScript", scene);
        engine::DontDestroyOnLoad(holder);
        script = holder->AddComponent<ConsoleScript>();
        instance = engine::Ref<ConsoleScript>(script);
    }
    // A second call points the runner at the new console and adds its lines behind those still
    // queued. The pointer is not owned, so the console must live as long as lines remain.
    script->console_ = &console;
    for (std::string& line : lines) script->lines_.push_back(std::move(line));
    return *script;
}

void ConsoleScript::OnEnable() {
    loaded_ = engine::SceneManager::sceneLoaded.Subscribe(this, &ConsoleScript::OnSceneLoaded);
}

void ConsoleScript::OnDisable() {
    engine::SceneManager::sceneLoaded.Unsubscribe(loaded_);
    loaded_ = 0;
}

void ConsoleScript::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

// Starts the pause afresh, so a load that ends late still gets its full settling time before the
// next line.
void ConsoleScript::OnSceneLoaded(engine::Scene, engine::LoadSceneMode) { wait_ = kSettleSeconds; }

void ConsoleScript::Update() {
    if (wait_ > 0) {
        wait_ -= engine::Time::deltaTime();
        return;
    }
    // Blank lines, comments and malformed waits are passed over within one frame; a command or a
    // valid wait ends the frame's work.
    while (!lines_.empty() && console_) {
        std::string line = std::move(lines_.front());
        lines_.pop_front();
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        if (line.compare(start, 5, "wait ") == 0) {
            int seconds = 0;
            if (ConsoleController::ParseInt(line.substr(start + 5), seconds) && seconds >= 0) {
                wait_ = static_cast<float>(seconds);
                return;
            }
            engine::Log::Warning("Console\tThe script line \"" + line +
                                 "\" waits no whole number of seconds; it is skipped.");
            continue;
        }
        console_->runCommandString(line);
        wait_ = kSettleSeconds;
        return;
    }
}
