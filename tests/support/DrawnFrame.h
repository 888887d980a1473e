#pragma once

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One frame as it would be drawn now, piece by piece in drawing order, each piece knowing the
// object that drew it: what a player sees at a point, which control lies under another layer,
// which text is cut by its panel or the screen, and what a number's glyphs spell on screen.
class DrawnFrame {
public:
    struct Piece {
        const engine::GameObject* owner = nullptr;
        bool glyph = false;
        char32_t codepoint = 0;
        int pixelSize = 0;
        engine::Rect box;   // screen pixels, y up
        engine::Rect clip;  // what the cameras and masks around it leave visible
        bool opaque = false;
        // A picture's own width over its height; 0 for a flat colour or a glyph.
        float pictureAspect = 0;
    };

    static DrawnFrame Capture();

    const std::vector<Piece>& Pieces() const { return pieces_; }

    // Every control a pointer could use that lies under another element's opaque piece at its
    // centre, or whose centre is off the screen. Controls under a full-screen blocker (a
    // dialog's shade, a scene's own backdrop drawn over an earlier one) are not in play.
    std::vector<std::string> CoveredControls() const;
    // Every text whose glyphs run out of its box, are cut by the panel that masks it or by the
    // screen's edge, or are drawn smaller than `minPixels`.
    std::vector<std::string> ClippedTexts(float minPixels) const;
    // Every text part of whose glyphs lie under an opaque piece of another element drawn
    // after it: a panel, a card or a line of the log over words the player should read.
    std::vector<std::string> CoveredTexts() const;
    // Every picture drawn wider or narrower than its own shape, by more than a tenth.
    std::vector<std::string> DistortedPictures() const;
    // The characters of an object's texts that the player sees: drawn, inside their clip and
    // under no opaque piece drawn after them. Blanks leave no ink and are not among them.
    std::string SeenText(const engine::GameObject& owner) const;

    static std::string PathOf(const engine::GameObject& object);

private:
    bool Hidden(std::size_t index, const engine::GameObject& under, engine::Vector2 at) const;
    std::size_t FirstInPlay() const;

    std::vector<Piece> pieces_;
    std::vector<const engine::GameObject*> controls_;
    std::vector<const engine::Text*> texts_;
    float width_ = 0, height_ = 0;
};

// The sizes a player's window or phone gives the game; the window opens at the first.
struct LayoutSize {
    int width, height;
    const char* name;
};

inline void PrintTo(const LayoutSize& c, std::ostream* os) { *os << c.name; }

inline constexpr std::array<LayoutSize, 5> kLayoutSizes = {
    LayoutSize{1280, 720, "Window1280x720"}, LayoutSize{1366, 768, "Laptop1366x768"},
    LayoutSize{1920, 1080, "FullHd"}, LayoutSize{2560, 1440, "Wide2560x1440"},
    LayoutSize{720, 1560, "PhonePortrait"}};
