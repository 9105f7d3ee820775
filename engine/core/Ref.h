// Liveness of engine objects and weak handles to them.
#pragma once

#include <memory>

namespace engine {

// Shared flag that outlives its object, so a handle can tell a dead object from a live one.
struct LifeToken {
    bool alive = true;
};

// Base of everything a handle can point at (objects and components).
class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    Object(const Object&) : life_(std::make_shared<LifeToken>()) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { life_->alive = false; }
    // False once the object has been destroyed (at once, not at the end of the frame).
    bool isAlive() const { return life_->alive; }
    // The token handles share with this object.
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

protected:
    void markDead() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
};

// A weak handle: reads as empty once its object is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? p->lifeToken() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    // The object, or nullptr once it is dead.
    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    // The pointer as set, even if dead; only for identity (remapping a copied tree).
    T* raw() const { return ptr_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

} // namespace engine
