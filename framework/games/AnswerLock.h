// The tap lock of a tap-to-choose game: answers take taps only while it is open, and the win is taken once.
#pragma once

namespace kibo {

// Open or closed, and won for good after the first right answer (`answerIsAble` of the controllers).
// Copied with its owner as authored (a template's lock may start closed).
class AnswerLock {
public:
    explicit AnswerLock(bool open = true) : open_(open) {}

    // Whether a tap now is taken: open and not won.
    bool isOpen() const { return open_ && !won_; }
    explicit operator bool() const { return isOpen(); }
    // Open the lock (it stays closed once won).
    void open() { open_ = true; }
    // Close the lock (during a wrong answer's feedback, say).
    void close() { open_ = false; }
    // Reopen after a wrong answer's feedback; the same as open(): a won lock stays closed.
    void reopen() { open(); }
    // Take the win: the lock closes for good. True the first time only.
    bool takeWin() {
        if (won_) return false;
        won_ = true;
        open_ = false;
        return true;
    }
    bool isWon() const { return won_; }

private:
    bool open_;
    bool won_ = false;
};

} // namespace kibo
