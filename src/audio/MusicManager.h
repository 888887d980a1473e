#pragma once

// The chapter's music. The radio reports and the fades between the views come with the music;
// until then the chapter scene's calls find nothing to play.
class MusicManager {
public:
    static void CheckForRadioReportAndPlay() {}
};
