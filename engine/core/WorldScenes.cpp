// Scenes: opening, loading and replacing them, and the persistent scene.
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Scenes live in scenes_, apart from one persistent scene that is made on first use and is not
// touched by a replacement. loadScene and loadSceneAsync just record a request, while
// replaceScenes does the work: it destroys the old roots, frees them, opens an empty scene and
// runs the builder registered under its name. keepAcrossScenes moves a root into the persistent
// scene so that it outlives this.
Scene* World::openScene(const std::string& name) {
    auto s = std::make_unique<Scene>();
    s->name_ = name;
    scenes_.push_back(std::move(s));
    touchScene();
    return scenes_.back().get();
}

Scene& World::persistentScene() {
    if (!persistent_) {
        persistent_ = std::make_unique<Scene>();
        persistent_->name_ = "DontDestroyOnLoad";
        persistent_->persistent_ = true;
    }
    return *persistent_;
}

std::vector<Scene*> World::scenes() const {
    std::vector<Scene*> out;
    if (persistent_) out.push_back(persistent_.get());
    for (auto& s : scenes_)
        out.push_back(s.get());
    return out;
}

void World::registerScene(std::string name, std::function<void(World&)> builder) {
    builders_[std::move(name)] = std::move(builder);
}

void World::loadScene(const std::string& name) {
    // A second request before the first is carried out replaces its name.
    pendingScene_ = name;
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    pendingLoads_.push_back(load);
    pendingLoadName_ = name;
    pendingLoadFrame_ = frame_;
    return load;
}

bool World::isLoaded(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name_ == name) return true;
    return false;
}

void World::replaceScenes(const std::string& name) {
    for (auto& s : scenes_) {
        // The roots are copied first because destroy takes objects out of the list being walked.
        std::vector<GameObject*> roots;
        for (auto& r : s->roots())
            roots.push_back(r.get());
        for (GameObject* r : roots)
            destroy(r);
    }
    freeDead();
    scenes_.clear();
    openScene(name);
    auto it = builders_.find(name);
    // An unregistered name still leaves an empty scene open under that name.
    if (it == builders_.end()) {
        Log::error("Scene not registered: " + name);
        return;
    }
    try {
        it->second(*this);
    } catch (...) {
        Log::error("Scene builder threw: " + name);
    }
}

void World::keepAcrossScenes(GameObject* root) {
    if (!root || root->world_ != this || root->dying_) return;
    // Just roots can move between scenes, so a child first leaves its parent, keeping its world
    // placement.
    if (root->parent_) root->setParent(nullptr, true);
    if (root->scene_ == persistent_.get()) return;
    Scene& p = persistentScene();
    // detach hands over ownership, which then passes to the persistent scene before the whole
    // subtree is pointed at it.
    auto self = root->detach();
    p.roots_.push_back(std::move(self));
    root->setSceneTree(&p);
}

} // namespace engine
