#include "engine/audio/AudioBackend.h"

namespace engine {

namespace {
AudioBackend silent;
AudioBackend* current = &silent;
}  // namespace

AudioBackend& AudioBackend::Current() { return *current; }
void AudioBackend::Install(AudioBackend* backend) { current = backend ? backend : &silent; }

}  // namespace engine
