// Base of the scene-wide managers: one live instance per type, found or made on demand.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace kibo {

// The class name of T without namespaces ("GameSceneVideoManager").
template <class T> std::string typeShortName() {
    int status = 0;
    char* d = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && d ? d : typeid(T).name();
    std::free(d);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Move the root of the component's object to the objects kept across scene changes.
inline void keepAcrossScenes(engine::Component& component) {
    engine::GameObject* root = component.gameObject();
    while (root && root->parent())
        root = root->parent();
    if (engine::World* w = component.world()) w->keepAcrossScenes(root);
}

// Derive managers as `class X : public engine::Cloneable<X, Singleton<X>>`.
template <class T> class Singleton : public engine::Component {
public:
    // The live instance: the stored one if alive, else the first active T in the loaded scenes, else a new
    // object named after T carrying a new T (its awake runs at once). Null only when there is no world.
    static T* Instance() {
        if (T* t = stored().get()) return t;
        engine::World* w = engine::World::current();
        if (!w) return nullptr;
        T* found = w->findObjectOfType<T>();
        if (!found) found = w->createObject(typeShortName<T>())->template addComponent<T>();
        stored() = found;
        return found;
    }
    // Whether the stored instance is alive (never searches or creates).
    static bool Exists() { return static_cast<bool>(stored()); }
    // Forget the stored instance.
    static void Reset() { stored() = nullptr; }

private:
    static engine::Ref<T>& stored() {
        static engine::Ref<T> ref;
        return ref;
    }
};

} // namespace kibo
