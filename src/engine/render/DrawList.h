#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Picture;

// A font file and the face inside it (collections hold several).
struct FontFile {
    std::string path;
    int faceIndex = 0;
};

struct DrawVertex {
    Vector2 position;  // screen pixels, origin bottom left
    Vector2 uv;        // 0..1 over the picture, v = 0 at its top
    Color color;
};

enum class GlyphStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

// One thing to draw, in the order drawn. Meshes index into the list's shared vertex and index
// arrays; a mesh without a picture is a flat colour.
struct DrawCommand {
    enum class Type { Clear, Mesh, Glyph, PushClip, PopClip };
    Type type = Type::Mesh;
    Rect rect;  // Clear: the area; PushClip: the clip rectangle (screen pixels)
    Color color;
    const Picture* picture = nullptr;
    Vector2 rasterSize;  // the pixel size a vector picture is wanted at
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    bool axisAligned = false;  // four vertices forming an upright rectangle
    const FontFile* font = nullptr;
    int pixelSize = 0;
    GlyphStyle style = GlyphStyle::Normal;
    char32_t codepoint = 0;
    Vector2 position;  // Glyph: the top left of the glyph's face box (its ascent above the
                       // baseline), screen pixels
};

// What one frame draws. Built by the scene's renderers and canvases, consumed by a backend.
class DrawList {
public:
    void Clear();
    void AddClear(Rect area, Color color);
    // Corners in the order bottom left, top left, top right, bottom right.
    void AddQuad(const Picture* picture, Vector2 rasterSize, const Vector2 (&corners)[4], Rect uv,
                 Color color);
    // A triangle list; picture may be null for a flat colour.
    void AddTriangles(const Picture* picture, Vector2 rasterSize,
                      const std::vector<DrawVertex>& vertices, const std::vector<int>& indices);
    void AddGlyph(const FontFile* font, int pixelSize, GlyphStyle style, char32_t codepoint,
                  Vector2 topLeft, Color color);
    void PushClip(Rect screenRect);
    void PopClip();

    const std::vector<DrawCommand>& Commands() const { return commands_; }
    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }

private:
    friend class DrawnFrame;
    std::vector<DrawCommand> commands_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
};

// What the last drawn list showed, so that a backend can leave the screen as it is when the
// next list shows the same. Pictures are told apart by identity and content version, never
// through the remembered pointers, which may be gone by then.
class DrawnFrame {
public:
    bool Same(const DrawList& list) const;
    void Remember(const DrawList& list);
    void Forget() { remembered_ = false; }

private:
    static std::uint64_t VersionOf(const Picture* picture);
    bool remembered_ = false;
    DrawList list_;
    std::vector<std::uint64_t> pictures_;  // id and version of each command's picture
};

}  // namespace engine
