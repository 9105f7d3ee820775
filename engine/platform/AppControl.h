// Quitting and relaunching the app.
#pragma once

namespace engine {

// Requests to end the app or start it again; the app's main loop acts on them after its frame.
class AppControl {
public:
    virtual ~AppControl() = default;
    // Ask the app to quit.
    virtual void quit() = 0;
    // Ask the app to quit and start again.
    virtual void relaunch() = 0;
    // Whether quit or relaunch was asked for.
    virtual bool isQuitRequested() const = 0;
    // Whether relaunch was asked for.
    virtual bool isRelaunchRequested() const = 0;
};

// The desktop: the main loop ends when asked and, for a relaunch, calls execSelf() once it has shut down.
class DesktopAppControl final : public AppControl {
public:
    void quit() override { quit_ = true; }
    void relaunch() override { quit_ = relaunch_ = true; }
    bool isQuitRequested() const override { return quit_; }
    bool isRelaunchRequested() const override { return relaunch_; }
    // Replace this process with a new run of its own executable (/proc/self/exe) with the same arguments.
    // Returns only when that fails.
    static bool execSelf();

private:
    bool quit_ = false;
    bool relaunch_ = false;
};

} // namespace engine
