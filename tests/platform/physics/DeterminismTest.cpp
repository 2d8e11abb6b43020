/*
 * Builds the same busy scene twice in one process and requires the final poses to match bit for
 * bit. RunScene sets up a pile of boxes and circles and a hinged chain, ticks 200 fixed steps and
 * folds each body's position and angle into one number with Mix. Any difference in contact order
 * or rounding between the runs is likely to spread through the pile and change that number.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {
namespace {

// Works on the raw bits, so even 0 and -0 count as different, and the result depends on the order
// in which values are fed in. Unsigned multiplication wraps, which is well defined.
uint64_t Mix(uint64_t hash, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return (hash ^ bits) * 1099511628211ull;
}

// A pile of mixed shapes falling on a ground box onto a hanging chain, with triggers and a
// handler that pushes what it touches; returns a hash of every pose's bits after 200 steps.
uint64_t RunScene() {
    struct Kicker : Component {
        void OnCollisionEnter2D(const Collision2D&) override {
            GetComponent<Rigidbody2D>()->AddForce({0.5f, 2}, ForceMode2D::Impulse);
        }
    };
    Runtime rt(7);
    GameObject* ground = GameObject::Create("ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider2D>()->SetSize({30, 1});
    std::vector<GameObject*> bodies;
    for (int i = 0; i < 24; ++i) {
        GameObject* go = GameObject::Create("b" + std::to_string(i));
        // Six columns 0.7 apart and four rows 0.9 apart: body 8 is in column 2 of row 1, at (-0.6,
        // 1.9).
        go->transform()->SetPosition({static_cast<float>(i % 6) * 0.7f - 2, 1.0f + static_cast<float>(i / 6) * 0.9f, 0});
        go->transform()->SetEulerZ(static_cast<float>(i) * 13);
        go->AddComponent<Rigidbody2D>();
        if (i % 2) go->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
        else go->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.4f});
        if (i % 5 == 0) go->AddComponent<Kicker>();
        bodies.push_back(go);
    }
    Rigidbody2D* above = nullptr;
    for (int i = 0; i < 4; ++i) {
        GameObject* link = GameObject::Create("link" + std::to_string(i));
        link->transform()->SetPosition({4 + 0.6f * static_cast<float>(i), 5, 0});
        Rigidbody2D* rb = link->AddComponent<Rigidbody2D>();
        link->AddComponent<BoxCollider2D>()->SetSize({0.6f, 0.1f});
        auto* hinge = link->AddComponent<HingeJoint2D>();
        // The anchor is the left end of a link 0.6 long. Links are spaced 0.6 apart, so it falls
        // on the right end of the previous link.
        hinge->SetAnchor({-0.3f, 0});
        // Null for the first link, which is therefore hinged to the world.
        hinge->SetConnectedBody(above);
        above = rb;
        bodies.push_back(link);
    }
    for (int i = 0; i < 200; ++i) rt.Tick(Runtime::kFixedDeltaTime);
    uint64_t hash = 1469598103934665603ull;
    for (GameObject* go : bodies) {
        hash = Mix(hash, go->transform()->position().x);
        hash = Mix(hash, go->transform()->position().y);
        hash = Mix(hash, go->transform()->eulerZ());
    }
    return hash;
}

TEST(PhysicsDeterminismTest, SameSceneGivesBitIdenticalPoses) {
    uint64_t first = RunScene();
    EXPECT_EQ(RunScene(), first);
}

} // namespace
} // namespace vf
