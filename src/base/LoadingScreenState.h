#pragma once

// Whether a chapter's loading screen is up. The screen itself belongs to the run; the
// interface only needs to know that it shows, to keep its settings button back meanwhile.
class LoadingScreenState {
public:
    static inline bool IsEnabled = false;
};
