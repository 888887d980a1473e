#include "audio/TESTSoundplayground.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "audio/LayeredMusic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void TESTSoundplayground::Start() {
    if (layeredMusicplayer) player = layeredMusicplayer->GetComponent<LayeredMusic>();
    if (!player) engine::Log::Error("TESTSoundplayground: no layered music player is set.");
}

void TESTSoundplayground::ChangeState_Layer(int layer) {
    if (!player) return;
    if (player->Layer_IsPlaying(layer)) {
        StatusLog("Deactivating Layer " + std::to_string(layer));
        player->Layer_Deactivate(layer);
    } else {
        StatusLog("Activating Layer " + std::to_string(layer));
        player->Layer_Activate(layer);
    }
}

void TESTSoundplayground::StartPlaying() {
    StatusLog("Start Playing.");
    if (player) player->StartPlaying();
}

void TESTSoundplayground::StopPlaying() {
    StatusLog("Stop Playing.");
    if (player) player->StopPlaying();
}

void TESTSoundplayground::MuteAll() {
    if (player) player->Layer_DeactivateAll();
}

void TESTSoundplayground::StatusLog(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = log_.find('\n'); end != std::string::npos; end = log_.find('\n', start)) {
        lines.push_back(log_.substr(start, end - start));
        start = end + 1;
    }
    log_.clear();
    const size_t keep = logLength > 0 ? static_cast<size_t>(logLength) : 0;
    for (size_t i = lines.size() > keep ? lines.size() - keep : 0; i < lines.size(); ++i)
        log_ += lines[i] + "\n";
    const double elapsed =
        std::nearbyint((engine::Time::realtimeSinceStartup() - playingSince) * 1000.0) / 1000.0;
    char number[32];
    std::snprintf(number, sizeof number, "%.3f", elapsed);
    std::string stamp = number;
    if (elapsed < 100) stamp = " " + stamp;
    if (elapsed < 10) stamp = " " + stamp;
    log_ += stamp + "  \t" + text + "\n";
    if (statusText) statusText->SetText(log_);
}
