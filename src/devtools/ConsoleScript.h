#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

class ConsoleController;

// Feeds the console lines from a file or standard input, so a headless run can be scripted the
// way a developer types: one line at a time, each once the scene the previous one asked for has
// loaded and settled. A blank line or one starting with '#' is skipped; "wait N" holds the
// script for N seconds of game time (the console itself has no such command).
class ConsoleScript : public engine::Behaviour {
public:
    static inline engine::Ref<ConsoleScript> instance;
    // Seconds of game time between two lines and after a scene load.
    static constexpr float kSettleSeconds = 1.0f;

    // Splits a script into its lines; false, with a log line, when the file cannot be read.
    static bool ReadLines(const std::string& path, std::vector<std::string>& lines);
    // The script runner kept across scene loads, made on first use; it talks to `console`.
    static ConsoleScript& Start(engine::Scene scene, ConsoleController& console,
                                std::vector<std::string> lines);

    bool Finished() const { return lines_.empty() && wait_ <= 0; }
    size_t LinesLeft() const { return lines_.size(); }

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    ConsoleController* console_ = nullptr;
    std::deque<std::string> lines_;
    float wait_ = kSettleSeconds;
    engine::SubscriptionId loaded_ = 0;
};
