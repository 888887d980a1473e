#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class iLayeredMusicPlayer;

// The controls of the layered-music test scene: toggles layers, starts and stops the piece
// and keeps a timed log of what it did.
class TESTSoundplayground : public engine::Behaviour {
public:
    engine::GameObject* layeredMusicplayer = nullptr;
    iLayeredMusicPlayer* player = nullptr;
    engine::Text* statusText = nullptr;
    int logLength = 25;
    float playingSince = 0;

    void ChangeState_Layer(int layer);
    void StartPlaying();
    void StopPlaying();
    void MuteAll();
    void StatusLog(const std::string& text);

protected:
    void Start() override;

private:
    std::string log_;
};
