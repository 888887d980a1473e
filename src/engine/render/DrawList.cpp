#include "engine/render/DrawList.h"

#include <cmath>

#include "engine/render/Picture.h"
#include "engine/render/RenderTexture.h"

namespace engine {

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::AddClear(Rect area, Color color) {
    DrawCommand c;
    c.type = DrawCommand::Type::Clear;
    c.rect = area;
    c.color = color;
    commands_.push_back(c);
}

void DrawList::AddQuad(const Picture* picture, Vector2 rasterSize, const Vector2 (&corners)[4],
                       Rect uv, Color color) {
    if (color.a <= 0) return;
    DrawCommand c;
    c.type = DrawCommand::Type::Mesh;
    c.picture = picture;
    c.rasterSize = rasterSize;
    c.color = color;
    c.firstVertex = static_cast<int>(vertices_.size());
    c.vertexCount = 4;
    c.firstIndex = static_cast<int>(indices_.size());
    c.indexCount = 6;
    auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    c.axisAligned = same(corners[0].x, corners[1].x) && same(corners[2].x, corners[3].x) &&
                    same(corners[0].y, corners[3].y) && same(corners[1].y, corners[2].y) &&
                    corners[2].x >= corners[0].x && corners[1].y >= corners[0].y;
    const Vector2 uvs[4] = {{uv.xMin(), uv.yMax()},
                            {uv.xMin(), uv.yMin()},
                            {uv.xMax(), uv.yMin()},
                            {uv.xMax(), uv.yMax()}};
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], uvs[i], color});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(c.firstVertex + i);
    commands_.push_back(c);
}

void DrawList::AddTriangles(const Picture* picture, Vector2 rasterSize,
                            const std::vector<DrawVertex>& vertices,
                            const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
    DrawCommand c;
    c.type = DrawCommand::Type::Mesh;
    c.picture = picture;
    c.rasterSize = rasterSize;
    c.firstVertex = static_cast<int>(vertices_.size());
    c.vertexCount = static_cast<int>(vertices.size());
    c.firstIndex = static_cast<int>(indices_.size());
    c.indexCount = static_cast<int>(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (int i : indices) indices_.push_back(c.firstVertex + i);
    commands_.push_back(c);
}

void DrawList::AddGlyph(const FontFile* font, int pixelSize, GlyphStyle style, char32_t codepoint,
                        Vector2 topLeft, Color color) {
    if (color.a <= 0 || pixelSize <= 0) return;
    DrawCommand c;
    c.type = DrawCommand::Type::Glyph;
    c.font = font;
    c.pixelSize = pixelSize;
    c.style = style;
    c.codepoint = codepoint;
    c.position = topLeft;
    c.color = color;
    commands_.push_back(c);
}

void DrawList::PushClip(Rect screenRect) {
    DrawCommand c;
    c.type = DrawCommand::Type::PushClip;
    c.rect = screenRect;
    commands_.push_back(c);
}

void DrawList::PopClip() {
    DrawCommand c;
    c.type = DrawCommand::Type::PopClip;
    commands_.push_back(c);
}

namespace {

bool SameVertex(const DrawVertex& a, const DrawVertex& b) {
    return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

// Every field but the picture, which is compared by identity.
bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
    return a.type == b.type && a.rect == b.rect && a.color == b.color &&
           (a.picture == nullptr) == (b.picture == nullptr) && a.rasterSize == b.rasterSize &&
           a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount &&
           a.firstIndex == b.firstIndex && a.indexCount == b.indexCount &&
           a.axisAligned == b.axisAligned && a.font == b.font && a.pixelSize == b.pixelSize &&
           a.style == b.style && a.codepoint == b.codepoint && a.position == b.position;
}

}  // namespace

std::uint64_t DrawnFrame::VersionOf(const Picture* picture) {
    return picture->GetKind() == Picture::Kind::Texture && picture->Texture()
               ? picture->Texture()->Version()
               : 0;
}

bool DrawnFrame::Same(const DrawList& list) const {
    if (!remembered_ || list.commands_.size() != list_.commands_.size() ||
        list.vertices_.size() != list_.vertices_.size() || list.indices_ != list_.indices_)
        return false;
    std::size_t picture = 0;
    for (std::size_t i = 0; i < list.commands_.size(); ++i) {
        const DrawCommand& c = list.commands_[i];
        if (!SameCommand(c, list_.commands_[i])) return false;
        if (!c.picture) continue;
        if (pictures_[picture] != c.picture->Id() || pictures_[picture + 1] != VersionOf(c.picture))
            return false;
        picture += 2;
    }
    for (std::size_t i = 0; i < list.vertices_.size(); ++i)
        if (!SameVertex(list.vertices_[i], list_.vertices_[i])) return false;
    return true;
}

void DrawnFrame::Remember(const DrawList& list) {
    list_ = list;
    pictures_.clear();
    for (const DrawCommand& c : list.commands_)
        if (c.picture) {
            pictures_.push_back(c.picture->Id());
            pictures_.push_back(VersionOf(c.picture));
        }
    remembered_ = true;
}

}  // namespace engine
