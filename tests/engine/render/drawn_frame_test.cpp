#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderTexture.h"

using namespace engine;

namespace {

DrawList Quad(const Picture* picture, Color color, float x = 10) {
    DrawList list;
    list.AddClear({0, 0, 100, 100}, {0, 0, 0, 1});
    const Vector2 corners[4] = {{x, 10}, {x, 50}, {x + 40, 50}, {x + 40, 10}};
    list.AddQuad(picture, {40, 40}, corners, {0, 0, 1, 1}, color);
    return list;
}

}  // namespace

TEST(DrawnFrameTest, tellsAnUnchangedListFromEveryKindOfChange) {
    auto texture = std::make_shared<RenderTexture>(4, 4);
    auto target = Picture::FromRenderTexture(texture);
    auto svg =
        Picture::FromSvg("a", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
    auto other =
        Picture::FromSvg("b", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
    DrawnFrame shown;
    EXPECT_FALSE(shown.Same(Quad(svg.get(), {1, 1, 1, 1}))) << "nothing shown yet";
    shown.Remember(Quad(svg.get(), {1, 1, 1, 1}));
    EXPECT_TRUE(shown.Same(Quad(svg.get(), {1, 1, 1, 1})));
    EXPECT_FALSE(shown.Same(Quad(svg.get(), {1, 1, 1, 0.5f}))) << "faded";
    EXPECT_FALSE(shown.Same(Quad(svg.get(), {1, 1, 1, 1}, 11))) << "moved";
    EXPECT_FALSE(shown.Same(Quad(other.get(), {1, 1, 1, 1}))) << "another picture";
    EXPECT_FALSE(shown.Same(Quad(nullptr, {1, 1, 1, 1}))) << "a flat colour";

    shown.Remember(Quad(target.get(), {1, 1, 1, 1}));
    EXPECT_TRUE(shown.Same(Quad(target.get(), {1, 1, 1, 1})));
    texture->MarkChanged();
    EXPECT_FALSE(shown.Same(Quad(target.get(), {1, 1, 1, 1}))) << "a render texture drawn anew";

    shown.Remember(Quad(target.get(), {1, 1, 1, 1}));
    shown.Forget();
    EXPECT_FALSE(shown.Same(Quad(target.get(), {1, 1, 1, 1})));
}
