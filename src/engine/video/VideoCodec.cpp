#include "engine/video/VideoCodec.h"

namespace engine {

namespace {
VideoCodec* current = nullptr;
}

VideoCodec* VideoCodec::Current() { return current; }
void VideoCodec::Install(VideoCodec* codec) { current = codec; }

}  // namespace engine
