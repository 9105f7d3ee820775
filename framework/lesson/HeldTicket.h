// A loading-overlay start kept by a component.
#pragma once

#include "framework/core/LoadingScript.h"

namespace kibo {

// Holds one counted overlay start; a copy (of a copied component) holds nothing, and the start ends when the
// holder goes, so a scene left mid-load leaves the overlay counts balanced.
struct HeldTicket {
    HeldTicket() = default;
    HeldTicket(const HeldTicket&) {}
    HeldTicket& operator=(const HeldTicket&) = delete;
    // Count a start (ending one still held).
    void begin(bool showOverlay) { ticket = LoadingTicket::begin(showOverlay); }
    // Count the end, once.
    void end() { ticket.end(); }
    bool isOpen() const { return ticket.isOpen(); }
    LoadingTicket ticket;
};

} // namespace kibo
