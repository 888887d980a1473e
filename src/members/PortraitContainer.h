#pragma once

#include <string>

#include "base/PortraitDataSVG.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Picture.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// A generated person's face: eight vector layers stretched over one frame, back to front. The
// parts are drawn at the size the frame is shown at, so a face is as sharp in the member bar
// as on the creation screen.
class PortraitContainer : public engine::Behaviour {
public:
    // Every part image shares this frame; the container keeps its proportions.
    static constexpr engine::Vector2 kFrame{200, 240};

    engine::Ref<engine::Image> shape, dress, beard, mouth, eyes, nose, accessoire, hair;

    void Fill(const PortraitDataSVG& portraitData, bool injured);

    // A container with its eight layers on a new object under `parent`, stretched over it.
    static PortraitContainer* Create(engine::GameObject& parent, const std::string& name);
    // The picture of a part from the generator's lists; none for no part or a missing file.
    static engine::PicturePtr PartPicture(const std::string& partName);
    // Shows the picture on the layer, or hides the layer when there is none, so an empty
    // layer never draws as a flat block.
    static void Show(engine::Image* layer, engine::PicturePtr picture);
};
