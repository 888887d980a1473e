#include "scenes/ChapterAmbience.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "audio/AmbientManager.h"
#include "audio/AmbientRegion.h"
#include "audio/AnimateMultipleSounds.h"
#include "audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Resources.h"

namespace ChapterAmbience {
namespace {

constexpr const char* kCitySounds[] = {"CityMap/City_TramBell", "CityMap/City_Horn",
                                       "CityMap/City_Cart"};

std::shared_ptr<const engine::AudioClip> Clip(const std::string& name) {
    return engine::Resources::Load<engine::AudioClip>("Ambience/" + name);
}

// One street sound each time the map is opened, as the city greets the planner.
void AddStreetSounds(engine::GameObject& map) {
    engine::GameObject* object = engine::GameObject::Create("StreetSounds", &map);
    object->SetActive(false);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    if (SoundManager* sounds = SoundManager::instance.Get())
        if (sounds->audioMixer)
            source->SetOutputAudioMixerGroup(sounds->audioMixer->FindGroup("Ambient"));
    auto* street = object->AddComponent<AnimateMultipleSounds>();
    street->audioSource = engine::Ref<engine::AudioSource>(source);
    for (const char* name : kCitySounds) street->audioClips.push_back(Clip(name));
    object->SetActive(true);
}

void AddRegion(engine::GameObject& place, AmbientManager::Ambient group, const std::string& loop,
               std::initializer_list<const char*> oneShots) {
    // A child of the place, so it speaks while the place is shown; it announces itself when
    // enabled, so it is set up asleep.
    engine::GameObject* object = engine::GameObject::Create("Ambience", &place);
    object->SetActive(false);
    auto* region = object->AddComponent<AmbientRegion>();
    region->ambientGroup = group;
    region->values.baseLoop = Clip(loop);
    for (const char* clip : oneShots) region->values.randomSounds.push_back(Clip(clip));
    object->SetActive(true);
}

}  // namespace

void Attach(engine::GameObject& headquarter, engine::GameObject& cityMapInterface) {
    AddRegion(headquarter, AmbientManager::Ambient::HeadQuarter, "Ambience_HeadQuarter",
              {"HeadQuarter/HQ_ClockTicks", "HeadQuarter/HQ_Cup", "HeadQuarter/HQ_Floorboard"});
    AddRegion(cityMapInterface, AmbientManager::Ambient::CityMap, "Ambience_CityMap",
              {kCitySounds[0], kCitySounds[1], kCitySounds[2]});
    AddStreetSounds(cityMapInterface);
}

}  // namespace ChapterAmbience
