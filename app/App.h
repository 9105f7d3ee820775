// The desktop program: an SDL2 window showing the engine's scenes in real time, fed with mouse, touch and
// keyboard, heard through SDL2_mixer.
//
// Input: the left mouse button and the first finger are the one pointer (window pixels are mapped through
// the letterbox to the logical screen, y up); the wheel scrolls the scroll view under the pointer; typed
// text goes to the focused text field (Backspace deletes, Enter ends the edit); Escape ends an edit, else
// acts as the platform back key (AppContext::onBackKey); F11 switches full screen.
// Scripted input (--script, see Script.h) enters through the same router as SDL's events, ahead of them in
// its frame; --print-scene tells each scene, menu screen and lesson game as it starts (SceneReport.h).
// Timing: each frame steps the world by the real time since the last one (at most 0.1 s), capped at the
// world's target frame rate; with --frames the steps are fixed (1 / target rate) and nothing waits, so a
// headless run is reproducible with --seed.
#pragma once

#include <filesystem>

#include "app/Options.h"

namespace app {

// Exit codes of the program.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;    // the run went wrong (e.g. the screenshot was not written)
inline constexpr int kExitUsage = 2;     // a bad command line
inline constexpr int kExitNoDisplay = 3; // no window could be opened

// One run of the program.
class App {
public:
    // `executable` locates the shipped content.
    App(Options options, std::filesystem::path executable);
    // Open the window and run until closed (or for the asked frames); returns the exit code.
    int run();
    // Whether the scene asked for the program to start again (act on it once run() has returned).
    bool isRelaunchRequested() const { return relaunch_; }

private:
    Options options_;
    std::filesystem::path executable_;
    bool relaunch_ = false;
};

} // namespace app
