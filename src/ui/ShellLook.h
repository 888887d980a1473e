#pragma once

#include "engine/core/Math.h"

// The interface shell's restrained flat look: dark ground, paper-coloured cards, ink-dark text
// and one accent, shared by the dialogs and the log so they read as one family.
struct ShellLook {
    static constexpr engine::Color kDarkening{0.07f, 0.07f, 0.08f, 0.72f};
    static constexpr engine::Color kPaper{0.93f, 0.90f, 0.83f, 1};
    static constexpr engine::Color kInk{0.13f, 0.12f, 0.11f, 1};
    static constexpr engine::Color kAccent{0.66f, 0.20f, 0.17f, 1};
    static constexpr engine::Color kMuted{0.36f, 0.34f, 0.31f, 1};
    static constexpr float kBodyFontSize = 34;
    static constexpr float kLineFontSize = 28;
};
