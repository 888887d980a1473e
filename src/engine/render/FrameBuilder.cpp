#include "engine/render/FrameBuilder.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

void SortForDrawing(std::vector<const Drawable*>& items) {
    std::stable_sort(items.begin(), items.end(), [](const Drawable* a, const Drawable* b) {
        if (a->SortingLayerValue() != b->SortingLayerValue())
            return a->SortingLayerValue() < b->SortingLayerValue();
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return a->SortDepth() > b->SortDepth();
    });
}

}  // namespace

void FrameBuilder::Build(DrawList& list) {
    list.Clear();
    std::vector<const Drawable*> overlays;
    std::vector<const Drawable*> items;
    const auto& all = Drawable::All();
    for (const Drawable* d : all)
        if (d->IsDrawn() && d->IsOverlay()) overlays.push_back(d);
    auto cameras = Camera::AllCameras();
    if (cameras.empty())
        list.AddClear(
            {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())},
            Color::Black());
    for (const Camera* camera : cameras) {
        // Cameras drawing into a texture are left to that texture's producer.
        if (camera->TargetTexture()) continue;
        if (camera->ClearFlags() == CameraClearFlags::SolidColor)
            list.AddClear(camera->PixelRect(), camera->BackgroundColor());
        items.clear();
        for (const Drawable* d : all) {
            if (!d->IsDrawn() || d->IsOverlay()) continue;
            const Camera* only = d->OnlyCamera();
            if (only && only != camera) continue;
            if (d->VisibleTo(*camera)) items.push_back(d);
        }
        SortForDrawing(items);
        list.PushClip(camera->PixelRect());
        for (const Drawable* d : items) d->Emit(list, camera);
        list.PopClip();
    }
    SortForDrawing(overlays);
    for (const Drawable* d : overlays) d->Emit(list, nullptr);
}

}  // namespace engine
