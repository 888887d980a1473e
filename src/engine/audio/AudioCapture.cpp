#include "engine/audio/AudioCapture.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<AudioCapture*> captures;
}

AudioCapture::AudioCapture() { captures.push_back(this); }
AudioCapture::~AudioCapture() { std::erase(captures, this); }

std::vector<AudioRecord> AudioCapture::Of(AudioRecordKind kind) const {
    std::vector<AudioRecord> out;
    std::copy_if(records_.begin(), records_.end(), std::back_inserter(out),
                 [&](const AudioRecord& r) { return r.kind == kind; });
    return out;
}

void AudioCapture::Write(AudioRecord record) {
    for (AudioCapture* c : captures) c->records_.push_back(record);
}

}  // namespace engine
