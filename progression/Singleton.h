// A component type of which exactly one instance exists per game: the first one created becomes
// Instance(), survives scene changes and runs InitAwake(); any later copy (a scene loaded later
// that holds its own) destroys its object at once, without InitAwake. Derived types initialise in
// InitAwake() and, if they override OnDestroy, call Singleton<T>::OnDestroy().
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"

namespace vf {

template <class T>
class Singleton : public Component {
public:
    static T* Instance() { return instance_; }

    void Awake() final {
        if (!instance_) {
            instance_ = static_cast<T*>(this);
            SceneManager::DontDestroyOnLoad(gameObject());
            InitAwake();
        } else if (instance_ != this) {
            Runtime::Current().Destroy(gameObject());
        }
    }

    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

    ~Singleton() override {
        if (instance_ == this) instance_ = nullptr;
    }

    virtual void InitAwake() {}

private:
    static inline thread_local T* instance_ = nullptr;
};

} // namespace vf
