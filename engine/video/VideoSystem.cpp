/*
 * Keeps the lists of streaming and local players and moves them on once per step, streaming ones
 * first. Each listed player points back to the system, so leaving a list and clearing that pointer
 * go together.
 */
#include "engine/video/VideoSystem.h"

#include <algorithm>

#include "engine/video/LocalVideoPlayer.h"
#include "engine/video/StreamingVideoPlayer.h"

namespace engine {

VideoSystem::VideoSystem(World& world) : world_(world) {}

// Players may outlive the system, so none may keep a pointer to it.
VideoSystem::~VideoSystem() {
    for (auto* p : streams_)
        p->run_->system = nullptr;
    for (auto* p : locals_)
        p->run_->system = nullptr;
}

void VideoSystem::asyncStep() {
    ++step_;
    inStep_ = true;
    // Snapshots: listeners may start other players. Players destroyed meanwhile are dead but not yet freed.
    auto streams = streams_;
    for (auto* p : streams)
        if (p->isAlive()) p->advance();
    // Taken after the streaming players ran, so a local player their listeners add still advances
    // in this step.
    auto locals = locals_;
    for (auto* p : locals)
        if (p->isAlive()) p->advance();
    inStep_ = false;
}

// Players are collected first because forget() erases from the list being walked. The state is set
// directly, so no event fires.
void VideoSystem::objectRemoved(GameObject& root) {
    auto inTree = [&](const Component* c) { return c->gameObject() && root.isAncestorOf(c->gameObject()); };
    std::vector<StreamingVideoPlayer*> streams;
    for (auto* p : streams_)
        if (inTree(p)) streams.push_back(p);
    for (auto* p : streams) {
        p->run_->state = VideoState::Idle;
        forget(*p);
    }
    std::vector<LocalVideoPlayer*> locals;
    for (auto* p : locals_)
        if (inTree(p)) locals.push_back(p);
    for (auto* p : locals) {
        p->run_->state = VideoState::Idle;
        forget(*p);
    }
}

void VideoSystem::add(StreamingVideoPlayer& p) {
    // Adding a listed player again changes nothing, so it cannot advance twice in a step.
    if (std::find(streams_.begin(), streams_.end(), &p) == streams_.end()) streams_.push_back(&p);
}

void VideoSystem::add(LocalVideoPlayer& p) {
    if (std::find(locals_.begin(), locals_.end(), &p) == locals_.end()) locals_.push_back(&p);
}

void VideoSystem::forget(StreamingVideoPlayer& p) {
    std::erase(streams_, &p);
    p.run_->system = nullptr;
}

void VideoSystem::forget(LocalVideoPlayer& p) {
    std::erase(locals_, &p);
    p.run_->system = nullptr;
}

} // namespace engine
