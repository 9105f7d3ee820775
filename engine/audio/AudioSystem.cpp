/*
 * Ties the world's sound together: each step pumps the microphone, then settles the living
 * sources. Null services are replaced by do-nothing ones, so backend_ and microphone_ can be
 * dereferenced without a check. Sources are held as raw pointers, and the destructor clears their
 * link back to the system.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"

namespace engine {

AudioSystem::AudioSystem(World& world)
    : world_(world), backend_(std::make_shared<NullAudioBackend>()),
      microphone_(std::make_shared<NoMicrophone>()) {}

AudioSystem::~AudioSystem() {
    for (AudioSource* s : sources_)
        s->run_.system = nullptr;
}

void AudioSystem::setBackend(std::shared_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_shared<NullAudioBackend>();
}

void AudioSystem::setMicrophone(std::shared_ptr<Microphone> microphone) {
    microphone_ = microphone ? std::move(microphone) : std::make_shared<NoMicrophone>();
}

void AudioSystem::asyncStep() {
    microphone_->pump();
    // Indexing stays valid if settle() makes the list grow, where an iterator would not.
    for (size_t i = 0; i < sources_.size(); ++i)
        if (sources_[i]->isAlive()) sources_[i]->settle();
}

void AudioSystem::objectRemoved(GameObject& root) {
    // A destroyed object falls silent at once, not when its memory goes at the end of the frame.
    std::vector<AudioSource*> hit;
    // Matches are collected first, so stop() cannot disturb this loop.
    for (AudioSource* s : sources_)
        if (s->gameObject() && root.isAncestorOf(s->gameObject())) hit.push_back(s);
    for (AudioSource* s : hit)
        s->stop();
}

void AudioSystem::add(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::forget(AudioSource& source) {
    std::erase(sources_, &source);
}

} // namespace engine
