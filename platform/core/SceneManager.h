// Scenes by build index. A scene is built by a registered function that creates its objects;
// loading a scene frees every object of the previous one except those marked to survive scene
// changes. Asynchronous loads report progress, stop at 0.9 while activation is held back, and
// are done in the frame their scene was built (see Runtime.h for where in the frame). A load of
// an index with no scene registered logs an error naming it and leaves the active scene running.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace vf {

class GameObject;

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Done at once without loading anything: the scene is not registered. completed is not raised.
    bool failed() const { return failed_; }
    bool allowSceneActivation = true;
    Event<> completed;

private:
    friend class SceneManager;
    int sceneIndex_ = 0;
    int framesPrepared_ = 0;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

class SceneManager {
public:
    static constexpr int kPersistentScene = -1;

    using Builder = std::function<void()>;
    void RegisterScene(int buildIndex, std::string name, Builder build);
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    const std::string& SceneName(int buildIndex) const;
    bool IsRegistered(int buildIndex) const;

    // The build index of the active scene, -1 before the first load.
    int activeSceneIndex() const { return active_; }
    int activeSceneHandle() const { return handle_; }

    // Unloads the active scene and builds the new one at once.
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    bool IsLoading() const { return !pending_.empty(); }

    static void DontDestroyOnLoad(GameObject* object);

    // Called by the runtime once per frame.
    void ProcessLoads();

    // Frames an asynchronous load spends before it reports 0.9; it also never finishes in the
    // frame it was asked for.
    static constexpr int kPrepareFrames = 2;

private:
    struct Entry {
        std::string name;
        Builder build;
        bool registered = false;
    };
    void Activate(int buildIndex);

    std::vector<Entry> scenes_;
    std::vector<std::shared_ptr<AsyncOperation>> pending_;
    int active_ = -1;
    int handle_ = 1;
    int nextHandle_ = 1;
};

} // namespace vf
