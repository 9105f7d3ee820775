// A world for tests: a fixed 60 fps step, seeded randomness and a log recorder.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace engine::testing {

// World stepped at a fixed 1/60 s.
class TestWorld : public World {
public:
    static constexpr double kStep = 1.0 / 60.0;
    // A world with every random source seeded from `seed`.
    explicit TestWorld(uint64_t seed = 12345) { Random::seed(seed); }
    using World::step;
    // Run one fixed frame.
    void step() { World::step(kStep); }
    // Run `n` fixed frames.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            step();
    }
    // Run frames until `seconds` more have passed.
    void advance(double seconds) {
        double end = time() + seconds - 1e-6;
        while (time() < end)
            step();
    }
    // Run frames until the predicate holds (true) or `limitSeconds` pass (false).
    bool runUntil(const std::function<bool()>& pred, double limitSeconds = 60) {
        double end = time() + limitSeconds;
        while (!pred()) {
            if (time() >= end) return false;
            step();
        }
        return true;
    }
};

// Records log lines while alive.
class LogRecorder {
public:
    LogRecorder() {
        Log::setSink([this](LogLevel level, std::string_view line) {
            lines.push_back({level, std::string(line)});
        });
    }
    ~LogRecorder() { Log::setSink({}); }
    // Whether some line contains the text.
    bool contains(std::string_view text) const {
        for (auto& l : lines)
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }
    // Number of lines containing the text.
    int count(std::string_view text) const {
        int n = 0;
        for (auto& l : lines)
            if (l.text.find(text) != std::string::npos) ++n;
        return n;
    }
    struct Line {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;
};

} // namespace engine::testing
