// Full-screen effects over the finished frame, and the ripple drawn with them: when it draws, where
// its rings start, how long they live and what they leave on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "platform/graphics/RenderPass.h"
#include "platform/graphics/RippleEffect.h"
#include "platform/graphics/ScreenEffect.h"

namespace vf::testing {
namespace {

struct RecordingPass : RenderPass {
    int order;
    std::string name;
    std::vector<std::string>* log;
    RecordingPass(int o, std::string n, std::vector<std::string>* l) : order(o), name(std::move(n)), log(l) {}
    int Order() const override { return order; }
    void Draw(GraphicsDevice&) override { log->push_back(name); }
};

struct RecordingEffect : ScreenEffect {
    std::vector<std::string>* log = nullptr;
    void DrawEffect(GraphicsDevice&) override { log->push_back("effect"); }
};

class ScreenEffectTest : public OffscreenScene {};

TEST_F(ScreenEffectTest, AnEffectDrawsAfterEveryInterfacePassWhateverTheOrderAdded) {
    std::vector<std::string> log;
    RecordingEffect effect;
    effect.log = &log;
    RecordingPass ui(100, "ui", &log), overlay(900, "overlay", &log);
    RenderSystem& system = RenderSystem::Of(rt);
    system.AddPass(&effect);
    system.AddPass(&ui);
    system.AddPass(&overlay);
    RenderFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"ui", "overlay", "effect"}));
    system.RemovePass(&effect);
    system.RemovePass(&ui);
    system.RemovePass(&overlay);
}

TEST(ScreenEffectParameters, AreNamedNumbersThatReadZeroUntilSet) {
    RippleEffect ripple;
    EXPECT_EQ(ripple.GetFloat("_Amount"), 0);
    ripple.SetFloat("_Amount", 12.5f);
    ripple.SetFloat("_Amount", 30);
    ripple.SetFloat("_CenterX", 0.25f);
    EXPECT_EQ(ripple.GetFloat("_Amount"), 30);
    EXPECT_EQ(ripple.GetFloat("_CenterX"), 0.25f);
    EXPECT_EQ(ripple.GetFloat("_CenterY"), 0);
}

// Visible vertices of the mesh within `radius` device pixels of a point.
int VisibleNear(const Mesh2D& mesh, Vector2 point, float radius) {
    int count = 0;
    for (const Vertex2D& v : mesh.vertices) count += v.color.a > 0 && std::hypot(v.x - point.x, v.y - point.y) < radius;
    return count;
}

TEST(RippleEffectRings, StartAtAPressKeepTheirCentreAndRunOutAfterRelease) {
    RippleEffect ripple;
    EXPECT_TRUE(ripple.Build(0).IsEmpty()) << "no strength, nothing drawn";

    // A press at the screen's left quarter, half way up.
    ripple.SetFloat("_CenterX", 0.25f);
    ripple.SetFloat("_CenterY", 0.5f);
    ripple.SetFloat("_Amount", RippleEffect::kFullAmount);
    ripple.Build(1.0);
    EXPECT_EQ(ripple.ringCount(), 1) << "a rise of the amount starts a ring at once";
    // Held at full strength: a ring every interval.
    ripple.Build(1.0 + RippleEffect::kRingInterval * 0.5);
    EXPECT_EQ(ripple.ringCount(), 1);
    ripple.Build(1.0 + RippleEffect::kRingInterval * 1.01);
    EXPECT_EQ(ripple.ringCount(), 2);

    // The pointer moves far away: the glow follows it, the rings already spreading stay round their
    // own start (both are well inside 200 pixels of it by now).
    ripple.SetFloat("_CenterX", 0.9f);
    const Mesh2D& moved = ripple.Build(1.0 + RippleEffect::kRingInterval * 1.5);
    const Vector2 start = Screen::ToDevice({0.25f * Screen::width, 0.5f * Screen::height});
    const Vector2 now = Screen::ToDevice({0.9f * Screen::width, 0.5f * Screen::height});
    EXPECT_GT(VisibleNear(moved, start, 200), 0);
    EXPECT_GT(VisibleNear(moved, now, 80), 0) << "the glow is where the pointer is";

    // Released: the strength dies away below half, no ring starts, the last ones run out.
    ripple.SetFloat("_Amount", RippleEffect::kFullAmount * 0.45f);
    ripple.Build(1.5);
    const int rings = ripple.ringCount();
    ripple.Build(1.5 + RippleEffect::kRingInterval * 2);
    EXPECT_LE(ripple.ringCount(), rings) << "no new ring below half strength";
    ripple.SetFloat("_Amount", 0);
    EXPECT_TRUE(ripple.Build(1.5 + RippleEffect::kRingSeconds + 0.01).IsEmpty()) << "every ring has run out";

    // A new press after the release starts again at once.
    ripple.SetFloat("_Amount", RippleEffect::kFullAmount);
    ripple.Build(3.0);
    EXPECT_EQ(ripple.ringCount(), 1);
}

TEST_F(ScreenEffectTest, TheRippleLightsARingOverTheFrameAndLeavesTheRestAlone) {
    RippleEffect ripple;
    RenderSystem::Of(rt).AddPass(&ripple);
    ripple.SetFloat("_CenterX", 0.5f);
    ripple.SetFloat("_CenterY", 0.5f);
    ripple.SetFloat("_Amount", RippleEffect::kFullAmount);
    RenderFrame(); // the first ring starts
    while (rt.unscaledTime() < 0.3) rt.Tick(1.0 / 60);
    RenderFrame();
    RenderSystem::Of(rt).RemovePass(&ripple);

    // Brightest pixel along a line from the centre to the right: a crest, well out from the centre.
    const int cx = frame->width / 2, cy = frame->height / 2;
    float brightest = 0;
    int at = 0;
    for (int x = cx; x < frame->width; ++x) {
        const Color c = frame->At(x, cy);
        if (c.r + c.g + c.b > brightest) {
            brightest = c.r + c.g + c.b;
            at = x - cx;
        }
    }
    const Color background = kBackground;
    EXPECT_GT(brightest, background.r + background.g + background.b + 0.3f) << "a ring of light";
    EXPECT_GT(at, 40) << "the crest has spread from the press";
    EXPECT_LT(at, static_cast<int>(RippleEffect::kReachPixels));
    EXPECT_TRUE(ColorIs(frame->At(5, 5), background)) << "the corners are far from every ring";
}

} // namespace
} // namespace vf::testing
