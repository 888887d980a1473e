#pragma once

// The base orthographic sizes of the chapter scene's cameras for the screen's shape. A screen
// narrower than 16:9 widens the view so the map's width still fits.
class CameraRatioAdjust {
public:
    static constexpr float kMapSize = 17.0f;
    static constexpr float kDialogueSize = 6.66f;

    // Both follow a change of the window's size: a resized or rotated window keeps the whole
    // map in view instead of the shape the run started with.
    static float OrthographicSizeMap();
    static float OrthographicSizeDialogue();

    // The size for a screen of this many pixels; a degenerate screen counts as 16:9.
    static float ForScreen(float baseSize, int width, int height);
};
