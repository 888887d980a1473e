#include "members/Portrait_UniqueOrMember.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "interface/IconManager.h"
#include "members/PortraitContainer.h"

namespace {

void SetShown(engine::Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

}  // namespace

bool Portrait_UniqueOrMember::IsSafeName(std::string_view name) {
    if (name.find_first_of("/\\:") != std::string_view::npos) return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

void Portrait_UniqueOrMember::Fill(const PortraitDataSVG& portraitData) {
    if (PortraitContainer* member = memberPortrait.Get()) {
        member->Fill(portraitData, false);
        SetShown(member, true);
    }
    SetShown(uniquePortrait.Get(), false);
}

void Portrait_UniqueOrMember::Fill(const std::string& name) {
    IconManager::SVG picture;
    if (IsSafeName(name)) {
        picture = IconManager::UngroupedSVG(std::string(kUniquePrefix) + name);
    } else {
        engine::Log::Warning("Portrait\tRefused the unique portrait name \"" + name +
                             "\": it would leave " + std::string(kUniquePrefix) + ".\n");
    }
    if (!picture) picture = IconManager::UngroupedSVG(std::string(kFallback));
    if (engine::Image* unique = uniquePortrait.Get()) {
        PortraitContainer::Show(unique, engine::Picture::Of(picture));
        SetShown(unique, true);
    }
    SetShown(memberPortrait.Get(), false);
}

void Portrait_UniqueOrMember::Empty() {
    SetShown(memberPortrait.Get(), false);
    SetShown(uniquePortrait.Get(), false);
}

void Portrait_UniqueOrMember::Editor_FlipShown() {
    PortraitContainer* member = memberPortrait.Get();
    if (!member) return;
    const bool memberShown = !member->gameObject().ActiveSelf();
    SetShown(member, memberShown);
    SetShown(uniquePortrait.Get(), !memberShown);
}

Portrait_UniqueOrMember* Portrait_UniqueOrMember::Create(engine::GameObject& parent,
                                                         const std::string& name) {
    auto* rect = engine::RectTransform::CreateObject(name, &parent);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    engine::GameObject& object = rect->gameObject();
    auto* portrait = object.AddComponent<Portrait_UniqueOrMember>();
    PortraitContainer* member = PortraitContainer::Create(object, "MemberPortrait");
    auto* uniqueRect = engine::RectTransform::CreateObject("UniquePortrait", &object);
    uniqueRect->SetAnchors({0, 0}, {1, 1});
    uniqueRect->SetOffsetMin({0, 0});
    uniqueRect->SetOffsetMax({0, 0});
    auto* unique = uniqueRect->gameObject().AddComponent<engine::Image>();
    unique->SetPreserveAspect(true);
    unique->SetRaycastTarget(false);
    portrait->uniquePortrait = engine::Ref<engine::Image>(unique);
    portrait->memberPortrait = engine::Ref<PortraitContainer>(member);
    portrait->Empty();
    return portrait;
}
