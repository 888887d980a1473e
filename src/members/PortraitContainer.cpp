#include "members/PortraitContainer.h"

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/io/VectorImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "interface/IconManager.h"
#include "members/CharacterGeneratorSVG.h"

namespace {

engine::Image* Layer(engine::GameObject& parent, const std::string& name) {
    auto* rect = engine::RectTransform::CreateObject(name, &parent);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    auto* image = rect->gameObject().AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    image->SetEnabled(false);
    return image;
}

}  // namespace

engine::PicturePtr PortraitContainer::PartPicture(const std::string& partName) {
    if (partName.empty()) return nullptr;
    return engine::Picture::Of(engine::Resources::Load<engine::VectorImage>(
        std::string(CharacterGeneratorSVG::kFacePartsFolder) + "/" + partName));
}

void PortraitContainer::Show(engine::Image* layer, engine::PicturePtr picture) {
    if (!layer) return;
    layer->SetEnabled(picture != nullptr);
    layer->SetVectorImage(std::move(picture));
}

void PortraitContainer::Fill(const PortraitDataSVG& portraitData, bool injured) {
    Show(shape.Get(), PartPicture(portraitData.shape));
    Show(dress.Get(), PartPicture(portraitData.dress));
    Show(beard.Get(), PartPicture(portraitData.beard));
    Show(mouth.Get(), PartPicture(portraitData.mouth));
    Show(eyes.Get(), PartPicture(portraitData.eye));
    Show(nose.Get(), PartPicture(portraitData.nose));
    Show(accessoire.Get(), PartPicture(portraitData.accesoire));
    Show(hair.Get(),
         injured ? engine::Picture::Of(IconManager::Bandage()) : PartPicture(portraitData.hair));
}

PortraitContainer* PortraitContainer::Create(engine::GameObject& parent, const std::string& name) {
    auto* rect = engine::RectTransform::CreateObject(name, &parent);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    engine::GameObject& object = rect->gameObject();
    auto* container = object.AddComponent<PortraitContainer>();
    container->shape = engine::Ref<engine::Image>(Layer(object, "shape"));
    container->dress = engine::Ref<engine::Image>(Layer(object, "dress"));
    container->beard = engine::Ref<engine::Image>(Layer(object, "beard"));
    container->mouth = engine::Ref<engine::Image>(Layer(object, "mouth"));
    container->eyes = engine::Ref<engine::Image>(Layer(object, "eyes"));
    container->nose = engine::Ref<engine::Image>(Layer(object, "nose"));
    container->accessoire = engine::Ref<engine::Image>(Layer(object, "accessoire"));
    container->hair = engine::Ref<engine::Image>(Layer(object, "hair"));
    return container;
}
