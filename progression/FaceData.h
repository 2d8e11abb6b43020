// A face of the catalogue (data/Data/Faces), drawn on the fighter's head; index 0 is the random
// choice. Opening one raises OnUnlocked (analytics reports it).
#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "progression/LockItem.h"

namespace vf {

class VectorDrawing;

class FaceData final : public LockItem {
public:
    std::string Name;
    std::shared_ptr<const VectorDrawing> Icon;
    std::shared_ptr<const VectorDrawing> FaceSprite;
    bool FullHead = false; // covers the whole head and brings its own outline

    void UnLock() override;

    // Raised after any face of this thread's game was opened.
    static Event<const FaceData&>& OnUnlocked();
};

} // namespace vf
