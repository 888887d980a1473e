#include "ui/TestCharacterCreationSVG.h"

#include <algorithm>
#include <string>

#include "base/GlobalEvent.h"
#include "base/RunState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationVariables.h"
#include "members/PortraitContainer.h"
#include "ui/TutorialManager.h"

namespace {

using BodyPart = CharacterGeneratorSVG::BodyPart;

// A new maximum clamps the slider's position and reports that as a change, which would give the
// person another part; the position goes to 0 first, which every maximum keeps.
void SetRange(engine::Slider& slider, int maximum, int position) {
    slider.SetValueWithoutNotify(0);
    slider.SetMaxValue(static_cast<float>(maximum));
    slider.SetValueWithoutNotify(static_cast<float>(position));
}

std::string* PartOf(PortraitDataSVG& portrait, BodyPart part) {
    switch (part) {
        case BodyPart::dress:
            return &portrait.dress;
        case BodyPart::hair:
            return &portrait.hair;
        case BodyPart::shape:
            return &portrait.shape;
        case BodyPart::eye:
            return &portrait.eye;
        case BodyPart::nose:
            return &portrait.nose;
        case BodyPart::mouth:
            return &portrait.mouth;
        case BodyPart::beard:
            return &portrait.beard;
        case BodyPart::accessoire:
            return &portrait.accesoire;
    }
    return nullptr;
}

}  // namespace

const engine::MethodTable* TestCharacterCreationSVG::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method("GenerateCharacter", &TestCharacterCreationSVG::GenerateCharacter)};
    return &table;
}

std::vector<std::string>* TestCharacterCreationSVG::WorkingList(BodyPart part) const {
    CharacterGeneratorSVG* generator = characterGenerator.Get();
    if (!generator) return nullptr;
    switch (part) {
        case BodyPart::dress:
            return &generator->generated_dresses;
        case BodyPart::hair:
            return &generator->generated_hairs;
        case BodyPart::shape:
            return &generator->generated_shapes;
        case BodyPart::eye:
            return &generator->generated_eyes;
        case BodyPart::nose:
            return &generator->generated_noses;
        case BodyPart::mouth:
            return &generator->generated_mouths;
        case BodyPart::beard:
            return &generator->generated_beards;
        case BodyPart::accessoire:
            return &generator->generated_accesoires;
    }
    return nullptr;
}

engine::Slider* TestCharacterCreationSVG::Editor(BodyPart part) const {
    switch (part) {
        case BodyPart::dress:
            return dressEditor.Get();
        case BodyPart::hair:
            return hairEditor.Get();
        case BodyPart::shape:
            return shapeEditor.Get();
        case BodyPart::eye:
            return eyeEditor.Get();
        case BodyPart::nose:
            return noseEditor.Get();
        case BodyPart::mouth:
            return mouthEditor.Get();
        case BodyPart::beard:
            return beardEditor.Get();
        case BodyPart::accessoire:
            return accesoireEditor.Get();
    }
    return nullptr;
}

void TestCharacterCreationSVG::Start() {
    RunState* run = RunState::Current();
    if (run && run->charGen) characterGenerator = run->charGen;
    if (!characterGenerator && run)
        if (auto* found = run->RunObject().GetComponent<CharacterGeneratorSVG>())
            characterGenerator = engine::Ref<CharacterGeneratorSVG>(found);
    if (!characterGenerator) {
        engine::Log::Error("No character generator found when starting test character creation");
        return;
    }
    RunState::MemberRef player = run->Player();
    if (!player) {
        engine::Log::Error("Character\tNo player character to show on the creation screen.\n");
        return;
    }
    // Candidates or other persons may have been made after the player; the sliders must walk
    // the player's own lists.
    characterGenerator->UpdateLookTable(*player);
    ShowPlayerCharacter(player);
    if (auto spouse = player->spouse.lock()) std::erase(run->namedSupporters, spouse);
    const bool epilogueTest = run->debugMode.EnableEpilogueTest;
    if (EpilogueTest) EpilogueTest->SetActive(epilogueTest);
    if (JewishCheckBox) JewishCheckBox->SetActive(epilogueTest);
    TutorialManager::Call(VOVER::Tutorial::Character_Creation);
}

void TestCharacterCreationSVG::OnEnable() {
    if (subscribed_) return;
    language_ = GlobalEvent::Change_UpdateLanguage.Subscribe(
        this, &TestCharacterCreationSVG::UpdateLanguage);
    subscribed_ = true;
}

void TestCharacterCreationSVG::OnDisable() {
    if (!subscribed_) return;
    GlobalEvent::Change_UpdateLanguage.Unsubscribe(language_);
    subscribed_ = false;
}

void TestCharacterCreationSVG::ShowPlayerCharacter(std::shared_ptr<MemberData> newOne) {
    member = std::move(newOne);
    if (!member) return;
    if (PortraitContainer* shown = portrait.Get()) shown->Fill(member->portraitDataSVG, false);
    UpdateLanguage();
    SetSlider();
    if (continous) Invoke("GenerateCharacter", timeBetweenFaces);
}

void TestCharacterCreationSVG::UpdateLanguage() {
    if (!member || !CharacterName) return;
    LocalisationVariables& vars = Localisation::vars();
    CharacterName->SetText(member->fullName() + " (" + std::to_string(member->age()) + ")\n" +
                           vars.Occupation(member->occupation, member->gender) + "\n" +
                           vars.PoliticalView(member->politicalView, member->gender));
}

void TestCharacterCreationSVG::SetSlider() {
    if (!member) return;
    for (BodyPart part : engine::Enum<BodyPart>::Values()) {
        engine::Slider* slider = Editor(part);
        std::vector<std::string>* list = WorkingList(part);
        if (!slider || !list) continue;
        if (part == BodyPart::beard && member->gender == MemberData::Gender::female) {
            slider->SetInteractable(false);
            SetRange(*slider, 0, 0);
            continue;
        }
        if (list->empty()) {
            engine::Log::Error("Character\tNo " + engine::Enum<BodyPart>::Name(part) +
                               " part to choose for " + member->fullName() +
                               "; its slider stays locked.\n");
            slider->SetInteractable(false);
            SetRange(*slider, 0, 0);
            continue;
        }
        slider->SetInteractable(true);
        // A rare part the latest filtering left out is not in the list: the slider starts at
        // the first entry and the face keeps its part until the player moves the slider.
        const std::string* shown = PartOf(member->portraitDataSVG, part);
        auto found = std::find(list->begin(), list->end(), *shown);
        SetRange(*slider, static_cast<int>(list->size()) - 1,
                 found == list->end() ? 0 : static_cast<int>(found - list->begin()));
    }
}

void TestCharacterCreationSVG::EditLooks(BodyPart part, int partIndex) {
    std::vector<std::string>* list = WorkingList(part);
    if (!engine::Enum<BodyPart>::IsDefined(part) || !list) {
        engine::Log::Error("Invalid Part: " + engine::Enum<BodyPart>::Name(part));
        return;
    }
    if (!member) return;
    if (partIndex < 0 || partIndex >= static_cast<int>(list->size())) {
        engine::Log::Warning("Character\tNo " + engine::Enum<BodyPart>::Name(part) + " part " +
                             std::to_string(partIndex) + " to show.\n");
        return;
    }
    *PartOf(member->portraitDataSVG, part) = (*list)[static_cast<size_t>(partIndex)];
    if (PortraitContainer* shown = portrait.Get()) shown->Fill(member->portraitDataSVG, false);
}

void TestCharacterCreationSVG::PressGenerateButton() {
    TurnOffContinous();
    GenerateCharacter();
}

void TestCharacterCreationSVG::GenerateCharacter() {
    if (!characterGenerator) {
        engine::Log::Error("No character generator found when starting test character creation");
        return;
    }
    ShowPlayerCharacter(characterGenerator->GenerateRandomCharacter());
}

void TestCharacterCreationSVG::TurnOffContinous() {
    continous = false;
    CancelInvoke("GenerateCharacter");
}

void TestCharacterCreationSVG::ToggleJewish() {
    jewish = !jewish;
    if (member) member->jewish = jewish;
}

void TestCharacterCreationSVG::DoNothing() { engine::Log::Error("Called death function."); }

void TestCharacterCreationSVG::FinalisePlayerCharacter() {
    RunState* run = RunState::Current();
    if (!run || !member) {
        engine::Log::Error("Character\tNo run or person to make the player character.\n");
        return;
    }
    RunState::MemberRef replaced = run->Player();
    if (replaced && replaced != member)
        if (auto spouse = replaced->spouse.lock()) std::erase(run->namedSupporters, spouse);
    member->isPlayerCharacter = true;
    member->characterQuirk = keys::QuirkKey::You;
    if (run->allMemberData.empty())
        run->allMemberData.push_back(member);
    else
        run->allMemberData[0] = member;
    run->SetFirstAsFounder();
    if (auto spouse = member->spouse.lock()) {
        auto& supporters = run->namedSupporters;
        auto first = std::find(supporters.begin(), supporters.end(), spouse);
        if (first == supporters.end())
            supporters.push_back(spouse);
        else
            supporters.erase(std::remove(std::next(first), supporters.end(), spouse),
                             supporters.end());
    }
}
