/*
 * Computes where objects sit in the world and carries out edits of the object tree: creating,
 * finding, moving, reordering, activating and removing nodes. World maps are composed on demand
 * from the parent's map and kept; a write or a new parent calls moved(), which marks the kept maps
 * of the subtree stale. Each node is owned by one list, its parent's children_ or the scene's
 * roots_. unlist() leaves the entry in that list until pruneList() hands it to the world's
 * graveyard, so code that needs a current list reads it through children() or ownerList().
 * Template trees have no world, so their edits run no hooks.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Transform

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

// Scale comes first, then rotation, then position, and the result climbs through each parent.
// Unturned, with scale 2 and position (1,0,0), the point (3,0,0) becomes (7,0,0) in the parent's
// space.
Vec3 Transform::transformPoint(Vec3 local) const {
    Vec3 p = pos_ + rot_ * Vec3::scale(scale_, local);
    Transform* par = parent();
    return par ? par->transformPoint(p) : p;
}

Vec3 Transform::transformVector(Vec3 local) const {
    Vec3 v = rot_ * Vec3::scale(scale_, local);
    Transform* par = parent();
    return par ? par->transformVector(v) : v;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    // Through the inverse of the kept world map; a map without one (a zero scale) goes level by level.
    if (const Axes* inv = inverseAxes()) {
        // The origin is taken off first because the inverse rows cover only rotation and scale;
        // each result component is one row dotted with d.
        const Vec3 d = world - inv->origin;
        return {inv->x.x * d.x + inv->x.y * d.y + inv->x.z * d.z,
                inv->y.x * d.x + inv->y.y * d.y + inv->y.z * d.z,
                inv->z.x * d.x + inv->z.y * d.y + inv->z.z * d.z};
    }
    // The parents' maps are undone before this one, the reverse of transformPoint(). An axis with
    // scale 0 yields 0 instead of a division by zero.
    Transform* par = parent();
    Vec3 p = par ? par->inverseTransformPoint(world) : world;
    p = rot_.inverse() * (p - pos_);
    auto div = [](float a, float s) { return s == 0 ? 0.0f : a / s; };
    return {div(p.x, scale_.x), div(p.y, scale_.y), div(p.z, scale_.z)};
}

// pos_ is already in the parent's space, so it goes through the parent's map and not through this
// transform's own.
Vec3 Transform::position() const {
    Transform* par = parent();
    return par ? par->transformPoint(pos_) : pos_;
}

void Transform::setPosition(Vec3 world) {
    Transform* par = parent();
    Vec3 p = par ? par->inverseTransformPoint(world) : world;
    // Must come before the assignment, since it compares the old value with the new one.
    noteWrite(pos_, p);
    pos_ = p;
    moved();
}

Quat Transform::rotation() const {
    Transform* par = parent();
    return par ? (par->rotation() * rot_).normalized() : rot_;
}

void Transform::setRotation(Quat world) {
    Transform* par = parent();
    // Solves parent * local = world for local; normalising keeps rounding errors from building up
    // in the stored quaternion.
    Quat r = par ? (par->rotation().inverse() * world).normalized() : world.normalized();
    noteWrite(rot_, r);
    rot_ = r;
    moved();
}

Vec3 Transform::lossyScale() const {
    Transform* par = parent();
    return par ? Vec3::scale(par->lossyScale(), scale_) : scale_;
}

// Rows of the inverse of the world map's axes (x, y, z) and the map's origin, or nullptr when it has none.
const Transform::Axes* Transform::inverseAxes() const {
    if (!inverseValid_) {
        const Axes& m = worldAxes();
        // The rows of the inverse are cross products of the columns over the determinant. For
        // unturned axes of length 2, 4 and 5, yz is (20,0,0) and det is 40, so row x is (0.5,0,0).
        const Vec3 yz = Vec3::cross(m.y, m.z), zx = Vec3::cross(m.z, m.x), xy = Vec3::cross(m.x, m.y);
        const float det = Vec3::dot(m.x, yz);
        hasInverse_ = det != 0 && std::isfinite(det);
        if (hasInverse_) inverse_ = {yz / det, zx / det, xy / det, m.origin};
        // Set for a map without an inverse too, so that the failed attempt is not repeated on each
        // call.
        inverseValid_ = true;
    }
    return hasInverse_ ? &inverse_ : nullptr;
}

// Reached through moved() only while axes_ is valid. The inverse is built from axes_, so both go
// stale together, and each child decides in its own moved() whether to go further down.
void Transform::invalidate() {
    axesValid_ = false;
    inverseValid_ = false;
    ++mapStamp_;
    for (auto& c : owner_->children_)
        c->transform_.moved();
}

namespace {

// A transform's own map: its rotation and scale as axes, its position as origin.
Transform::Axes localAxes(Quat q, Vec3 s, Vec3 pos) {
    // Unturned (the common case): the same values the products below give, zero signs included.
    static constexpr Quat kUnturned{};
    // The bytes are compared, not the values: a component of -0 equals 0 but can change the sign
    // of a zero in the products, so it takes the full path.
    if (std::memcmp(&q, &kUnturned, sizeof q) == 0)
        return {Vec3{1, 0, 0} * s.x, Vec3{0, 1, 0} * s.y, Vec3{0, 0, 1} * s.z, pos};
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    // These are the columns of the rotation matrix of a unit quaternion, each times its scale. For
    // a quarter turn about z (z and w both about 0.707) the x axis becomes (0,1,0).
    return {Vec3{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)} * s.x,
            Vec3{2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)} * s.y,
            Vec3{2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)} * s.z, pos};
}

} // namespace

// Composed directly (no 4x4 products): colliders read it for every hit test and physics step.
const Transform::Axes& Transform::worldAxes() const {
    if (axesValid_) return axes_;
    const Axes local = localAxes(rot_, scale_, pos_);
    if (const Transform* par = parent()) {
        // Filling the parent's map first keeps the rule moved() relies on, that a valid map has
        // valid maps above it. Only the origin gets p.origin added: with a parent at 10 scaled by
        // 2, a child at 3 lands at 16.
        const Axes& p = par->worldAxes();
        axes_ = {p.rotate(local.x), p.rotate(local.y), p.rotate(local.z), p.rotate(local.origin) + p.origin};
    } else {
        axes_ = local;
    }
    axesValid_ = true;
    return axes_;
}

// GameObject

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// The object and its components are marked dead before any member is destroyed. The components
// then go before the children, as members are destroyed in reverse order of declaration.
GameObject::~GameObject() {
    markDead();
    for (auto& c : components_)
        c->markDead();
}

// Uses new because the constructor is private and make_unique could not call it. World and scene
// stay null, which is what marks a template.
std::unique_ptr<GameObject> GameObject::makeTemplate(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children()[index].get();
}

// Takes one path part per round: "A/B" looks for "A", then for "B" among its children. The first
// child with a matching name is followed with no way back, so a later sibling of the same name is
// not tried.
GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* cur = this;
    while (cur) {
        auto slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : cur->children())
            if (c->name_ == head) {
                next = c.get();
                break;
            }
        if (!next || slash == std::string_view::npos) return const_cast<GameObject*>(next);
        cur = next;
        path = path.substr(slash + 1);
    }
    return nullptr;
}

// A child is tested before its own subtree, and that subtree before the next sibling.
GameObject* GameObject::findDescendant(std::string_view name) const {
    for (auto& c : children()) {
        if (c->name_ == name) return c.get();
        if (auto d = c->findDescendant(name)) return d;
    }
    return nullptr;
}

GameObject* GameObject::findChildContaining(std::string_view text) const {
    for (auto& c : children())
        if (c->name_.find(text) != std::string::npos) return c.get();
    return nullptr;
}

GameObject* GameObject::createChild(std::string name) {
    auto child = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* p = child.get();
    p->parent_ = this;
    p->world_ = world_;
    p->scene_ = scene_;
    // A new child's own flag is true, so its state in the hierarchy equals the parent's.
    p->activeInHierarchy_ = activeInHierarchy_;
    children_.push_back(std::move(child));
    touchScene();
    return p;
}

// An object counts as its own ancestor here, which lets setParent() refuse a move under itself as
// well as under a descendant.
bool GameObject::isAncestorOf(const GameObject* other) const {
    for (; other; other = other->parent_)
        if (other == this) return true;
    return false;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::ownerList() {
    if (parent_) {
        // Called for its side effect: it prunes entries left by unlist(), so the list returned
        // holds current children only.
        parent_->children();
        return parent_->children_;
    }
    scene_->roots();
    return scene_->roots_;
}

void GameObject::pruneList(std::vector<std::unique_ptr<GameObject>>& list) {
    for (auto& p : list)
        if (p->unlisted_) {
            p->unlisted_ = false;
            // The world is fetched before p is moved from; the null pointers left behind are
            // erased after the loop.
            World& w = *p->world_;
            w.graveyard_[p->graveSlot_] = std::move(p);
        }
    std::erase_if(list, [](const std::unique_ptr<GameObject>& p) { return !p; });
}

void Scene::prune() const {
    pending_ = false;
    GameObject::pruneList(const_cast<Scene*>(this)->roots_);
}

void GameObject::unlist() {
    // The old list is flagged and recorded while parent_ still tells which one it is.
    if (parent_) {
        parent_->pendingRemoval_ = true;
        world_->pendingParents_.push_back(parent_);
    } else {
        scene_->pending_ = true;
        world_->pendingScenes_.push_back(scene_);
    }
    unlisted_ = true;
    // Reserves an empty slot now, so the graveyard keeps the order of the unlist() calls whichever
    // list is pruned first. The index must stay valid until pruneList() fills the slot.
    graveSlot_ = world_->graveyard_.size();
    world_->graveyard_.emplace_back();
    parent_ = nullptr;
    transform_.moved();
    touchScene();
}

// Unlike unlist(), this takes the entry out at once and passes ownership to the caller, who must
// put it in another list or the object is destroyed.
std::unique_ptr<GameObject> GameObject::detach() {
    auto& list = ownerList();
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    transform_.moved();
    touchScene();
    return self;
}

void GameObject::setParent(GameObject* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    if (newParent && (newParent->world_ != world_ || isAncestorOf(newParent))) {
        Log::error("setParent refused for " + name_);
        return;
    }
    if (!newParent && !scene_) {
        Log::error("setParent(nullptr) needs a scene: " + name_);
        return;
    }
    // Read before detach(), which clears parent_ and with it the old world placement.
    Vec3 wp = transform_.position(), ws = transform_.lossyScale();
    Quat wr = transform_.rotation();
    Scene* scene = newParent ? newParent->scene_ : scene_;
    auto self = detach();
    if (newParent) {
        parent_ = newParent;
        transform_.moved();
        newParent->children_.push_back(std::move(self));
    } else {
        scene->roots_.push_back(std::move(self));
    }
    if (scene != scene_) setSceneTree(scene);
    if (keepWorld) {
        transform_.setPosition(wp);
        transform_.setRotation(wr);
        // The local scale is the old world scale over the new parent's: 2 under a parent of 4
        // gives 0.5, and a parent scale of 0 gives 0.
        Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3{1, 1, 1};
        auto div = [](float a, float s) { return s == 0 ? 0.0f : a / s; };
        transform_.setLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
    }
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
    touchScene();
}

void GameObject::setSceneTree(Scene* s) {
    scene_ = s;
    for (auto& c : children_)
        c->setSceneTree(s);
}

int GameObject::siblingIndex() const {
    auto& list = const_cast<GameObject*>(this)->ownerList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::setSiblingIndex(int index) {
    if (!parent_ && !scene_) return;
    auto& list = ownerList();
    int cur = siblingIndex();
    auto self = std::move(list[cur]);
    list.erase(list.begin() + cur);
    // Clamped after the removal, so the index counts the other siblings: moving A to 1 in A, B, C
    // gives B, A, C. A huge index means last.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
    touchScene();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    touchScene();
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Hooks run only where the effective state changes, and the flag is set before them so they see
// the new state.
void GameObject::refreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    bool changed = now != activeInHierarchy_;
    activeInHierarchy_ = now;
    if (changed && world_ && !dying_) {
        if (now)
            world_->activate(*this);
        else
            world_->deactivate(*this);
    }
    // Hooks can add, destroy or move children, so the walk uses a copied list and skips those that
    // are dying or have left. It passes on the current flag, not `now`, as a hook may have changed
    // it.
    std::vector<GameObject*> snapshot;
    snapshot.reserve(children().size());
    for (auto& c : children_)
        snapshot.push_back(c.get());
    for (GameObject* c : snapshot)
        if (!c->dying_ && c->parent_ == this) c->refreshActive(activeInHierarchy_);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.gameObject_ = this;
    // Stored before it is registered and awakened, so getComponent() already finds it from its own
    // awake; ref stays valid because only the pointer moves.
    components_.push_back(std::move(c));
    touchScene();
    if (world_ && !dying_) {
        world_->registerComponent(ref);
        if (activeInHierarchy_) world_->awakeComponent(ref);
    }
}

void GameObject::removeComponent(Component* c) {
    auto it = std::find_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == c; });
    if (it == components_.end()) return;
    // Taken out of the list before the world gets it; without a world, `owned` destroys it on
    // return.
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    touchScene();
    if (world_) {
        world_->retireComponent(std::move(owned));
    }
}

} // namespace engine
