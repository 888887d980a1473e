#pragma once

namespace engine {

class RectTransform;

// Applies the fitters and layout groups of a tree: all widths first, top down, then all
// heights, since wrapped text needs its width before it knows its height.
class LayoutRebuilder {
public:
    static void Rebuild(RectTransform& root);
};

}  // namespace engine
