/*
 * Logs each play, setBool and setTrigger call before acting on it, so a refused play still shows
 * up in the log that playCount counts from. A play that passes the state check moves current_,
 * booleans live in a map of their own, and a trigger leaves nothing but its record.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

bool Animator::hasState(std::string_view name) const {
    return states_.empty() || std::find(states_.begin(), states_.end(), name) != states_.end();
}

void Animator::record(Call::Kind kind, std::string_view name, bool value) {
    // Outside a world there is no clock, so the call is stamped 0.
    calls_.push_back({kind, std::string(name), value, world() ? world()->time() : 0});
}

void Animator::play(std::string_view state) {
    record(Call::Kind::Play, state, false);
    if (!hasState(state)) {
        Log::warning("Animator " + (gameObject() ? gameObject()->name() : std::string()) + ": no state " +
                     std::string(state));
        return;
    }
    current_ = std::string(state);
}

void Animator::setBool(std::string_view name, bool value) {
    record(Call::Kind::SetBool, name, value);
    auto it = bools_.find(name);
    if (it == bools_.end())
        bools_.emplace(std::string(name), value);
    else
        it->second = value;
}

bool Animator::getBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::setTrigger(std::string_view name) {
    record(Call::Kind::SetTrigger, name, true);
}

int Animator::playCount(std::string_view state) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) {
        return c.kind == Call::Kind::Play && c.name == state;
    }));
}

void Animator::awake() {
    // Assigned directly rather than through play(), so waking adds no Play record; a state played
    // before waking is kept.
    if (current_.empty() && !default_.empty()) current_ = default_;
}

} // namespace engine
