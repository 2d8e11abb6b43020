/*
 * Checks the arithmetic and bookkeeping of the transform hierarchy. The first tests set local or
 * world values on a parent and child and read back the composed pose, allowing a small tolerance
 * for float rounding. Later ones cover reparenting, the quaternion view of the angle and the
 * refusal of cycles. The last test follows move notifications as a watching component's branch
 * changes parent and as the watcher is destroyed.
 */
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
    // The child's offset (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and added to
    // (10, 5), which gives (10, 7).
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
    // World setters must undo the parent's offset, turn and uneven scale to find the local values.
    // Reading the world pose back shows that both directions agree.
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
    // SetParent recomputes the local values so that the world pose stays. With the new parent
    // turned by 45 degrees, a world angle of 0 needs a local one of -45.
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
    // The z part is the sine of half the angle once that is wrapped to within 180 degrees of zero.
    // 370 and -350 both wrap to 10 and give sin(5), while 180 gives sin(90) = 1.
    for (Case c : {Case{0, 0}, Case{10, std::sin(5 * kDeg2Rad)}, Case{-10, -std::sin(5 * kDeg2Rad)},
                   Case{370, std::sin(5 * kDeg2Rad)}, Case{-350, std::sin(5 * kDeg2Rad)}, Case{180, 1}}) {
        go->transform()->SetEulerZ(c.angle);
        EXPECT_NEAR(go->transform()->rotation().z, c.z, kEps) << "angle " << c.angle;
        // Half of a wrapped angle lies within 90 degrees of zero, so its cosine is not negative.
        // Without wrapping, 370 would give cos(185), which is below zero.
        EXPECT_GE(go->transform()->rotation().w, -kEps);
    }
}

TEST(TransformTest, CyclesAreRefused) {
    Runtime rt;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    // The new parent is already a child of this object, so the call must change nothing and leave
    // the first link intact.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(b->transform()->parent(), a->transform());
}

} // namespace
} // namespace vf

namespace vf {
namespace {

// Counts the moves of its object's transform (or an ancestor's) made by code.
struct MoveWatcher : Component {
    int moves = 0;
    // Move notices are opt-in, so the component asks for them as soon as it wakes.
    void Awake() override { WatchTransform(); }
    void OnTransformMoved() override { ++moves; }
};

// Moves reach the components that watch them through any depth, follow them when they are moved
// to another parent, and stop once they are gone; a subtree without watchers is skipped.
TEST(TransformTest, MovesReachTheirWatchersWhereverTheyHang) {
    Runtime rt;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* middle = GameObject::Create("middle", a->transform());
    GameObject* leaf = GameObject::Create("leaf", middle->transform());
    auto* watcher = leaf->AddComponent<MoveWatcher>();

    a->transform()->SetPosition({1, 0, 0});
    EXPECT_EQ(watcher->moves, 1);
    // The other root is not yet an ancestor of the leaf, so its move must not count.
    b->transform()->SetPosition({1, 0, 0});
    EXPECT_EQ(watcher->moves, 1);

    middle->transform()->SetParent(b->transform());
    // Taken after the change of parent, so the checks below hold whether or not reparenting itself
    // counts as a move.
    const int afterReparent = watcher->moves;
    a->transform()->SetPosition({2, 0, 0});
    EXPECT_EQ(watcher->moves, afterReparent) << "no longer below a";
    b->transform()->SetPosition({2, 0, 0});
    EXPECT_EQ(watcher->moves, afterReparent + 1) << "now below b";

    GameObject* second = GameObject::Create("second", a->transform());
    auto* other = second->AddComponent<MoveWatcher>();
    // Destroys just the component; its object stays below b. The flush removes it now, and the
    // pointer must not be used from here on.
    rt.Destroy(watcher);
    rt.FlushDestroyed();
    // Moves a branch whose one watcher is gone, which must neither reach the old component nor
    // disturb the watcher below a.
    b->transform()->SetPosition({3, 0, 0});
    a->transform()->SetPosition({3, 0, 0});
    EXPECT_EQ(other->moves, 1) << "a's other watcher still hears a";
}

} // namespace
} // namespace vf
