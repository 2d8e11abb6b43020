/*
 * Checks collider shapes against the physics world: how they follow scale and edits, how concave
 * outlines are split, how capsules and edges hold bodies, and what effectors and queries pick up.
 * Most tests probe a shape with points just inside and just outside its expected edge, or read its
 * bounds. Changes of scale, size or offset are followed by a step before they are probed, while a
 * moved transform is probed at once. The ground of the fixture has its surface at y = 0, which
 * resting heights and ray distances rely on.
 */
#include "PhysicsFixture.h"
#include "platform/core/Log.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/ConvexDecomposition.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/PolygonCollider2D.h"

namespace vf::test {
namespace {

// The circle is centred at (1, 5), so radius 0.5 reaches x = 1.5 and the probe at 1.7 misses until
// the scale of 1.5 extends it to 1.75. The parent's scale then multiplies both the child's
// distance and its radius: centre 1 * 2 = 2, radius 0.5 * 1.5 * 2 = 1.5, width 3.
TEST_F(PhysicsTest, ScalingAnObjectOrItsParentRescalesAndMovesItsCircle) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({0, 5, 0});
    GameObject* child = GameObject::Create("child", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    auto* circle = child->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.5f);
    EXPECT_TRUE(circle->OverlapPoint({1.4f, 5}));
    EXPECT_FALSE(circle->OverlapPoint({1.7f, 5}));

    child->transform()->SetLocalScale({1.5f, 1.5f, 1});
    Step();
    EXPECT_TRUE(circle->OverlapPoint({1.7f, 5}));

    parent->transform()->SetLocalScale({2, 2, 1}); // centre now at x = 2, radius 1.5
    Step();
    EXPECT_NEAR(circle->bounds().Center().x, 2, 1e-4);
    EXPECT_NEAR(circle->bounds().Size().x, 3, 1e-4);
    EXPECT_EQ(world.OverlapPoint({1, 5}), circle);
}

// The contact must survive the resizing. Replacing the shape by a new one would end the touch and
// begin it again, and both would be reported.
TEST_F(PhysicsTest, RescalingATouchingCircleKeepsItsContactAndPushesItUp) {
    GameObject* ball = Ball("ball", {0, 0.5f});
    auto* log = ball->AddComponent<ReportLog>();
    Step(30);
    // Take also empties the log, so the later check sees only what the resizing caused.
    ASSERT_EQ(log->Take(), std::vector<std::string>{"enter:ground"});
    ball->transform()->SetLocalScale({2, 2, 1});
    Step(30);
    EXPECT_TRUE(log->Take().empty()) << "still the same touch";
    // The radius grew from 0.5 to 1, so the ground has to push the centre up to 1.
    EXPECT_NEAR(ball->transform()->position().y, 1, 0.02f);
}

// The new box is centred 2 to the right and 0.4 wide, covering x 1.8 to 2.2, so the old probe at
// 0.4 misses and 2.1 hits.
TEST_F(PhysicsTest, ShapeChangesTakeEffectOnTheNextStep) {
    GameObject* go = GameObject::Create("box");
    go->transform()->SetPosition({0, 5, 0});
    auto* box = go->AddComponent<BoxCollider2D>();
    EXPECT_EQ(world.OverlapPoint({0.4f, 5}), box);
    box->SetSize({0.4f, 0.4f});
    box->SetOffset({2, 0});
    Step();
    EXPECT_EQ(world.OverlapPoint({0.4f, 5}), nullptr);
    EXPECT_EQ(world.OverlapPoint({2.1f, 5.1f}), box);
    go->transform()->SetPosition({0, 8, 0}); // a collider without a body follows its object
    EXPECT_EQ(world.OverlapPoint({2.1f, 8.1f}), box);
}

// Relative to the object at y = 5, the probes are (0.5, -0.5) and (-0.5, 0.5) in the two arms of
// the L, and (0.5, 0.5) in the notch. A convex hull around the points would wrongly fill much of
// the notch.
TEST_F(PhysicsTest, ConcavePolygonIsSolidOnlyWhereItsOutlineIs) {
    GameObject* go = GameObject::Create("ell");
    go->transform()->SetPosition({0, 5, 0});
    auto* polygon = go->AddComponent<PolygonCollider2D>();
    // An L: the top-right quarter of the 2 x 2 square is missing.
    ASSERT_TRUE(polygon->SetPoints({{-1, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}}));
    EXPECT_EQ(world.OverlapPoint({0.5f, 4.5f}), polygon);
    EXPECT_EQ(world.OverlapPoint({-0.5f, 5.5f}), polygon);
    EXPECT_EQ(world.OverlapPoint({0.5f, 5.5f}), nullptr);

    LogCapture capture;
    // A rejected outline is logged and changes nothing, so the collider stays usable.
    EXPECT_FALSE(polygon->SetPoints({{0, 0}, {1, 1}, {1, 0}, {0, 1}})) << "a bow tie crosses itself";
    EXPECT_TRUE(capture.Contains("crosses itself"));
    EXPECT_EQ(world.OverlapPoint({0.5f, 4.5f}), polygon) << "the old outline stays";
}

// Three properties together: each piece has 3 to 8 corners, each is convex, and the areas add up
// to the star's, which would expose gaps or overlaps.
TEST(ConvexDecompositionTest, PiecesAreConvexSmallAndCoverTheOutline) {
    // A 12-pointed star: every other corner is a reflex one.
    std::vector<Vector2> star;
    for (int i = 0; i < 24; ++i) {
        // Tips at radius 1 and notches at 0.5 alternate every 15 degrees.
        float r = i % 2 ? 0.5f : 1.0f, a = static_cast<float>(i) * kPi / 12;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    std::vector<std::vector<Vector2>> pieces;
    ASSERT_TRUE(DecomposeConvex(star, 8, pieces));
    float area = 0, expected = 0;
    for (size_t i = 0; i < star.size(); ++i) {
        const Vector2& a = star[i];
        const Vector2& b = star[(i + 1) % star.size()];
        // Shoelace formula, positive for an anticlockwise outline. Here it sums 24 triangles of
        // 0.5 * 1 * 0.5 * sin 15, about 1.55 in all.
        expected += 0.5f * (a.x * b.y - b.x * a.y);
    }
    for (const auto& piece : pieces) {
        ASSERT_GE(piece.size(), 3u);
        ASSERT_LE(piece.size(), 8u);
        for (size_t i = 0; i < piece.size(); ++i) {
            Vector2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
            // Cross product of the edge to the next corner and the line to the one after. It is
            // negative at a right turn, and the small allowance accepts corners that are straight
            // up to rounding.
            EXPECT_GE((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), -1e-6f) << "convex, anticlockwise";
            area += 0.5f * (a.x * b.y - b.x * a.y);
        }
    }
    EXPECT_NEAR(area, expected, 1e-4);
    // The same star listed backwards has to be accepted too, so callers need not care about the
    // winding.
    std::vector<Vector2> clockwise(star.rbegin(), star.rend());
    EXPECT_TRUE(DecomposeConvex(clockwise, 8, pieces));
    EXPECT_FALSE(DecomposeConvex({{0, 0}, {1, 0}, {2, 0}}, 8, pieces)) << "no area";
}

// Balls meet the edge from both sides. The upper one rests at 3 + 0.25, and the lower one, shot
// upwards at 6, must be found below the line. The edge has a point in the middle, so it consists
// of two segments.
TEST_F(PhysicsTest, EdgeAndCapsuleCollidersHoldBodies) {
    GameObject* ramp = GameObject::Create("ramp");
    ramp->transform()->SetPosition({0, 3, 0});
    ramp->AddComponent<EdgeCollider2D>()->SetPoints({{-2, 0}, {0, 0}, {2, 0}});
    GameObject* fromAbove = Ball("above", {-1, 4}, 0.25f);
    GameObject* fromBelow = Ball("below", {1, 2}, 0.25f);
    Body(fromBelow)->SetVelocity({0, 6});

    GameObject* pill = GameObject::Create("pill");
    pill->transform()->SetPosition({6, 2, 0});
    pill->AddComponent<Rigidbody2D>();
    auto* capsule = pill->AddComponent<CapsuleCollider2D>();
    capsule->SetSize({0.5f, 2});
    Step(60);
    EXPECT_NEAR(fromAbove->transform()->position().y, 3.25f, 0.02f);
    EXPECT_LT(fromBelow->transform()->position().y, 2.8f) << "edges are solid from below too";
    float top = capsule->bounds().max.y;
    // The capsule is 2 high, so a top at 2 means that it landed upright and did not sink in.
    EXPECT_NEAR(top, 2, 0.05f) << "stands on a rounded end";
    EXPECT_NEAR(capsule->bounds().Size().y, 2, 0.05f);
}

// A capsule is one rounded fixture, and its body turns like a true capsule: the rounding counts in
// the mass spread, as the areas of a box between two half discs.
TEST_F(PhysicsTest, ACapsuleIsOneFixtureWithTheInertiaOfACapsule) {
    struct Case {
        Vector2 size;
        CapsuleDirection2D direction;
    } cases[] = {{{0.4f, 2}, CapsuleDirection2D::Vertical}, {{3, 0.3f}, CapsuleDirection2D::Horizontal},
                 {{0.3f, 0.87f}, CapsuleDirection2D::Vertical}};
    for (const Case& c : cases) {
        // Names the size in any failure, as the cases share one set of checks.
        SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.y);
        GameObject* limb = GameObject::Create("limb");
        limb->transform()->SetPosition({0, 10, 0});
        auto* body = limb->AddComponent<Rigidbody2D>();
        body->SetMass(2);
        auto* capsule = limb->AddComponent<CapsuleCollider2D>();
        capsule->SetDirection(c.direction);
        capsule->SetSize(c.size);
        Step();
        EXPECT_EQ(capsule->link().fixtures.size(), 1u);
        const bool vertical = c.direction == CapsuleDirection2D::Vertical;
        // The rounding radius is half the short side, and L is the straight part left between the
        // two round ends. For 0.4 x 2 that gives r = 0.2 and L = 1.6.
        const float r = (vertical ? c.size.x : c.size.y) / 2;
        const float L = (vertical ? c.size.y : c.size.x) - 2 * r;
        const float pi = 3.14159265f;
        const float area = 2 * r * L + pi * r * r;
        // Second moment of area about the centre: the rectangle, then both half discs moved out by
        // L / 2. The final term is there because a half disc's centroid lies 4r / (3 pi) beyond
        // its flat side.
        const float inertia = 2 * r * L * (L * L + 4 * r * r) / 12 + pi * r * r * (r * r / 2 + L * L / 4) +
                              4 * r * r * r * L / 3;
        // Scaled from area to the mass of 2. For the first case that is 2 * 0.245 / 0.766, about
        // 0.64, with one percent allowed.
        EXPECT_NEAR(body->inertia(), 2 * inertia / area, 0.01f * 2 * inertia / area);
        EXPECT_NEAR(capsule->bounds().Size().x, c.size.x, 0.02f);
        EXPECT_NEAR(capsule->bounds().Size().y, c.size.y, 0.02f);
        // Cleared away before the next case, which is built at the same place.
        rt.Destroy(limb);
        Step();
    }
}

// The trigger circle of radius 3 marks the area of effect. One ball is inside at distance 1, one
// outside at 5, and one inside but on a layer that the mask leaves out. The bomb's own body lies
// in the area as well and must not be pushed.
TEST_F(PhysicsTest, PointEffectorPushesBodiesInsideAwayButNotItself) {
    // Without gravity the effector is the only thing that moves the balls, so positions can be
    // compared exactly.
    world.SetGravity({0, 0});
    GameObject* bomb = Ball("bomb", {0, 5}, 0.2f);
    auto* area = bomb->AddComponent<CircleCollider2D>();
    area->SetRadius(3);
    area->SetIsTrigger(true);
    area->SetUsedByEffector(true);
    auto* effector = bomb->AddComponent<PointEffector2D>();
    effector->forceMagnitude = 40;
    effector->forceMode = EffectorForceMode2D::InverseLinear;
    GameObject* near = Ball("near", {1, 5}, 0.2f);
    GameObject* far = Ball("far", {5, 5}, 0.2f);
    GameObject* shielded = Ball("shielded", {-1, 5}, 0.2f);
    shielded->SetLayer(6);
    // All layers except 6, matching the layer set on the shielded ball.
    effector->colliderMask = ~(1u << 6);
    Step(10);
    EXPECT_GT(near->transform()->position().x, 1.2f);
    EXPECT_NEAR(near->transform()->position().y, 5, 1e-4) << "straight away from the centre";
    EXPECT_EQ(far->transform()->position().x, 5) << "outside the area";
    EXPECT_EQ(shielded->transform()->position().x, -1) << "masked out";
    EXPECT_NEAR(bomb->transform()->position().x, 0, 1e-3) << "not on its own body";
}

// The ball's top is at 4 + 0.5, so the ray from y = 10 travels 5.5. With the ball's layer masked
// out it goes on to the ground, 10 of its 100 units, hence the fraction of 0.1. A ray limited to 3
// ends at y = 7 and hits nothing.
TEST_F(PhysicsTest, QueriesFilterByLayerAndSkipTriggersUnlessAsked) {
    GameObject* ball = Ball("ball", {3, 4}, 0.5f, RigidbodyType2D::Static);
    ball->SetLayer(2);
    GameObject* zone = GameObject::Create("zone");
    zone->transform()->SetPosition({-3, 1, 0});
    auto* trigger = zone->AddComponent<CircleCollider2D>();
    trigger->SetIsTrigger(true);

    RaycastHit2D down = Physics2D::Raycast({3, 10}, {0, -1});
    ASSERT_TRUE(down);
    EXPECT_EQ(down.collider->gameObject(), ball);
    EXPECT_NEAR(down.point.y, 4.5f, 1e-4);
    EXPECT_NEAR(down.distance, 5.5f, 1e-4);
    EXPECT_NEAR(down.normal.y, 1, 1e-5);
    RaycastHit2D masked = Physics2D::Raycast({3, 10}, {0, -1}, 100, ~(1u << 2));
    ASSERT_TRUE(masked);
    EXPECT_EQ(masked.collider->gameObject(), ground);
    EXPECT_NEAR(masked.fraction, 0.1f, 1e-5);
    EXPECT_FALSE(Physics2D::Raycast({3, 10}, {0, -1}, 3));
    // A ray that starts within a collider reports it at distance 0.
    RaycastHit2D inside = Physics2D::Raycast({3, 4}, {1, 0});
    EXPECT_EQ(inside.collider->gameObject(), ball) << "starts inside";
    EXPECT_EQ(inside.distance, 0);

    EXPECT_EQ(Physics2D::OverlapPoint({-3, 1}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({-3, 1}, kAllLayers, true), trigger);
    auto all = Physics2D::OverlapCircleAll({0, 0}, 10, kAllLayers, true);
    // The ground, the ball and the trigger, which counts here because the last argument asks for
    // triggers.
    EXPECT_EQ(all.size(), 3u);
    // The ball's lowest point is 3.5 above the circle's centre, within its reach of 4.2, and the
    // ground is the second hit.
    auto solid = Physics2D::OverlapCircleAll({3, 0}, 4.2f);
    EXPECT_EQ(solid.size(), 2u);
    auto line = Physics2D::LinecastAll({3, 10}, {3, -2});
    ASSERT_EQ(line.size(), 2u);
    // Hits come in order along the line, the ball before the ground.
    EXPECT_EQ(line[0].collider->gameObject(), ball);
    EXPECT_EQ(line[1].collider->gameObject(), ground);
}

} // namespace
} // namespace vf::test
