#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "engine/io/VectorImage.h"
#include "members/CharacterGeneratorSVG.h"

namespace {

struct PartList {
    std::string_view marker;
    std::vector<std::string> CharacterGeneratorSVG::*full;
    std::vector<std::string> CharacterGeneratorSVG::*working;
};

constexpr PartList kParts[] = {
    {"shape", &CharacterGeneratorSVG::shapes, &CharacterGeneratorSVG::generated_shapes},
    {"eye", &CharacterGeneratorSVG::eyes, &CharacterGeneratorSVG::generated_eyes},
    {"mouth", &CharacterGeneratorSVG::mouths, &CharacterGeneratorSVG::generated_mouths},
    {"beard", &CharacterGeneratorSVG::beards, &CharacterGeneratorSVG::generated_beards},
    {"dress", &CharacterGeneratorSVG::dresses, &CharacterGeneratorSVG::generated_dresses},
    {"accessorie", &CharacterGeneratorSVG::accesoires,
     &CharacterGeneratorSVG::generated_accesoires},
    {"nose", &CharacterGeneratorSVG::noses, &CharacterGeneratorSVG::generated_noses},
    {"hair", &CharacterGeneratorSVG::hairs, &CharacterGeneratorSVG::generated_hairs},
};

// An empty working list would leave the draw without a part; the person then goes without
// that part and the content gap is named once per draw.
std::string Draw(const std::vector<std::string>& parts, std::string_view what) {
    if (parts.empty()) {
        engine::Log::Error("Portrait\tNo " + std::string(what) + " part left to draw from.\n");
        return {};
    }
    return parts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(parts.size())))];
}

}  // namespace

void CharacterGeneratorSVG::LoadCharacterFaceParts() {
    for (const auto& image : engine::Resources::LoadAll<engine::VectorImage>(kFacePartsFolder)) {
        const std::string& name = image->Name();
        for (const PartList& part : kParts)
            if (name.find(part.marker) != std::string::npos) (this->*part.full).push_back(name);
    }
}

void CharacterGeneratorSVG::InitializeLookLists() {
    for (const PartList& part : kParts) this->*part.working = this->*part.full;
    original_lastnames = lastnames;
}

void CharacterGeneratorSVG::RemovePortraitPartsWithSpecificTag(std::string_view tag) {
    for (const PartList& part : kParts) {
        auto& working = this->*part.working;
        for (const std::string& name : this->*part.full)
            if (name.find(tag) != std::string::npos)
                working.erase(std::remove(working.begin(), working.end(), name), working.end());
    }
}

void CharacterGeneratorSVG::UpdateLookTable(const MemberData& character) {
    for (const PartList& part : kParts) this->*part.working = this->*part.full;
    if (character.skinTone == "white")
        RemovePortraitPartsWithSpecificTag("_b");
    else if (character.skinTone == "black")
        RemovePortraitPartsWithSpecificTag("_w");
    if (character.gender == MemberData::Gender::male)
        RemovePortraitPartsWithSpecificTag("_f");
    else if (character.gender == MemberData::Gender::female)
        RemovePortraitPartsWithSpecificTag("_m");
    if (character.age() < 50) RemovePortraitPartsWithSpecificTag("_o");
    if (engine::Random::Range(0, 100) >= rareInPoolChance) RemovePortraitPartsWithSpecificTag("_r");
}

void CharacterGeneratorSVG::RandomLook() {
    shape = Draw(generated_shapes, "shape");
    eye = Draw(generated_eyes, "eye");
    beard = Draw(generated_beards, "beard");
    mouth = Draw(generated_mouths, "mouth");
    dress = Draw(generated_dresses, "dress");
    accesoire = Draw(generated_accesoires, "accessory");
    nose = Draw(generated_noses, "nose");
    hair = Draw(generated_hairs, "hair");
}
