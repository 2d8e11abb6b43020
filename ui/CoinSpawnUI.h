// A burst of coins paid in one step: the screen darkens (and takes every touch) with the coin
// counter drawn above it, one coin picture per pool entry appears inside a circle, spawnDuration
// apart, then they all fly to coinTarget for MoveTime; when they are there coinValue is added to the
// saved balance and the screen lightens again. Test() runs it with 10.
//
// The pool is coinHolder's children (free while inactive): a run that starts while an earlier one
// still flies gets only the free ones. A run cut short (its object goes) pays what it still owes then.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class Image;
class RectTransform;
class Transform;

class CoinSpawnUI final : public Component {
public:
    float MoveTime = 2;          // seconds, each coin's flight
    float SpawnRadius = 100;     // UI units
    float spawnDuration = 0.1f;  // seconds between two coins appearing
    Ref<Transform> coinHolder;
    // Flight progress over normalised time; empty flies at an even speed.
    std::function<float(float)> moveCurve;
    Ref<Image> blockRayCastImage;
    Ref<RectTransform> coinTarget;
    float blackAlpha = 0.7f;
    float blackTimeIn = 0.2f;  // smoothing time of the fade in, seconds
    float blackTimeOut = 0.2f; // and of the fade out
    float blackVelocity = 0;
    Ref<RectTransform> coinButton;
    std::vector<Ref<RectTransform>> coins;

    // The effect on the canvas, its coins flying to `target` inside the counter `button`. The
    // overlay is the canvas's last child, over everything built before.
    static CoinSpawnUI* Build(RectTransform* canvas, RectTransform* button, RectTransform* target);

    Routine IESpawn(int coinValue);
    // Activates and returns the first free coin of the pool, or nothing when every coin is in use.
    RectTransform* GetCoinObject();
    void Test();

    void OnDisable() override;

private:
    Routine Fly(Ref<RectTransform> coin);

    int owed_ = 0; // coins of runs not paid yet
};

} // namespace vf
