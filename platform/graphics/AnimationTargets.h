// The properties animation tracks can drive, by name. The graphics module registers the built-in
// ones; other modules add theirs at start-up (the interface module registers "Image.color",
// "Text.color" and "CanvasGroup.alpha"), so clips can animate them without this module knowing
// those components.
//
// Built in:
//   localPosition.x, localPosition.y   world units
//   localRotation                      degrees
//   localScale (x and y), localScale.x, localScale.y
//   SpriteRenderer.color (colour), SpriteRenderer.alpha
//   active                             the object's own active flag: on above 0.5, always stepped
//
// A getter gives nothing when the object lacks what the property needs (say, a SpriteRenderer);
// the player then reports the track once instead of animating it. Registering a name again
// replaces it. Lookups are safe from several runtime threads.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace vf {

class GameObject;

struct AnimationTarget {
    std::string name;
    bool isColor = false;
    bool stepped = false; // values jump from key to key whatever the keys say
    std::function<std::optional<float>(GameObject&)> getFloat;
    std::function<void(GameObject&, float)> setFloat;
    std::function<std::optional<Color>(GameObject&)> getColor;
    std::function<void(GameObject&, Color)> setColor;
};

class AnimationTargets {
public:
    using FloatGetter = std::function<std::optional<float>(GameObject&)>;
    using FloatSetter = std::function<void(GameObject&, float)>;
    using ColorGetter = std::function<std::optional<Color>(GameObject&)>;
    using ColorSetter = std::function<void(GameObject&, Color)>;

    static void Register(std::string name, FloatGetter get, FloatSetter set);
    static void RegisterColor(std::string name, ColorGetter get, ColorSetter set);
    // Null when no property has that name.
    static std::shared_ptr<const AnimationTarget> Find(std::string_view name);

private:
    static void Add(AnimationTarget target);
};

} // namespace vf
