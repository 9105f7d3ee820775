// The counted loading overlay and the no-network panel; survives scene changes.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"

namespace kibo {

// Counts load starts and ends; the overlay shows from the first shown start until the end that makes the
// counts equal. An end without a start to match is ignored.
class LoadingScript : public engine::Cloneable<LoadingScript, Singleton<LoadingScript>> {
public:
    // A load starts and the overlay is to show.
    engine::Event<> OnLoading;
    // A load starts that shows no overlay.
    engine::Event<> OnLoadingWithoutTurnOnLoadingCanvas;
    // A load has ended.
    engine::Event<> OnLoadingDone;
    // The input-blocking overlay.
    engine::Ref<engine::GameObject> goLoading;
    // The no-network panel (the splash shows it).
    engine::Ref<engine::GameObject> goNoInternet;
    // Loads started and ended.
    int loadCallCount = 0;
    int loadDoneCallCount = 0;

    // The authored overlay: a screen-space canvas with a full-screen blocking image and the no-network
    // panel, both hidden, carrying the script; it moves to the objects kept across scenes.
    static LoadingScript* create(engine::World& world);

    // Whether the overlay is shown.
    bool isShown() const;

    // Connects the events, keeps the object across scenes and zeroes the counts.
    void awake() override;
    void remapReferences(const engine::Remap& r) override;

private:
    void started(bool show);
    void ended();
};

// One counted load: begun on the scene's overlay, ended exactly once, at end() or when the ticket goes away
// (a routine stopped mid-load still lowers the overlay).
class LoadingTicket {
public:
    LoadingTicket() = default;
    // Count a start on the overlay, showing it or not.
    static LoadingTicket begin(bool showOverlay);
    LoadingTicket(LoadingTicket&& other) noexcept;
    LoadingTicket& operator=(LoadingTicket&& other) noexcept;
    LoadingTicket(const LoadingTicket&) = delete;
    LoadingTicket& operator=(const LoadingTicket&) = delete;
    ~LoadingTicket() { end(); }
    // Count the end (once; later calls do nothing).
    void end();
    // Whether the end is still to be counted.
    bool isOpen() const { return open_; }

private:
    engine::Ref<LoadingScript> script_;
    bool open_ = false;
};

} // namespace kibo
