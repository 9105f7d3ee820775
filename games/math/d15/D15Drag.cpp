/*
 * Moves the pen and draws the line from dot to dot. The line is `PosLine`, the fixed points, plus
 * one loose end that follows the pen during a drag. StartGame puts both on dot 1; after that a
 * contact while dragging and a tap both lead to `accept`, which adds the dot, speaks its number
 * and starts the win at the last one.
 */
#include "games/math/d15/D15Drag.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d15/D15Controller.h"

namespace kibo {
namespace {
constexpr float kPenZ = -1;
// The line runs on this far past each dot, in the direction of travel.
constexpr float kPastX = 0.15f;
constexpr float kPastY = 0.12f;

// A dot's number (its name), or 0.
int numberOf(const engine::GameObject& dot) {
    // A name that does not begin with a number leaves 0, which never matches, because `Order` + 1
    // is at least 2.
    int n = 0;
    const std::string& name = dot.name();
    std::from_chars(name.data(), name.data() + name.size(), n);
    return n;
}
} // namespace

D15Drag::D15Drag() {
    follow = Follow::Centred;
    // Keeps the dragged pen at the depth of the line's points.
    dragZ = kPenZ;
}

void D15Drag::remapReferences(const engine::Remap& r) {
    DragItem::remapReferences(r);
    r(dotLine);
    r(D15);
}

void D15Drag::StartGame() {
    engine::GameObject* dots = D15 ? D15->PosSpam.get() : nullptr;
    if (!dots || dots->childCount() == 0) return;
    const engine::Vec3 d = dots->child(0)->transform().position();
    const engine::Vec3 at{d.x, d.y, kPenZ};
    transform().setPosition(at);
    if (dotLine) {
        // One fixed point and the loose end, both on dot 1, so nothing shows yet.
        dotLine->setPositionCount(2);
        dotLine->setPosition(0, at);
        dotLine->setPosition(1, at);
    }
    PosLine = {at};
    Amount = dots->childCount();
    open = true;
}

void D15Drag::update() {
    if (!open) return;
    // Dot 1 is never reached by drawing, so the first press on the pen answers it, once.
    if (isPressed() && !FirtClick && Order == 1) {
        SoundManager::Instance()->PlayCorrectSound();
        startRoutine(D15->PlaySound("1"));
        FirtClick = true;
    }
    checkDrag = isDragging();
    if (checkDrag) SetLine(transform().position());
}

void D15Drag::SetLine(engine::Vec3 ChangePos) {
    if (dotLine && dotLine->positionCount() > 0)
        dotLine->setPosition(dotLine->positionCount() - 1, ChangePos);
}

void D15Drag::addLine() {
    if (!dotLine) return;
    const engine::Vec3 loose = transform().position();
    // After dot 2 there are three fixed points (dot 1, dot 2 and the run past it), so four
    // positions with the loose end.
    dotLine->setPositionCount(static_cast<int>(PosLine.size()) + 1);
    for (size_t i = 0; i < PosLine.size(); ++i)
        dotLine->setPosition(static_cast<int>(i), PosLine[i]);
    dotLine->setPosition(static_cast<int>(PosLine.size()), loose);
}

void D15Drag::onContactEnter(engine::Collider& other) {
    engine::GameObject* dot = other.gameObject();
    // A tap also moves the pen onto a dot; the dragging test keeps that from counting as a
    // contact.
    if (!open || !isDragging() || !dot || !D15 || dot->parent() != D15->PosSpam.get()) return;
    if (numberOf(*dot) == Order + 1)
        accept(*dot, false);
    else
        SoundManager::Instance()->PlayInCorrectSound();
}

void D15Drag::CheckClick(engine::GameObject& Click) {
    if (!open) return;
    if (numberOf(Click) != Order + 1) {
        SoundManager::Instance()->PlayInCorrectSound();
        backToLine();
        return;
    }
    accept(Click, true);
}

void D15Drag::accept(engine::GameObject& dot, bool tapped) {
    // Keeps a reached dot from being met again.
    if (auto* collider = dot.getComponent<engine::Collider>()) collider->setEnabled(false);
    const engine::Vec3 d = dot.transform().position();
    // Copied before the pushes below, which may move the vector's storage.
    const engine::Vec3 q = PosLine.back();
    PosLine.push_back({d.x, d.y, kPenZ});
    if (tapped) transform().setPosition({d.x, d.y, kPenZ});
    // From (0, 0) to a dot at (2, -1) the line runs on to (2.15, -1.12). An equal coordinate
    // counts as forward.
    PosLine.push_back({d.x + (d.x < q.x ? -kPastX : kPastX), d.y + (d.y < q.y ? -kPastY : kPastY), kPenZ});
    addLine();
    if (tapped) SetLine(PosLine.back());
    Order = numberOf(dot);
    SoundManager::Instance()->PlayCorrectSound();
    startRoutine(D15->PlaySound(std::to_string(Order)));
    if (Order == Amount) {
        // Won: the pen and the dots take nothing more.
        open = false;
        // Run on the controller, which owns the picture and the end of the level.
        D15->startRoutine(D15->WinGame());
    }
}

void D15Drag::backToLine() {
    if (PosLine.empty()) return;
    transform().setPosition(PosLine.back());
    SetLine(PosLine.back());
    checkDrag = false;
}

} // namespace kibo
