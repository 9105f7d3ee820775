// Animation state machine stand-in: named states and boolean parameters, with every call recorded.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// States and parameters as games drive them; no authored transitions. Tests read calls().
class Animator : public Cloneable<Animator> {
public:
    // One recorded call.
    struct Call {
        enum class Kind { Play, SetBool, SetTrigger };
        Kind kind = Kind::Play;
        std::string name;
        bool value = false;
        // World time of the call.
        double time = 0;
        friend bool operator==(const Call&, const Call&) = default;
    };

    Animator() = default;
    // Copies the authored states, default state and speed; the copy starts fresh (no calls, no parameters).
    Animator(const Animator& other)
        : Cloneable(other), states_(other.states_), default_(other.default_), speed_(other.speed_) {}

    // The authored states; empty accepts any state name.
    void setStates(std::vector<std::string> states) { states_ = std::move(states); }
    const std::vector<std::string>& states() const { return states_; }
    bool hasState(std::string_view name) const;
    // State entered when the animator wakes (empty: none).
    void setDefaultState(std::string name) { default_ = std::move(name); }

    // Enter a state now; an unknown state is recorded and logged but not entered.
    void play(std::string_view state);
    // Name of the state entered last; empty before any.
    const std::string& currentState() const { return current_; }

    // Set a boolean parameter.
    void setBool(std::string_view name, bool value);
    // A boolean parameter; false when never set.
    bool getBool(std::string_view name) const;
    // Fire a trigger parameter (recorded only).
    void setTrigger(std::string_view name);

    // Playback speed factor (recorded state only).
    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }

    // Every call so far, oldest first.
    const std::vector<Call>& calls() const { return calls_; }
    // Forget the recorded calls.
    void clearCalls() { calls_.clear(); }
    // Number of play calls for a state.
    int playCount(std::string_view state) const;

    void awake() override;

private:
    void record(Call::Kind kind, std::string_view name, bool value);

    std::vector<std::string> states_;
    std::string default_;
    std::string current_;
    std::map<std::string, bool, std::less<>> bools_;
    float speed_ = 1;
    std::vector<Call> calls_;
};

} // namespace engine
