/*
 * Runs the build function inside a BuildScope; without one it logs an error and returns null.
 */
#include "platform/core/Prefab.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace vf {

GameObject* Prefab::Instantiate(Transform* parent) const {
    if (!build_) {
        Log::Error("Prefab '" + name_ + "' has nothing to build");
        return nullptr;
    }
    GameObject* root;
    {
        // The inner block closes the scope before root is returned.
        BuildScope scope;
        root = build_(parent);
    }
    return root;
}

} // namespace vf
