#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Dispatch.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

const char* hookName(bool trigger, int event) {
    static const char* names[2][3] = {{"onContactEnter", "onContactStay", "onContactExit"},
                                      {"onTriggerEnter", "onTriggerStay", "onTriggerExit"}};
    return names[trigger ? 1 : 0][event];
}

void callHook(Component& c, bool trigger, int event, Collider& other) {
    if (trigger) {
        if (event == 0) c.onTriggerEnter(other);
        if (event == 1) c.onTriggerStay(other);
        if (event == 2) c.onTriggerExit(other);
    } else {
        if (event == 0) c.onContactEnter(other);
        if (event == 1) c.onContactStay(other);
        if (event == 2) c.onContactExit(other);
    }
}

// Whether a collider's object is still part of the world (not destroyed).
bool isGone(const Collider& c) {
    return !c.gameObject() || c.gameObject()->isDying();
}

} // namespace

Collider* hitTest(World& world, Vec2 worldPoint) {
    return world.system<PhysicsSystem>().hitTest(worldPoint);
}

// Registration

void PhysicsSystem::addCollider(Collider& c) {
    if (c.physicsId_ != 0) return;
    c.physicsId_ = ++nextId_;
    colliders_.push_back({&c, c.lifeToken()});
    registrationsChanged_ = true;
}

void PhysicsSystem::addBody(Body& b) {
    bodies_.push_back({&b, b.lifeToken()});
    registrationsChanged_ = true;
}

// Hit queries

std::vector<Collider*> PhysicsSystem::hitTestAll(Vec2 point) const {
    struct Hit {
        Collider* collider;
        float z;
        int layer, order;
        std::vector<int> path;
        int component;
    };
    std::vector<Hit> hits;
    for (const auto& e : colliders_) {
        if (!e.life->alive) continue;
        Collider* c = e.ptr;
        if (!c->isActive()) continue;
        const WorldShape* shape = c->keptShape();
        if (!shape || !shape->contains(point)) continue;
        const GameObject& obj = *c->gameObject();
        const Renderer* r = obj.getComponent<Renderer>();
        hits.push_back(
            {c, obj.transform().position().z, r ? r->sortingLayer() : 0, r ? r->sortingOrder() : 0, {}, 0});
    }
    if (hits.size() > 1) {
        for (auto& h : hits) {
            h.path = world_.findPath(*h.collider->gameObject());
            h.component = World::componentIndex(*h.collider);
        }
        std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
            if (a.z != b.z) return a.z < b.z;
            if (a.layer != b.layer) return a.layer > b.layer;
            if (a.order != b.order) return a.order > b.order;
            if (a.path != b.path) return a.path > b.path;
            return a.component > b.component;
        });
    }
    std::vector<Collider*> out;
    out.reserve(hits.size());
    for (auto& h : hits)
        out.push_back(h.collider);
    return out;
}

Collider* PhysicsSystem::hitTest(Vec2 point) const {
    auto all = hitTestAll(point);
    return all.empty() ? nullptr : all.front();
}

bool PhysicsSystem::isTouching(const Collider& a, const Collider& b) const {
    uint64_t x = std::min(a.physicsId_, b.physicsId_), y = std::max(a.physicsId_, b.physicsId_);
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::make_pair(x, y),
                               [](const Pair& p, const std::pair<uint64_t, uint64_t>& k) {
                                   return keyLess(p.idA, p.idB, k.first, k.second);
                               });
    return it != pairs_.end() && it->idA == x && it->idB == y && it->entered;
}

// Contacts

PhysicsSystem::Pair* PhysicsSystem::findPair(uint64_t idA, uint64_t idB) {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::make_pair(idA, idB),
                               [](const Pair& p, const std::pair<uint64_t, uint64_t>& k) {
                                   return keyLess(p.idA, p.idB, k.first, k.second);
                               });
    return it != pairs_.end() && it->idA == idA && it->idB == idB ? &*it : nullptr;
}

GameObject* PhysicsSystem::bodyObjectOf(const Collider& c) const {
    for (GameObject* o = c.gameObject(); o; o = o->parent())
        if (bodyMap_.count(o)) return o;
    return nullptr;
}

// The body object of an object. Past a few levels the answers are remembered for the refresh, so colliders
// in deep chains share them.
GameObject* PhysicsSystem::stepBodyOf(GameObject* o) {
    constexpr int kDirectLevels = 8;
    for (int level = 0; o; o = o->parent(), ++level) {
        if (bodyMap_.count(o)) return o;
        if (level == kDirectLevels) break;
    }
    if (!o) return nullptr;
    auto it = bodyMemo_.find(o);
    if (it != bodyMemo_.end()) return it->second;
    GameObject* body = stepBodyOf(o->parent());
    bodyMemo_.emplace(o, body);
    return body;
}

void PhysicsSystem::offerPair(const Item& p, const Item& q) {
    const WorldShape& sp = *p.shape;
    const WorldShape& sq = *q.shape;
    if (p.body == q.body) return; // neither has a body, or both the same one
    // The bounds test the sweep along x made, from the side that starts further left.
    const bool pFirst = sp.bounds.x < sq.bounds.x || (sp.bounds.x == sq.bounds.x && p.id < q.id);
    const WorldShape& l = pFirst ? sp : sq;
    const WorldShape& r = pFirst ? sq : sp;
    if (r.bounds.x > l.bounds.x + l.bounds.width + kTouchEpsilon) return;
    if (r.bounds.y > l.bounds.y + l.bounds.height + kTouchEpsilon ||
        r.bounds.y + r.bounds.height < l.bounds.y - kTouchEpsilon)
        return;
    if (!WorldShape::overlap(sp, sq)) return;
    const Item& a = p.id < q.id ? p : q;
    const Item& b = p.id < q.id ? q : p;
    current_.push_back({a.id, b.id, a.collider, b.collider, a.body, b.body,
                        a.collider->isTrigger() || b.collider->isTrigger()});
}

void PhysicsSystem::refreshLive() {
    // Every change of what counts (enabled states, activity, destruction, the tree, component lists)
    // raises the scene epoch; new registrations are noted apart.
    if (!registrationsChanged_ && liveEpoch_ == sceneEpoch()) return;
    registrationsChanged_ = false;
    liveEpoch_ = sceneEpoch();
    std::erase_if(colliders_, [](const Entry<Collider>& e) { return !e.life->alive; });
    std::erase_if(bodies_, [](const Entry<Body>& e) { return !e.life->alive; });
    bodyMap_.clear();
    for (const auto& e : bodies_)
        if (e.ptr->isEnabled() && e.ptr->gameObject() && !e.ptr->gameObject()->isDying())
            bodyMap_.emplace(e.ptr->gameObject(), e.ptr);
    live_.clear();
    bodyMemo_.clear();
    for (const auto& e : colliders_) {
        Collider* c = e.ptr;
        if (c->isActive()) live_.push_back({c, stepBodyOf(c->gameObject())});
    }
}

void PhysicsSystem::collectOverlaps() {
    // live_ is rebuilt whenever a collider may have died (every destruction and removal raises the scene
    // epoch), so its entries are alive here.
    items_.clear();
    current_.clear();
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0, extent = 0;
    size_t bodied = 0;
    for (const Live& l : live_) {
        const WorldShape* shape = l.collider->keptShape();
        if (!shape) continue;
        items_.push_back({l.collider, l.collider->physicsId_, l.body, shape});
        const Rect& b = shape->bounds;
        extent += std::max(b.width, b.height);
        if (!l.body) continue;
        ++bodied;
        x0 = std::min(x0, b.x);
        y0 = std::min(y0, b.y);
        x1 = std::max(x1, b.x + b.width);
        y1 = std::max(y1, b.y + b.height);
    }
    if (items_.size() < 2 || bodied == 0) return;
    // Only pairs with a body count, so only the shapes under a body go into a uniform grid over their bounds
    // (cells about twice the mean shape size, at most about four per shape); every shape that reaches the
    // grid meets the grid's shapes in the cells it covers. Shapes spanning many cells are tested against all
    // others (under a body) or all the grid's (without). Pair order comes from the sort below.
    const float margin = 2 * kTouchEpsilon;
    const double count = static_cast<double>(items_.size());
    double width = static_cast<double>(x1) - x0 + 2 * margin,
           height = static_cast<double>(y1) - y0 + 2 * margin;
    double cell = std::max(2 * static_cast<double>(extent) / count, 1e-3);
    if (!std::isfinite(cell) || !std::isfinite(width) || !std::isfinite(height)) cell = width = height = 1;
    while ((std::floor(width / cell) + 1) * (std::floor(height / cell) + 1) > 4 * count + 16)
        cell *= 1.5;
    const int cols = static_cast<int>(width / cell) + 1, rows = static_cast<int>(height / cell) + 1;
    const float fx0 = x0 - margin, fy0 = y0 - margin, scale = static_cast<float>(1 / cell);
    auto toCell = [&](float v, float origin, int n) {
        const float f = (v - origin) * scale;
        return f >= 0 ? static_cast<int>(std::min(f, static_cast<float>(n - 1))) : 0; // NaN: cell 0
    };
    auto spanOf = [&](const Rect& b) {
        return Span{toCell(b.x - margin, fx0, cols), toCell(b.y - margin, fy0, rows),
                    toCell(b.x + b.width + margin, fx0, cols), toCell(b.y + b.height + margin, fy0, rows)};
    };
    auto isLarge = [](const Span& s) { return (s.cx1 - s.cx0 + 1) * (s.cy1 - s.cy0 + 1) > kLargeCells; };
    spans_.resize(items_.size());
    seen_.resize(items_.size());
    large_.clear();
    gridded_.clear();
    cellStart_.assign(static_cast<size_t>(cols) * static_cast<size_t>(rows) + 1, 0);
    for (size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i].body) continue;
        const Span s = spanOf(items_[i].shape->bounds);
        spans_[i] = s;
        if (isLarge(s)) {
            large_.push_back(i);
            continue;
        }
        gridded_.push_back(i);
        for (int y = s.cy0; y <= s.cy1; ++y)
            for (int x = s.cx0; x <= s.cx1; ++x)
                ++cellStart_[static_cast<size_t>(y) * cols + x + 1];
    }
    for (size_t k = 1; k < cellStart_.size(); ++k)
        cellStart_[k] += cellStart_[k - 1];
    cellItems_.resize(cellStart_.back());
    cellFill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t i : gridded_) {
        const Span& s = spans_[i];
        for (int y = s.cy0; y <= s.cy1; ++y)
            for (int x = s.cx0; x <= s.cx1; ++x)
                cellItems_[cellFill_[static_cast<size_t>(y) * cols + x]++] = i;
    }
    // The grid's reach: a shape outside it touches no gridded shape.
    const float rx0 = x0 - margin, ry0 = y0 - margin, rx1 = x1 + margin, ry1 = y1 + margin;
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item& q = items_[i];
        Span a;
        if (q.body) {
            a = spans_[i];
            if (isLarge(a)) continue; // the loop below
        } else {
            const Rect& r = q.shape->bounds;
            if (!(r.x <= rx1 && rx0 <= r.x + r.width && r.y <= ry1 && ry0 <= r.y + r.height)) continue;
            a = spanOf(r);
            if (isLarge(a)) {
                for (size_t j : gridded_)
                    offerPair(q, items_[j]);
                continue;
            }
        }
        // The cells of a row are consecutive in the grid's lists; a shape met in an earlier cell is skipped,
        // and a pair of two gridded shapes is taken by the one listed later.
        const uint64_t stamp = ++queryStamp_;
        for (int cy = a.cy0; cy <= a.cy1; ++cy) {
            const size_t row = static_cast<size_t>(cy) * cols;
            for (size_t u = cellStart_[row + a.cx0], end = cellStart_[row + a.cx1 + 1]; u < end; ++u) {
                const size_t j = cellItems_[u];
                if ((q.body && j >= i) || seen_[j] == stamp) continue;
                seen_[j] = stamp;
                offerPair(q, items_[j]);
            }
        }
    }
    for (size_t k = 0; k < large_.size(); ++k)
        for (size_t i = 0; i < items_.size(); ++i)
            if (i != large_[k] && (!items_[i].body || !isLarge(spans_[i]) || i > large_[k]))
                offerPair(items_[large_[k]], items_[i]);
    std::sort(current_.begin(), current_.end(),
              [](const Candidate& x, const Candidate& y) { return keyLess(x.idA, x.idB, y.idA, y.idB); });
}

void PhysicsSystem::physicsStep() {
    refreshLive();
    current_.clear();
    if (!bodyMap_.empty()) collectOverlaps();
    if (current_.empty() && pairs_.empty()) return;

    // Merge the old pairs with this step's overlaps, both sorted by key.
    // Lists reused from the last step (taken out, so a hook's nested use cannot touch them).
    std::vector<Pair> next = std::move(spareNext_), exits = std::move(spareExits_);
    std::vector<Key> enters = std::move(spareEnters_), stays = std::move(spareStays_);
    next.clear();
    exits.clear();
    enters.clear();
    stays.clear();
    next.reserve(current_.size() + pairs_.size());
    auto fresh = [](const Candidate& c) {
        return Pair{c.idA,     c.idB, c.a, c.b, Ref<GameObject>(c.bodyA), Ref<GameObject>(c.bodyB),
                    c.trigger, false};
    };
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < current_.size()) {
        const bool oldFirst =
            j == current_.size() ||
            (i < pairs_.size() && keyLess(pairs_[i].idA, pairs_[i].idB, current_[j].idA, current_[j].idB));
        const bool newFirst = !oldFirst && (i == pairs_.size() || keyLess(current_[j].idA, current_[j].idB,
                                                                          pairs_[i].idA, pairs_[i].idB));
        if (oldFirst) {
            Pair& o = pairs_[i++];
            if (!o.a->isAlive() || !o.b->isAlive())
                next.push_back(std::move(o)); // a removed collider: its onDestroy ends the pair
            else if (o.entered)
                exits.push_back(std::move(o));
        } else if (newFirst) {
            const Candidate& c = current_[j++];
            enters.push_back({Event::Enter, c.idA, c.idB});
            next.push_back(fresh(c));
        } else {
            Pair& o = pairs_[i++];
            const Candidate& c = current_[j++];
            if (o.entered && o.trigger == c.trigger) {
                if (o.bodyA.raw() != c.bodyA) o.bodyA = c.bodyA;
                if (o.bodyB.raw() != c.bodyB) o.bodyB = c.bodyB;
                stays.push_back({Event::Stay, c.idA, c.idB});
                next.push_back(std::move(o));
            } else {
                if (o.entered) exits.push_back(std::move(o));
                enters.push_back({Event::Enter, c.idA, c.idB});
                next.push_back(fresh(c));
            }
        }
    }
    pairs_.swap(next);
    next.clear();
    for (const auto& p : exits)
        deliver(Event::Exit, p);
    for (const auto& k : enters)
        deliverLive(k);
    for (const auto& k : stays)
        deliverLive(k);
    exits.clear();
    spareNext_ = std::move(next);
    spareExits_ = std::move(exits);
    spareEnters_ = std::move(enters);
    spareStays_ = std::move(stays);
}

void PhysicsSystem::deliverLive(const Key& key) {
    // Hooks run earlier in this step may have ended the pair or destroyed a side.
    Pair* live = findPair(key.idA, key.idB);
    if (!live || !live->a->isAlive() || !live->b->isAlive() || isGone(*live->a) || isGone(*live->b)) return;
    if (key.event == Event::Enter) live->entered = true;
    deliver(key.event, *live);
}

void PhysicsSystem::deliver(Event event, const Pair& pr) {
    // Read before any hook runs: hooks may change pairs_. Objects destroyed by a hook stay in memory until
    // the end of the frame and no longer receive.
    Collider& a = *pr.a;
    Collider& b = *pr.b;
    GameObject* const bodyA = pr.bodyA.get();
    GameObject* const bodyB = pr.bodyB.get();
    const bool trigger = pr.trigger;
    const int index = event == Event::Enter ? 0 : event == Event::Stay ? 1 : 2;
    const char* name = hookName(trigger, index);
    auto side = [&](Collider& self, GameObject* bodyObj, Collider& other) {
        GameObject* obj = self.gameObject();
        auto hook = [&](Component& c) { callHook(c, trigger, index, other); };
        detail::sendToComponents(obj, name, hook);
        if (bodyObj && bodyObj != obj) detail::sendToComponents(bodyObj, name, hook);
    };
    side(a, bodyA, b);
    side(b, bodyB, a);
}

void PhysicsSystem::endPairs(const std::vector<Pair>& ended) {
    for (const auto& p : ended)
        if (p.entered) deliver(Event::Exit, p);
}

void PhysicsSystem::objectRemoved(GameObject&) {
    // Every object of the removed subtree is already marked dying.
    if (pairs_.empty()) return;
    std::vector<Pair> ended;
    std::erase_if(pairs_, [&](const Pair& p) {
        if (!isGone(*p.a) && !isGone(*p.b)) return false;
        ended.push_back(p);
        return true;
    });
    endPairs(ended);
}

void PhysicsSystem::colliderDestroyed(Collider& c) {
    if (pairs_.empty()) return;
    std::vector<Pair> ended;
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.a != &c && p.b != &c) return false;
        ended.push_back(p);
        return true;
    });
    endPairs(ended);
}

} // namespace engine
