// A fresh game world for the prop tests, stepped one physics step at a time, with small bodies to
// touch the props: a fighter's part (layer 8 or 11 with a body tag), a weapon part ("arme") or a
// piece of scenery.
#pragma once

#include <string>

#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf::test {

class PropTest : public GameTest {
protected:
    // Exactly one more physics step, whatever the frame length adds up to.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            int64_t target = rt.fixedStepCount() + 1;
            while (rt.fixedStepCount() < target) rt.Tick(0.005);
        }
    }
    // Whole frames of game time (delayed and repeating calls run once per frame).
    void RunSeconds(double seconds) { rt.RunFor(seconds, 0.02); }

    // A small dynamic ball at p on the layer, with the tag.
    GameObject* Ball(Vector2 p, int layer, const std::string& tag, float radius = 0.3f) {
        GameObject* go = GameObject::Create("ball " + tag);
        go->SetLayer(layer);
        go->SetTag(tag);
        go->transform()->SetPosition(p);
        go->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return go;
    }
    // What a collision hook receives when `other` touches.
    static Collision2D TouchBy(GameObject* other) {
        Collision2D c;
        c.gameObject = other;
        c.transform = other->transform();
        return c;
    }
};

} // namespace vf::test
