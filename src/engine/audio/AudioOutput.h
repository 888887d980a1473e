#pragma once

namespace engine {

// Where a voice is routed (a mixer group, a middleware bus); its gain multiplies the voice's.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual float Gain() const = 0;
};

// Decibels to a linear gain; -80 dB and below is silence.
float DecibelsToGain(float decibels);

}  // namespace engine
