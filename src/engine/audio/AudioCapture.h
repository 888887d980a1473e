#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"

namespace engine {

// End is a clip that finished by itself; the others are calls.
// clang-format off
#define ENGINE_AUDIO_RECORD_KINDS(X) \
    X(Play, 0) X(PlayOneShot, 1) X(Stop, 2) X(Pause, 3) X(UnPause, 4) X(End, 5)
// clang-format on
ENGINE_ENUM(AudioRecordKind, int, ENGINE_AUDIO_RECORD_KINDS)

struct AudioRecord {
    AudioRecordKind kind;
    // The object that played it.
    std::string source;
    std::string clip;
    // Real seconds since start-up, on the engine's clock.
    double time = 0;
    float volume = 1;
    float pitch = 1;
};

// Records every play, stop, pause and natural end while it lives; captures nest. This is how
// tests hear what played.
class AudioCapture {
public:
    AudioCapture();
    ~AudioCapture();
    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;

    const std::vector<AudioRecord>& Records() const { return records_; }
    std::vector<AudioRecord> Of(AudioRecordKind kind) const;
    void Clear() { records_.clear(); }

    static void Write(AudioRecord record);

private:
    std::vector<AudioRecord> records_;
};

}  // namespace engine
