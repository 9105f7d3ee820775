// Scripted input: timed taps, drags, back keys, screenshots and the end of the run, read from a file, so a
// headless run can walk through the app (a smoke test reaching a lesson, a demonstration).
//
// One action a line, "at SECONDS VERB ARGUMENTS"; "#" starts a comment to the end of the line, and blank
// lines are skipped:
//   at 3.0 tap X Y               press at the point, release there one frame later
//   at 3.0 tap NAME              the same at the centre of the active object NAME (or path "A/B"): a UI
//                                object's rectangle, else its position through the main camera
//   at 3.0 drag X1 Y1 X2 Y2 S    press at the first point, move to the second over S seconds, release
//   at 3.0 back                  the platform back key (Escape)
//   at 3.0 type TEXT             TEXT typed into the field that has the keyboard (tap the field first)
//   at 3.0 screenshot FILE       a PNG of that frame
//   at 3.0 quit                  end the run after that frame
// Points are pixels of the 1280 x 720 logical screen, origin upper left, as in a screenshot of the window
// at its first size. Seconds are world time since the start; an action plays in the first frame that
// starts at or after its time, actions of one time in file order. A tap or drag holds the actions after it
// until its release, and the frame of a release plays nothing else.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace app {

// One line of a script.
struct ScriptAction {
    enum class Kind { Tap, Drag, Back, Screenshot, Quit, Type };
    double at = 0;
    Kind kind = Kind::Tap;
    engine::Vec2 from{}, to{};
    double seconds = 0;
    std::string file;   // Screenshot; Type: the text
    std::string target; // Tap at an object: its name or path
};

// A parsed script, or the first fault with its line number.
struct ScriptParse {
    std::vector<ScriptAction> actions; // ordered by time, file order within a time
    std::string error;
    bool ok() const { return error.empty(); }
};

// Parse a script's text.
ScriptParse parseScript(std::string_view text);

// What a frame of a script does to the program.
struct ScriptEvent {
    enum class Kind { Press, Move, Release, Back, Screenshot, Quit, Type };
    Kind kind = Kind::Press;
    engine::Vec2 at{}; // logical pixel, origin upper left (pointer events)
    std::string file;  // Screenshot; Type: the text
};

// Finds the logical pixel (origin upper left) of a named object; none when there is no such object.
using ScriptTargetResolver = std::function<std::optional<engine::Vec2>(const std::string& name)>;

// Plays a script frame by frame.
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {}

    // The events of the frame starting at world time `now` (call once a frame, before its input). A tap at
    // an object `resolve` does not find is skipped and noted in faults().
    std::vector<ScriptEvent> frame(double now, const ScriptTargetResolver& resolve = {});
    // Whether every action has played out.
    bool isFinished() const { return next_ >= actions_.size() && !gesture_; }
    // The actions that could not be played, one message each.
    const std::vector<std::string>& faults() const { return faults_; }

private:
    struct Gesture {
        ScriptAction action;
        double start = 0;
        bool releaseNext = false;
    };
    std::vector<ScriptAction> actions_;
    size_t next_ = 0;
    std::optional<Gesture> gesture_;
    std::vector<std::string> faults_;
};

} // namespace app
