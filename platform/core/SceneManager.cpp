/*
 * Keeps a table of scene builders and swaps the active scene by destroying the old root objects
 * and running the new builder. Direct loads go straight to Activate; asynchronous ones wait in a
 * queue that ProcessLoads advances from the front, one load at a time, until it calls Activate as
 * well.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace vf {

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder build) {
    if (buildIndex < 0) return;
    // Indexes may arrive in any order: registering 3 first makes four entries, and 0 to 2 stay
    // unregistered.
    if (static_cast<size_t>(buildIndex) >= scenes_.size()) scenes_.resize(static_cast<size_t>(buildIndex) + 1);
    scenes_[static_cast<size_t>(buildIndex)] = {std::move(name), std::move(build), true};
}

const std::string& SceneManager::SceneName(int buildIndex) const {
    static const std::string none;
    if (buildIndex < 0 || buildIndex >= sceneCount()) return none;
    return scenes_[static_cast<size_t>(buildIndex)].name;
}

bool SceneManager::IsRegistered(int buildIndex) const {
    return buildIndex >= 0 && buildIndex < sceneCount() && scenes_[static_cast<size_t>(buildIndex)].registered;
}

void SceneManager::LoadScene(int buildIndex) { Activate(buildIndex); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneIndex_ = buildIndex;
    if (!IsRegistered(buildIndex)) {
        Log::Error("Scene " + std::to_string(buildIndex) + " is not registered; load ignored");
        op->done_ = true;
        op->failed_ = true;
        return op;
    }
    pending_.push_back(op);
    return op;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Transform* root = object->transform()->root();
    // The mark goes on the root because Activate compares the handles of root objects only;
    // children stay or go with it.
    root->gameObject()->scene_ = kPersistentScene;
}

void SceneManager::ProcessLoads() {
    if (pending_.empty()) return;
    auto op = pending_.front();
    if (op->framesPrepared_ < kPrepareFrames) {
        ++op->framesPrepared_;
        // The two preparing frames report 0.45 and 0.9, so activation comes in the third call at
        // the earliest.
        op->progress_ = 0.9f * static_cast<float>(op->framesPrepared_) / kPrepareFrames;
        return;
    }
    if (!op->allowSceneActivation) return;
    // Taken out first, so the builder and the completed handlers no longer see this load as
    // pending.
    pending_.erase(pending_.begin());
    Activate(op->sceneIndex_);
    op->progress_ = 1;
    op->done_ = true;
    op->completed.Raise();
}

void SceneManager::Activate(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        Log::Error("Scene " + std::to_string(buildIndex) + " is not registered; load ignored");
        return;
    }
    Runtime& rt = Runtime::Current();
    int oldHandle = handle_;
    for (GameObject* go : std::vector<GameObject*>(rt.objects())) {
        if (!go->transform()->parent() && go->sceneHandle() == oldHandle && !go->IsDestroyRequested())
            rt.Destroy(go);
    }
    // The old objects get their callbacks while handle_ and active_ still name their scene.
    rt.FlushDestroyed();

    // A new number for each load keeps two loads of the same build index apart.
    handle_ = ++nextHandle_;
    active_ = buildIndex;
    // Closes when this function returns, so the new objects are awake before ProcessLoads raises
    // completed.
    BuildScope scope;
    if (scenes_[static_cast<size_t>(buildIndex)].build) scenes_[static_cast<size_t>(buildIndex)].build();
}

} // namespace vf
