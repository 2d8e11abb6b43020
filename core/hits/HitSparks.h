// The sparks of a weapon's hits: a burst of streaks and a flash at the contact, one object per
// weapon replayed at every hit. Both grow with the hit's strength (HitImpact); the calm-effects
// setting dims and shrinks the flash. Visual only: particles draw from the effects' random source.
#pragma once

namespace vf {

class GameObject;
class Transform;

class HitSparks {
public:
    // The sparks object under parent, inactive until a hit plays it.
    static GameObject* Build(Transform* parent);
    // Sizes the burst and the flash of a sparks object for a hit of this strength (0..1), before
    // it is played.
    static void Scale(GameObject* sparks, float strength);

    // The burst's particle count and the flash's diameter (world units) for a strength.
    static int SparkCount(float strength);
    static float FlashSize(float strength, bool calm);
};

} // namespace vf
