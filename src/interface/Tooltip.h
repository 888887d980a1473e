#pragma once

// The hover card of game terms. For now only the delay the stored settings adjust; the card
// itself comes with the interface shell.
class Tooltip {
public:
    // Seconds between a show request and the card appearing.
    static inline float delayToShow = 0.5f;
};
