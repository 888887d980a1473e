#include "citymap/MarkerPictures.h"

#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/VectorImage.h"

namespace MarkerPictures {

engine::PicturePtr Get(const char* name) {
    static std::map<std::string, engine::PicturePtr> pictures;
    engine::PicturePtr& picture = pictures[name];
    if (picture) return picture;
    auto image = engine::Resources::Load<engine::VectorImage>(std::string("CityMap/") + name);
    if (!image) {
        engine::Log::Warning(std::string("CityMap\tNo marker picture ") + name + "\n");
        return nullptr;
    }
    auto made = engine::Picture::FromSvg(name, image->Svg());
    made->SetPixelsPerUnit(kPixelsPerUnit);
    picture = made;
    return picture;
}

}  // namespace MarkerPictures
