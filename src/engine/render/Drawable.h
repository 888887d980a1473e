#pragma once

#include <vector>

namespace engine {

class Camera;
class DrawList;

// Anything the frame draws in sorted order: world renderers and canvases. A drawable with no
// camera (an overlay canvas) draws after every camera, straight in screen pixels.
class Drawable {
public:
    virtual ~Drawable();
    virtual bool IsDrawn() const = 0;
    virtual int SortingLayerValue() const = 0;
    virtual int SortingOrder() const = 0;
    // Farther things (larger) draw first among equal layer and order.
    virtual float SortDepth() const { return 0; }
    // Null: an overlay drawn over everything. Otherwise only that camera draws it.
    virtual const Camera* OnlyCamera() const { return nullptr; }
    virtual bool IsOverlay() const { return false; }
    virtual bool VisibleTo(const Camera& camera) const = 0;
    virtual void Emit(DrawList& list, const Camera* camera) const = 0;

    static const std::vector<Drawable*>& All();

protected:
    void RegisterDrawable();
    void UnregisterDrawable();

private:
    bool registered_ = false;
};

}  // namespace engine
