#include "ui/EndlessBackground.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void EndlessBackground::Start() {
    if (!usedCamera) usedCamera = engine::Camera::Main();
    for (auto& element : elements) {
        if (!element) continue;
        auto* renderer = element->GetComponent<engine::VectorRenderer>();
        const engine::PicturePtr& picture = renderer ? renderer->VectorImage() : nullptr;
        const float pictureHalf =
            picture ? picture->NativeSize().x / picture->PixelsPerUnit() / 2 : 0;
        ScrollingElement entry{element, renderer,
                               pictureHalf * element->transform().LocalScale().x - overlap};
        allSizes += 2 * entry.halfsizeX;
        scrolling.push_back(entry);
    }
    direction = scrollingSpeed > 0 ? 1.f : -1.f;
    if (scrolling.empty()) return;
    const float cameraX = usedCamera ? usedCamera->transform().Position().x : 0;
    float x = cameraX + scrolling.front().halfsizeX * direction;
    for (ScrollingElement& entry : scrolling) {
        engine::Transform& t = entry.transform->transform();
        engine::Vector3 p = t.Position();
        p.x = x - entry.halfsizeX * direction;
        t.SetPosition(p);
        x -= 2 * entry.halfsizeX * direction;
    }
}

void EndlessBackground::Update() {
    const engine::Camera* camera = usedCamera.Get();
    if (!camera) return;
    const float cameraX = camera->transform().Position().x;
    const float halfView = camera->OrthographicSize() * camera->Aspect();
    for (ScrollingElement& entry : scrolling) {
        if (!entry.transform) continue;
        engine::Transform& t = entry.transform->transform();
        engine::Vector3 p = t.Position();
        if (scrollingSpeed > 0 && p.x - entry.halfsizeX > cameraX + halfView) p.x -= allSizes;
        if (scrollingSpeed < 0 && p.x + entry.halfsizeX < cameraX - halfView) p.x += allSizes;
        p.x += scrollingSpeed * engine::Time::deltaTime();
        t.SetPosition(p);
    }
}
