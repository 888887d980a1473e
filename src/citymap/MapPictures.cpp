#include "citymap/MapPictures.h"

#include <cstdio>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/VectorImage.h"
#include "engine/render/VectorRenderer.h"

namespace MapPictures {

std::optional<Placed> LoadPlaced(const std::string& name) {
    auto image = engine::Resources::Load<engine::VectorImage>(std::string(kFolder) + "/" + name);
    if (!image) {
        engine::Log::Warning("CityMap\tNo picture " + name +
                             "; that part of the map is left out\n");
        return std::nullopt;
    }
    float x = 0, y = 0, w = 0, h = 0;
    const std::string& svg = image->Svg();
    std::size_t box = svg.find("viewBox=\"");
    if (box == std::string::npos ||
        std::sscanf(svg.c_str() + box + 9, "%f %f %f %f", &x, &y, &w, &h) != 4) {
        engine::Log::Warning("CityMap\tPicture " + name + " has no viewBox; it is centred\n");
        x = y = 0;
        w = kFrameWidth;
        h = kFrameHeight;
    }
    // One picture per file for the whole run, so the backend keeps one texture for it.
    static std::map<std::string, engine::PicturePtr> pictures;
    engine::PicturePtr& picture = pictures[name];
    if (!picture) {
        auto made = engine::Picture::FromSvg(name, svg);
        made->SetPixelsPerUnit(kPixelsPerUnit);
        picture = made;
    }
    float cx = (x + w / 2 - kFrameWidth / 2) / kPixelsPerUnit;
    float cy = (kFrameHeight / 2 - (y + h / 2)) / kPixelsPerUnit;
    return Placed{picture, {kMapCentre.x + cx, kMapCentre.y + cy, 0}};
}

engine::GameObject* PictureObject(const std::string& objectName, const std::string& pictureName,
                                  engine::GameObject& parent, int order) {
    engine::GameObject* object = engine::GameObject::Create(objectName, &parent);
    std::optional<Placed> placed = LoadPlaced(pictureName);
    if (!placed) return object;
    object->transform().SetPosition(placed->position);
    auto* renderer = object->AddComponent<engine::VectorRenderer>();
    renderer->SetVectorImage(placed->picture);
    renderer->SetSortingOrder(order);
    return object;
}

}  // namespace MapPictures
