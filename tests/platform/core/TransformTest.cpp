#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace vf {
namespace {

constexpr float kEps = 1e-4f;

TEST(TransformTest, ChildFollowsParentRotationAndScale) {
    Runtime rt;
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    parent->transform()->SetPosition({10, 5, 0});
    parent->transform()->SetEulerZ(90);
    parent->transform()->SetLocalScale({2, 2, 1});
    Vector3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 10, kEps);
    EXPECT_NEAR(p.y, 7, kEps);
    EXPECT_NEAR(child->transform()->eulerZ(), 90, kEps);
    EXPECT_NEAR(child->transform()->lossyScale().x, 2, kEps);
}

TEST(TransformTest, WorldSettersRoundTripThroughLocal) {
    Runtime rt;
    GameObject* parent = GameObject::Create("p");
    parent->transform()->SetPosition({3, -2, 0});
    parent->transform()->SetEulerZ(30);
    parent->transform()->SetLocalScale({1.5f, 0.5f, 1});
    GameObject* child = GameObject::Create("c", parent->transform());
    child->transform()->SetPosition({-4, 6, 0});
    child->transform()->SetEulerZ(-50);
    EXPECT_NEAR(child->transform()->position().x, -4, kEps);
    EXPECT_NEAR(child->transform()->position().y, 6, kEps);
    EXPECT_NEAR(child->transform()->eulerZ(), -50, kEps);
}

TEST(TransformTest, ReparentingKeepsTheWorldPose) {
    Runtime rt;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    b->transform()->SetPosition({5, 5, 0});
    b->transform()->SetEulerZ(45);
    a->transform()->SetPosition({1, 2, 0});
    a->transform()->SetParent(b->transform());
    EXPECT_NEAR(a->transform()->position().x, 1, kEps);
    EXPECT_NEAR(a->transform()->position().y, 2, kEps);
    EXPECT_NEAR(a->transform()->eulerZ(), 0, kEps);
}

TEST(TransformTest, QuaternionViewIsTheHalfAngleOfTheWrappedTilt) {
    Runtime rt;
    GameObject* go = GameObject::Create("a");
    struct Case {
        float angle;
        float z;
    };
    for (Case c : {Case{0, 0}, Case{10, std::sin(5 * kDeg2Rad)}, Case{-10, -std::sin(5 * kDeg2Rad)},
                   Case{370, std::sin(5 * kDeg2Rad)}, Case{-350, std::sin(5 * kDeg2Rad)}, Case{180, 1}}) {
        go->transform()->SetEulerZ(c.angle);
        EXPECT_NEAR(go->transform()->rotation().z, c.z, kEps) << "angle " << c.angle;
        EXPECT_GE(go->transform()->rotation().w, -kEps);
    }
}

TEST(TransformTest, CyclesAreRefused) {
    Runtime rt;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(b->transform()->parent(), a->transform());
}

} // namespace
} // namespace vf
