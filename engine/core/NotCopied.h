// A member that a copy of its owner does not take over: the copy starts with a default value. For the run
// state of components copied from templates (a copy is a new run).
#pragma once

#include <utility>

namespace engine {

// Holds a T; copying gives a default-made T, and assignment is refused.
template <class T> class NotCopied {
public:
    NotCopied() = default;
    NotCopied(const NotCopied&) : value_() {}
    NotCopied& operator=(const NotCopied&) = delete;

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

} // namespace engine
