// What the program shows, told as it changes (--print-scene): one line for each scene loaded, each menu
// screen shown and each game of a lesson started, e.g. "scene: MenuScenes", "view: ChoseLesson",
// "game: A1 (lesson B2)". Smoke tests read these lines to know where a run got to.
#pragma once

#include <functional>
#include <string>

namespace engine {
class World;
}

namespace app {

// Watches one world after each frame.
class SceneReport {
public:
    explicit SceneReport(std::function<void(const std::string& line)> out) : out_(std::move(out)) {}

    // Look at the world after a frame and tell what changed since the last look.
    void observe(engine::World& world);

private:
    std::function<void(const std::string&)> out_;
    std::string scene_;
    std::string view_;
    int gameSerial_ = 0;
};

} // namespace app
