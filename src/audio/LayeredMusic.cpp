#include "audio/LayeredMusic.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/TextTools.h"

namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

bool ReadInt(const std::string& text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void LayeredMusic::Awake() {
    audioSources = gameObject().GetComponentsInChildren<engine::AudioSource>(true);
    while (audioSources.size() < musicLayerData.size()) {
        engine::GameObject& holder =
            audioSources.empty() ? gameObject() : audioSources.front()->gameObject();
        auto* source = holder.AddComponent<engine::AudioSource>();
        if (!audioSources.empty()) {
            source->SetOutputAudioMixerGroup(audioSources.front()->OutputAudioMixerGroup());
            source->SetLoop(audioSources.front()->Loop());
        } else {
            source->SetLoop(true);
        }
        audioSources.push_back(source);
    }
    if (audioSources.size() > musicLayerData.size())
        engine::Log::Warning("Music Layer: " + gameObject().Name() + " has " +
                             std::to_string(audioSources.size()) + " audio sources for " +
                             std::to_string(musicLayerData.size()) +
                             " layers; the sources without a layer stay silent.");
    loopLength_ = 0;
    for (size_t i = 0; i < musicLayerData.size(); ++i) {
        auto* source = audioSources[i];
        source->SetPlayOnAwake(false);
        source->SetVolume(0);
        source->SetClip(musicLayerData[i].layerClip);
        musicLayerData[i].hearable = false;
        const auto& clip = musicLayerData[i].layerClip;
        if (clip && (loopLength_ == 0 || clip->Length() < loopLength_)) {
            loopLength_ = clip->Length();
            shortest_ = i;
        }
    }
    for (size_t i = 0; i < musicLayerData.size(); ++i) {
        const auto& clip = musicLayerData[i].layerClip;
        if (clip && std::abs(clip->Length() - loopLength_) * clip->Frequency() >= 1)
            engine::Log::Warning(
                "Music Layer: the stem " + clip->Name() + " of layer " + std::to_string(i + 1) +
                " lasts " + std::to_string(clip->Length()) + " s, the shortest " +
                std::to_string(loopLength_) + " s; every stem loops after the shortest.");
    }
    musicPlays = false;
}

void LayeredMusic::Update() {
    if (musicPlays) KeepInStep();
}

void LayeredMusic::KeepInStep() {
    if (shortest_ >= musicLayerData.size()) return;
    const double reference = audioSources[shortest_]->Time();
    for (size_t i = 0; i < musicLayerData.size(); ++i) {
        if (i == shortest_ || !musicLayerData[i].layerClip) continue;
        auto* source = audioSources[i];
        // Only a stem longer than the shortest can run ahead: it has not wrapped yet.
        if (std::abs(source->Time() - reference) > 0.5 / musicLayerData[i].layerClip->Frequency())
            source->SetTime(static_cast<float>(reference));
    }
}

bool LayeredMusic::ValidLayer(int layerID) const {
    if (layerID >= 1 && layerID <= static_cast<int>(musicLayerData.size())) return true;
    engine::Log::Warning("Music Layer: there is no layer " + std::to_string(layerID) + " of " +
                         std::to_string(musicLayerData.size()) + ".");
    return false;
}

bool LayeredMusic::Switch(int layerID, bool hearable) {
    if (!ValidLayer(layerID)) return false;
    auto& layer = musicLayerData[static_cast<size_t>(layerID - 1)];
    if (layer.hearable == hearable) return false;
    audioSources[static_cast<size_t>(layerID - 1)]->SetVolume(hearable ? 1.0f : 0.0f);
    layer.hearable = hearable;
    return true;
}

void LayeredMusic::PlayTransition() {
    if (transitions.empty() || audioSources.empty()) return;
    lastTransition = (lastTransition + 1) % static_cast<int>(transitions.size());
    audioSources.front()->PlayOneShot(transitions[static_cast<size_t>(lastTransition)]);
}

void LayeredMusic::Layer_Activate(int layerID) {
    if (Switch(layerID, true)) PlayTransition();
}

void LayeredMusic::Layer_Activate(const std::vector<int>& layerIDs) {
    bool changed = false;
    for (int id : layerIDs) changed = Switch(id, true) || changed;
    if (changed) PlayTransition();
}

void LayeredMusic::SetActiveLayers(const std::vector<int>& layerIDs) {
    bool switchedOn = false;
    for (int id = 1; id <= static_cast<int>(musicLayerData.size()); ++id) {
        bool wanted = std::find(layerIDs.begin(), layerIDs.end(), id) != layerIDs.end();
        if (Switch(id, wanted) && wanted) switchedOn = true;
    }
    for (int id : layerIDs) ValidLayer(id);
    if (switchedOn) PlayTransition();
}

void LayeredMusic::Layer_Deactivate(int layerID) { Switch(layerID, false); }

void LayeredMusic::Layer_Deactivate(const std::vector<int>& layerIDs) {
    for (int id : layerIDs) Switch(id, false);
}

void LayeredMusic::Layer_DeactivateAll() {
    for (int id = 1; id <= static_cast<int>(musicLayerData.size()); ++id) Switch(id, false);
}

bool LayeredMusic::Layer_IsPlaying(int layerID) const {
    return layerID >= 1 && layerID <= static_cast<int>(musicLayerData.size()) &&
           musicLayerData[static_cast<size_t>(layerID - 1)].hearable;
}

void LayeredMusic::StartPlaying() {
    if (musicPlays) return;
    for (size_t i = 0; i < musicLayerData.size(); ++i) {
        audioSources[i]->SetTime(0);
        audioSources[i]->Play();
    }
    musicPlays = true;
}

void LayeredMusic::StopPlaying() {
    if (!musicPlays) return;
    for (auto* source : audioSources) source->Stop();
    musicPlays = false;
}

void LayeredMusic::Command(std::string_view tag) {
    engine::Log::Info("Music Layer: " + std::string(tag));
    std::string prefix;
    for (std::string_view candidate : {"mla", "mlr", "mls"})
        if (tag.find(candidate) != std::string_view::npos) {
            prefix = candidate;
            break;
        }
    if (prefix.empty()) return;
    const std::string whole(tag);
    const auto parts = Split(engine::TextTools::ReplaceAll(whole, prefix, ""), '_');
    std::vector<int> ids;
    if (parts.size() > 1) {
        for (const auto& part : parts) {
            int id = 0;
            if (ReadInt(part, id))
                ids.push_back(id);
            else
                engine::Log::Info("Problematic tag " + whole);
        }
    } else if (!parts.front().empty()) {
        int id = 0;
        if (!ReadInt(parts.front(), id)) {
            engine::Log::Info("Problematic tag " + whole);
            engine::Log::Error("Called Layered Music Player with incomplete or false Command " +
                               whole);
            return;
        }
        ids.push_back(id);
    }
    if (prefix == "mla") {
        StartPlaying();
        Layer_Activate(ids);
    } else if (prefix == "mlr") {
        Layer_Deactivate(ids);
    } else {
        StartPlaying();
        SetActiveLayers(ids);
    }
}

std::string LayeredMusic::UpdateActiveString() {
    std::string tag = "#mls";
    bool any = false;
    for (size_t i = 0; i < musicLayerData.size(); ++i)
        if (musicLayerData[i].hearable) {
            tag += std::to_string(i + 1) + "_";
            any = true;
        }
    if (any) tag.pop_back();
    currentlyActive = tag;
    return tag;
}
