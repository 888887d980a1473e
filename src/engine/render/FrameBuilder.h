#pragma once

namespace engine {

class DrawList;

// Turns the scene into one frame's draw list: each camera in depth order clears its area and
// draws what it sees (world renderers and its canvases) by sorting layer, order and depth; the
// overlay canvases follow on top.
class FrameBuilder {
public:
    static void Build(DrawList& list);
};

}  // namespace engine
