#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

// A piece played as synchronised stems whose layers are made audible or silent on command.
class iLayeredMusicPlayer {
public:
    virtual ~iLayeredMusicPlayer() = default;
    virtual engine::GameObject& PlayerObject() = 0;
    virtual bool Music_IsPlaying() const = 0;
    virtual void Layer_Activate(int layerID) = 0;
    virtual void Layer_Activate(const std::vector<int>& layerIDs) = 0;
    virtual void SetActiveLayers(const std::vector<int>& layerIDs) = 0;
    virtual void Layer_Deactivate(int layerID) = 0;
    virtual void Layer_Deactivate(const std::vector<int>& layerIDs) = 0;
    virtual void Layer_DeactivateAll() = 0;
    virtual bool Layer_IsPlaying(int layerID) const = 0;
    virtual void StartPlaying() = 0;
    virtual void StopPlaying() = 0;
};

// Every stem plays from the same start on the audio clock, silent ones at volume 0, so
// switching a layer only changes a volume and the stems never drift apart. A stem longer than
// the others is held to the shortest one's loop.
class LayeredMusic : public engine::Behaviour, public iLayeredMusicPlayer {
public:
    struct MusicLayerData {
        std::string editorName;
        std::shared_ptr<const engine::AudioClip> layerClip;
        bool hearable = false;
    };

    std::vector<MusicLayerData> musicLayerData;
    std::vector<std::shared_ptr<const engine::AudioClip>> transitions;
    int lastTransition = -1;
    std::vector<engine::AudioSource*> audioSources;
    bool musicPlays = false;
    std::string currentlyActive;

    engine::GameObject& PlayerObject() override { return gameObject(); }
    bool Music_IsPlaying() const override { return musicPlays; }
    void Layer_Activate(int layerID) override;
    void Layer_Activate(const std::vector<int>& layerIDs) override;
    void SetActiveLayers(const std::vector<int>& layerIDs) override;
    void Layer_Deactivate(int layerID) override;
    void Layer_Deactivate(const std::vector<int>& layerIDs) override;
    void Layer_DeactivateAll() override;
    bool Layer_IsPlaying(int layerID) const override;
    void StartPlaying() override;
    void StopPlaying() override;

    void Command(std::string_view tag);
    std::string UpdateActiveString();
    // Seconds after which every stem starts again: the shortest stem's length.
    double LoopLength() const { return loopLength_; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool ValidLayer(int layerID) const;
    // True when the layer went from silent to audible or back.
    bool Switch(int layerID, bool hearable);
    void PlayTransition();
    void KeepInStep();

    double loopLength_ = 0;
    size_t shortest_ = 0;
};
