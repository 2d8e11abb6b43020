/*
 * Checks figures made of line bones from three sides: the pose and events a playing animation
 * gives, the pixels a figure draws, and the parsing of skeleton files. The animation tests share
 * one small JSON figure, loaded afresh for each test, and drive it by ticking the runtime with
 * chosen frame lengths, so expected angles can be worked out from the keys by hand. Callbacks
 * subscribed in the set-up append to two lists, which lets a test compare the exact order of
 * events. The last two tests work on data alone: one loads the game's own figure, the other
 * compares error texts word for word.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/graphics/SkeletonAnimation.h"
#include "platform/graphics/SkeletonData.h"

namespace vf::testing {
namespace {

// A post with an arm pointing right; "wave" raises the arm and lifts the whole figure.
const char* kArmJson = R"({
  "skeleton": {
    "color": "#ff0000", "thickness": 0.2,
    "bones": [
      {"name": "post", "offset": [0, 1], "angle": 90, "length": 1},
      {"name": "arm", "parent": "post", "offset": [0.5, 0], "angle": -90, "length": 1},
      {"name": "hand", "parent": "arm", "length": 0.5}
    ]
  },
  "animations": [
    {"name": "wave", "length": 1,
     "bones": {"arm": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]},
     "root": [{"time": 0, "offset": [0, 0]}, {"time": 1, "offset": [2, 0]}],
     "events": [{"time": 0, "name": "start"}, {"time": 0.5, "name": "middle"}, {"time": 1, "name": "end"}]},
    {"name": "bend", "length": 2, "bones": {"hand": [{"time": 0, "value": -90}]}}
  ]
})";

// EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void. A parse
// failure is therefore recorded and the caller gets a null pointer.
std::shared_ptr<const SkeletonData> ArmData() {
    Result<SkeletonData> data = SkeletonData::Parse(kArmJson, "arm.json");
    EXPECT_TRUE(data) << data.Error();
    return data ? std::make_shared<const SkeletonData>(std::move(*data)) : nullptr;
}

// The label is printed on failure, since one test calls this for several bones.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// Holds one figure with the arm skeleton and records what it reports, events and completions
// apart.
class SkeletonAnimationTest : public GraphicsScene {
protected:
    SkeletonAnimation* figure = nullptr;
    std::vector<std::string> events, completed;

    void SetUp() override {
        GraphicsScene::SetUp();
        figure = Make<SkeletonAnimation>("figure");
        // Skeleton and subscriptions are in place before a test calls SetAnimation, so the event
        // at time 0 cannot be missed.
        figure->SetSkeleton(ArmData());
        figure->onEvent.Subscribe([this](const std::string& e) { events.push_back(e); });
        figure->onComplete.Subscribe([this](const std::string& name) { completed.push_back(name); });
    }
    // Turns a bone's name into its index in the pose arrays. The result of Find is cast unchecked,
    // so pass only names that kArmJson defines: post, arm or hand.
    size_t Bone(const char* name) const { return static_cast<size_t>(figure->skeletonData()->skeleton.Find(name)); }
};

// Angles add up along the chain and offsets are measured from the parent's start in the parent's
// own frame. The post points up at 90, so the arm's offset of 0.5 along it gives (0, 1 + 0.5), and
// the arm's angle is 90 - 90 = 0, to the right. The hand has no offset and begins at the arm's
// tip, ending at 1 + 0.5 = 1.5.
TEST_F(SkeletonAnimationTest, RestPoseFollowsOffsetsAndAngles) {
    const SkeletonPose& pose = figure->pose();
    ExpectNear(pose.start[Bone("post")], {0, 1}, "post start");
    ExpectNear(pose.end[Bone("post")], {0, 2}, "post end");
    ExpectNear(pose.start[Bone("arm")], {0, 1.5f}, "the arm sits halfway up the post");
    ExpectNear(pose.end[Bone("arm")], {1, 1.5f}, "pointing right");
    ExpectNear(pose.end[Bone("hand")], {1.5f, 1.5f}, "the hand continues from the arm's tip");
}

TEST_F(SkeletonAnimationTest, PoseAtATimeMatchesTheKeys) {
    figure->SetAnimation(0, "wave", true);
    // 0.125 is exact in binary, so three ticks add up to 0.375 without rounding.
    for (int i = 0; i < 3; ++i) rt.Tick(0.125);
    const SkeletonPose& pose = figure->pose();
    EXPECT_NEAR(figure->TrackTime(0), 0.375f, 1e-6f);
    // Key values are added to the rest angle: post 90, arm at rest -90, key 90 * 0.375 = 33.75.
    EXPECT_NEAR(pose.angle[Bone("arm")], 90 - 90 + 90 * 0.375f, 1e-3f);
    EXPECT_NEAR(pose.angle[Bone("hand")], pose.angle[Bone("arm")], 1e-3f) << "children turn with their parent";
    float r = 90 * 0.375f * kDeg2Rad;
    Vector2 armStart{0.75f, 1.5f}; // the root moved 2 * 0.375 right
    ExpectNear(pose.start[Bone("arm")], armStart, "arm start");
    ExpectNear(pose.end[Bone("arm")], armStart + Vector2{std::cos(r), std::sin(r)}, "arm end");
}

// At 0.5 s the arm's key gives 45 on track 0. The hand's key of -90 on track 1 is relative to its
// parent, so its angle in the pose is 45 - 90 = -45, and the arm, which "bend" does not key, keeps
// waving.
TEST_F(SkeletonAnimationTest, AHigherTrackOverridesOnlyTheBonesItKeys) {
    figure->SetAnimation(0, "wave", true);
    figure->SetAnimation(1, "bend", true);
    rt.Tick(0.25);
    rt.Tick(0.25);
    EXPECT_NEAR(figure->pose().angle[Bone("arm")], 45, 1e-3f) << "still waving from track 0";
    EXPECT_NEAR(figure->pose().angle[Bone("hand")], 45 - 90, 1e-3f) << "bent by track 1";
    // No tick follows, so clearing a track has to show in the next pose read.
    figure->ClearTrack(1);
    EXPECT_NEAR(figure->pose().angle[Bone("hand")], 45, 1e-3f);
}

// The clip is 1 s long. The ticks end at 0.3, 0.6, 0.9 and 1.2: the first reports "start", the
// second "middle", and the fourth crosses the seam, where "end" of the first pass must come before
// "start" of the second. A looping track reports no completion.
TEST_F(SkeletonAnimationTest, LoopingEventsFireOncePerPassEvenOverLongFrames) {
    figure->SetAnimation(0, "wave", true);
    rt.Tick(0.3);
    rt.Tick(0.3);
    rt.Tick(0.3);
    rt.Tick(0.3); // 1.2 s
    EXPECT_EQ(events, (std::vector<std::string>{"start", "middle", "end", "start"}));
    EXPECT_TRUE(completed.empty());
}

// With timeScale 2 each 0.1 s tick advances the clip by 0.2 s, so the end at 1 s is reached by
// about the fifth of eight ticks. The remaining ticks must neither repeat the events nor complete
// again.
TEST_F(SkeletonAnimationTest, OnceCompletesOnceWithTheNameAndHoldsTheLastPose) {
    figure->timeScale = 2;
    figure->SetAnimation(0, "wave", false);
    for (int i = 0; i < 8; ++i) rt.Tick(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "middle", "end"}));
    EXPECT_EQ(completed, (std::vector<std::string>{"wave"}));
    EXPECT_TRUE(figure->IsComplete(0));
    // The last key holds: 90 - 90 + 90 = 90.
    EXPECT_NEAR(figure->pose().angle[Bone("arm")], 90, 1e-3f);
    EXPECT_EQ(figure->CurrentAnimation(0), "wave");
}

// Both calls are refused with a logged message and leave track 0 without an animation. Tracks
// count from 0, so kMaximumTracks, 8 in the message, is the first number out of range.
TEST_F(SkeletonAnimationTest, UnknownAnimationsAndTracksAreReported) {
    LogCapture log;
    EXPECT_FALSE(figure->SetAnimation(0, "dance", true));
    EXPECT_FALSE(figure->SetAnimation(SkeletonAnimation::kMaximumTracks, "wave", true));
    EXPECT_TRUE(log.Contains("SkeletonAnimation on figure: no animation \"dance\""));
    EXPECT_TRUE(log.Contains("SkeletonAnimation on figure: no track 8"));
    EXPECT_EQ(figure->CurrentAnimation(0), "");
}

// The arm's tip is at (1, 1.5) in the figure's own units. Scaled by 2 and moved by 10 it lies at
// (12, 3), and flipped it lies at 10 - 2 = 8.
TEST_F(SkeletonAnimationTest, BonePositionsFollowTheTransformAndFlip) {
    figure->transform()->SetPosition({10, 0, 0});
    figure->transform()->SetLocalScale({2, 2, 1});
    Vector3 tip = figure->BoneWorldPosition("arm");
    EXPECT_NEAR(tip.x, 12, 1e-4f);
    EXPECT_NEAR(tip.y, 3, 1e-4f);
    figure->flipX = true;
    EXPECT_NEAR(figure->BoneWorldPosition("arm").x, 8, 1e-4f) << "facing left";
    // The hand reaches 0.5 * 2 = 1 beyond the arm's tip, and half the thickness of 0.2, scaled by
    // 2, adds 0.2. The left edge is 6.8.
    EXPECT_NEAR(figure->WorldBounds().min.x, 8 - 1 - 0.2f, 1e-4f) << "hand reach plus half the line width";
}

class SkeletonDrawingTest : public OffscreenScene {};

// The figure stands at (-2, -1), so the post covers y 0 to 1 at x = -2 and the arm runs right at y
// = 0.5. Lines are 0.2 thick, so the third sample, 0.5 below the arm, misses them.
TEST_F(SkeletonDrawingTest, BonesAreDrawnAsLinesInTheSkeletonColour) {
    auto* figure = Make<SkeletonAnimation>("figure", {-2, -1, 0});
    figure->SetSkeleton(ArmData());
    RenderFrame();
    constexpr Color kRed{1, 0, 0, 1};
    EXPECT_TRUE(ColorIs(PixelAtWorld({-2, -1 + 1.25f}), kRed)) << "post";
    EXPECT_TRUE(ColorIs(PixelAtWorld({-2 + 0.7f, -1 + 1.5f}), kRed)) << "arm";
    EXPECT_TRUE(ColorIs(PixelAtWorld({-2 + 0.7f, -1 + 1.0f}), kBackground));
    figure->flipX = true;
    figure->color = {0, 1, 0, 1};
    RenderFrame();
    EXPECT_TRUE(ColorIs(PixelAtWorld({-2 - 0.7f, -1 + 1.5f}), Color{0, 0, 0, 1}))
        << "mirrored, and the tint multiplies: red times green is black";
    EXPECT_TRUE(ColorIs(PixelAtWorld({-2 + 0.7f, -1 + 1.5f}), kBackground));
}

// ASSERT guards each step whose result the next one dereferences: the file, the parsed data, and
// each clip found by name.
TEST(StickmanData, LoadsWithEveryAnimationTheGameUses) {
    Result<nlohmann::json> json = JsonReader::ReadFile(VEXFOLD_SOURCE_DATA_DIR "/Animations/Stickman.json");
    ASSERT_TRUE(json) << json.Error();
    Result<SkeletonData> data = SkeletonData::FromJson(*json, "Stickman.json");
    ASSERT_TRUE(data) << data.Error();
    EXPECT_GE(data->skeleton.headBone, 0);
    for (const char* name : {"run", "idle", "jump", "punch", "flip", "victory"}) {
        const SkeletonAnimationClip* clip = data->FindAnimation(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->length, 0) << name;
        EXPECT_FALSE(clip->bones.empty()) << name;
    }
    // Standing still, the feet touch the ground at the object's origin.
    SkeletonPose pose;
    // Empty arguments add no animation, which leaves the rest pose.
    pose.Compute(data->skeleton, {}, {});
    float lowest = 1e9f;
    for (Vector2 p : pose.end) lowest = std::min(lowest, p.y);
    EXPECT_NEAR(lowest, 0, 0.01f);
}

// Each case pairs a faulty document with the complete error text. Errors carry the file name and
// the path to the field, and several in one document are all reported, one per line in document
// order.
TEST(SkeletonDataTest, ErrorsNameTheFileAndTheField) {
    struct Case {
        std::string json;
        std::string error;
    };
    // Leaves the outermost brace open, so that a case can close it with "}" or first add an
    // "animations" member beside the skeleton. The extra text goes inside the skeleton object,
    // after its bones.
    auto skeleton = [](const std::string& bones, const std::string& extra = "") {
        return R"({"skeleton": {"bones": [)" + bones + "]" + extra + "}";
    };
    const std::string root = R"({"name": "root", "length": 1})";
    const Case cases[] = {
        {R"({"animations": []})", "s.json: skeleton: missing (expected a value)"},
        {skeleton("") + "}", "s.json: skeleton.bones: a skeleton needs at least one bone"},
        {skeleton(root + R"(, {"name": "arm"})") + "}",
         "s.json: skeleton.bones[1].parent: missing (only the first bone is the root)"},
        {skeleton(root + R"(, {"name": "arm", "parent": "leg"})") + "}",
         "s.json: skeleton.bones[1].parent: no earlier bone called \"leg\""},
        {skeleton(root + R"(, {"name": "root", "parent": "root"})") + "}",
         "s.json: skeleton.bones[1].name: another bone is already called \"root\""},
        {skeleton(R"({"name": "root", "length": -1})") + "}",
         "s.json: skeleton.bones[0].length: expected a number 0 or more, got -1"},
        {skeleton(R"({"name": "root", "lenght": 1})") + "}",
         R"(s.json: skeleton.bones[0].lenght: unknown field (expected "name", "parent", "length", "angle", "offset", )"
         R"("color" or "thickness"))"},
        {skeleton(root, R"(, "head": {"bone": "skull", "radius": 0.1})") + "}",
         "s.json: skeleton.head.bone: no bone called \"skull\""},
        {skeleton(root + R"(, {"name": "b", "parent": "root"})", R"(, "drawOrder": ["root"])") + "}",
         "s.json: skeleton.drawOrder: bone \"b\" is missing"},
        {skeleton(root, R"(, "drawOrder": ["root", "root"])") + "}",
         "s.json: skeleton.drawOrder[1]: bone \"root\" is listed twice"},
        {skeleton(root) + R"(, "animations": [{"name": "a", "length": 1, "bones": {"tail": [{"time": 0, "value": 1}]}}]})",
         "s.json: animations[0].bones.tail: no bone called \"tail\""},
        {skeleton(root) + R"(, "animations": [{"name": "a", "length": 1, "bones": {"root": [{"time": 0.5, "value": 1}, {"time": 0.1, "value": 1}]}}]})",
         "s.json: animations[0].bones.root[1].time: keys must be in time order"},
        {skeleton(root) + R"(, "animations": [{"name": "a", "length": 1, "root": [{"time": 0, "offset": [1]}]}]})",
         "s.json: animations[0].root[0].offset: expected [x, y] with two numbers, got [1]"},
        {skeleton(root) + R"(, "animations": [{"name": "a", "length": 1, "bones": {"tail": [{"time": 0, "value": 1}]}},
                                              {"name": "b", "length": -1}, {"name": "c", "length": 1,
                                               "events": [{"time": 3, "name": "late"}]}]})",
         "s.json: animations[0].bones.tail: no bone called \"tail\"\n"
         "s.json: animations[1].length: expected a number 0 or more, got -1\n"
         "s.json: animations[2].events[0].time: expected a number from 0 to 1 (the animation length), got 3"},
        {skeleton(root) + R"(, "animations": [{"name": "a", "length": 1}, {"name": "a", "length": 1}]})",
         "s.json: animations[1].name: another animation is already called \"a\""},
    };
    for (const Case& c : cases) {
        // Prints the document with a failure, as the cases share the same checks.
        SCOPED_TRACE(c.json);
        Result<SkeletonData> data = SkeletonData::Parse(c.json, "s.json");
        ASSERT_FALSE(data.Ok());
        EXPECT_EQ(data.Error(), c.error);
    }
}

} // namespace
} // namespace vf::testing
