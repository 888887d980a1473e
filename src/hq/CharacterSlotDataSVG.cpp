/*
 * Dresses one figure from a member's data: portrait parts go into layered images, one body object
 * is switched on and the name is written. Fill does the work for the member it is given; Start
 * calls it for the run's player when the figure is marked for that. The shadow images reuse the
 * part names of the shapes they belong to.
 */
#include "hq/CharacterSlotDataSVG.h"

#include "engine/render/Picture.h"
#include "game/DataController.h"
#include "interface/IconManager.h"
#include "members/PortraitContainer.h"
#include "narrative/PlayerEventManager.h"

void CharacterSlotDataSVG::Start() {
    if (!usePlayerOnStart) return;
    if (DataController* run = DataController::instance.Get())
        if (auto player = run->Player()) Fill(*player);
}

engine::GameObject* CharacterSlotDataSVG::ChosenBody(const MemberData& member) const {
    const bool dark = member.skinTone2 == MemberData::Skintone::black;
    const bool female = member.gender == MemberData::Gender::female;
    engine::GameObject* plain = female ? bodyFemale.Get() : bodyMale.Get();
    engine::GameObject* darkBody = female ? bodyFemalePOC.Get() : bodyMalePOC.Get();
    // A dark body that isn't assigned falls back to the plain one of the same gender.
    return dark && darkBody ? darkBody : plain;
}

void CharacterSlotDataSVG::Fill(const MemberData& member) {
    const PortraitDataSVG& parts = member.portraitDataSVG;
    const bool injured = member.IsMemberInjured();
    auto part = [](const std::string& name) { return PortraitContainer::PartPicture(name); };
    PortraitContainer::Show(accesoire.Get(), part(parts.accesoire));
    PortraitContainer::Show(beard.Get(), part(parts.beard));
    PortraitContainer::Show(eye.Get(), part(parts.eye));
    // The bandage takes the hair's image; the hair's shadow is still filled from the hair part.
    PortraitContainer::Show(
        hair.Get(), injured ? engine::Picture::Of(IconManager::Bandage()) : part(parts.hair));
    PortraitContainer::Show(mouth.Get(), part(parts.mouth));
    PortraitContainer::Show(nose.Get(), part(parts.nose));
    PortraitContainer::Show(shape.Get(), part(parts.shape));
    PortraitContainer::Show(beard_shadow.Get(), part(parts.beard));
    PortraitContainer::Show(hair_shadow.Get(), part(parts.hair));
    PortraitContainer::Show(shape_shadow.Get(), part(parts.shape));

    // Without both plain bodies nothing is switched, and any body present stays as it was.
    if (bodyMale && bodyFemale) {
        engine::GameObject* chosen = ChosenBody(member);
        for (engine::GameObject* body :
             {bodyMale.Get(), bodyFemale.Get(), bodyMalePOC.Get(), bodyFemalePOC.Get()})
            if (body) body->SetActive(body == chosen);
    }

    PlayerEventManager* playerEvents = PlayerEventManager::instance.Get();
    // While a new identity is the next player event, the name field keeps its text, though face
    // and body are still updated.
    const bool newIdentity = playerEvents && playerEvents->nextPlayerEvent ==
                                                 PlayerEventManager::PlayerEventKey::NEW_IDENTITY;
    if (engine::Text* name = nameField.Get(); name && !newIdentity)
        name->SetText(member.fullName());
}
