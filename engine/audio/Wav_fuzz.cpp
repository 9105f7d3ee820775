// libFuzzer target: WAV bytes of any shape must parse or fail cleanly.
#include <cmath>
#include <cstdlib>

#include "engine/audio/Wav.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::WavResult r = engine::readWav(std::span(data, size), {.samples = true});
    if (r.ok && (!std::isfinite(r.info.length) || r.info.length < 0 || r.samples.data.size() > size))
        std::abort();
    return 0;
}
