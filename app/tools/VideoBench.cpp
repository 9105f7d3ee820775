// What playing a teacher video costs: each clip given is decoded at real speed, as a player shows it, and
// the CPU time the process spent is set against the time the clip played; the peak resident memory follows.
// Usage: kibo_video_bench CLIP...
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/FfmpegVideo.h"

namespace {

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

long peakResidentKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    using Clock = std::chrono::steady_clock;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CLIP...\n", argv[0]);
        return 2;
    }
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        app::FfmpegVideo video(argv[i], app::VideoSoundFormat{44100});
        const Clock::time_point opened = Clock::now();
        while (video.status() == engine::DecodedVideo::Status::Opening &&
               Clock::now() - opened < std::chrono::seconds(15))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (video.status() != engine::DecodedVideo::Status::Ready) {
            std::fprintf(stderr, "%s: %s\n", argv[i], video.error().c_str());
            ++failed;
            continue;
        }
        const double cpu0 = cpuSeconds();
        const Clock::time_point start = Clock::now();
        unsigned frames = 0;
        uint64_t last = 0;
        for (double t = 0; t < video.length();) {
            video.follow(t, true, 1.0f);
            uint64_t serial = 0;
            if (video.picture(&serial) && serial != last) ++frames, last = serial;
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            t = std::chrono::duration<double>(Clock::now() - start).count();
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        const double cpu = cpuSeconds() - cpu0;
        std::printf("%s: %.2f s played, %u pictures shown, %.1f%% of one core\n", argv[i], wall, frames,
                    100 * cpu / wall);
    }
    std::printf("peak resident memory: %.1f MB\n", peakResidentKb() / 1024.0);
    return failed ? 1 : 0;
}
