/*
 * Checks clip playback from single keys up to clips read from JSON. The key tests evaluate curves
 * directly. The playback tests give an Animation component clips, tick the runtime and compare the
 * animated values, the events raised and the number of completions; the fixture collects the last
 * two through subscriptions. The remaining tests bind tracks to child objects, sprites and
 * registered properties, and hold the clip parser to the exact wording of its errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Animation.h"
#include "platform/graphics/AnimationClipFile.h"
#include "platform/graphics/AnimationTargets.h"
#include "platform/graphics/SpriteRenderer.h"

namespace vf {
namespace {

TEST(KeyframeTest, InterpolationModesShapeTheStretchAfterTheirKey) {
    // EaseInOut follows 3t² - 2t³, so at t = 0.25 it gives 0.1875 - 0.03125 = 0.15625 of the way.
    // The cubic case at 0.5 is half the rise, 5, plus 0.125 times the starting slope of 10, which
    // makes 6.25.
    struct Case {
        KeyInterpolation mode;
        float at;
        float expected;
    };
    // Keys (0, 0), (1, 10), (2, 0); the first key's mode shapes 0..1.
    const Case cases[] = {
        {KeyInterpolation::Linear, 0.25f, 2.5f},
        {KeyInterpolation::Step, 0.99f, 0},
        {KeyInterpolation::EaseInOut, 0.25f, 10 * 0.15625f},
        {KeyInterpolation::EaseInOut, 0.5f, 5},
        // Catmull-Rom: a one-sided slope of 10 at the first key, a flat one at the peak.
        {KeyInterpolation::Cubic, 0.5f, 6.25f},
        {KeyInterpolation::Linear, -1, 0},   // before the first key
        {KeyInterpolation::Linear, 1, 10},   // on a key
        {KeyInterpolation::Linear, 1.5f, 5}, // the second key is linear
        {KeyInterpolation::Linear, 7, 0},    // after the last key
    };
    for (const Case& c : cases) {
        // Just the first key takes the mode under test. The other two stay linear, so the results
        // beyond time 1 do not depend on it.
        std::vector<FloatKey> keys{{0, 0, c.mode}, {1, 10, KeyInterpolation::Linear}, {2, 0, KeyInterpolation::Linear}};
        EXPECT_NEAR(Evaluate(keys, c.at), c.expected, 1e-4f) << static_cast<int>(c.mode) << " at " << c.at;
    }
    std::vector<ColorKey> colors{{0, Color::Black(), KeyInterpolation::Linear}, {2, Color::White(), KeyInterpolation::Linear}};
    // 0.5 is a quarter of the way to the key at 2, so red is 0.25. Alpha stays 1 because both
    // colours are opaque.
    Color mid = Evaluate(colors, 0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.25f);
    EXPECT_FLOAT_EQ(mid.a, 1);
    std::vector<ColorKey> overshoot{{0, Color::Black(), KeyInterpolation::Cubic},
                                    {1, Color::White(), KeyInterpolation::Cubic},
                                    {1.1f, Color::Black(), KeyInterpolation::Linear}};
    EXPECT_LE(Evaluate(overshoot, 0.9f).r, 1.0f) << "colours stay in range";
}

class AnimationTest : public ::testing::Test {
protected:
    // Must come first: the members below are created in declaration order and need a runtime to
    // live in.
    Runtime rt{3};
    GameObject* go = GameObject::Create("player");
    Animation* anim = go->AddComponent<Animation>();
    std::vector<std::string> events;
    int completed = 0;

    void SetUp() override {
        anim->onEvent.Subscribe([this](const std::string& e) { events.push_back(e); });
        anim->onComplete.Subscribe([this] { ++completed; });
    }

    // Builds a clip whose one track moves the object's own x from 0 to 10 over the clip's length,
    // so x shows the playback position: halfway through, it is 5. Each event is named after its
    // time, which lets a test read the order of events straight from the names.
    AnimationClip Clip(const char* name, float length, WrapMode wrap, std::vector<float> eventTimes) {
        AnimationClip clip;
        clip.name = name;
        clip.length = length;
        clip.wrap = wrap;
        AnimationTrack& x = clip.AddTrack("", "localPosition.x");
        AnimationClip::AddKey(x, 0, 0.0f);
        AnimationClip::AddKey(x, length, 10.0f);
        for (float t : eventTimes) {
            char text[16];
            // %g drops trailing zeros and float noise, so 0.1f becomes "0.1" and 1 becomes "1".
            std::snprintf(text, sizeof text, "%g", static_cast<double>(t));
            clip.AddEvent(t, text);
        }
        return clip;
    }
    void Frames(int count, double dt) {
        for (int i = 0; i < count; ++i) rt.Tick(dt);
    }
};

TEST_F(AnimationTest, PlayAppliesTheFirstPoseAtOnceAndUpdatesMoveAlongTheKeys) {
    // Starts away from the clip's first key, so the 0 read below can only come from Play itself
    // and not from a later update.
    go->transform()->SetLocalPosition({7, 0, 0});
    anim->AddClip(Clip("slide", 1, WrapMode::Once, {}));
    ASSERT_TRUE(anim->Play("slide"));
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0);
    // Two frames of 0.25 s reach 0.5 s, halfway along the slide from 0 to 10.
    Frames(2, 0.25);
    EXPECT_NEAR(go->transform()->localPosition().x, 5, 1e-4f);
    EXPECT_NEAR(anim->time(), 0.5f, 1e-6f);
}

TEST_F(AnimationTest, OnceRaisesEachEventOnceIncludingStartAndEndThenCompletesOnce) {
    anim->AddClip(Clip("pop", 1, WrapMode::Once, {0, 0.1f, 0.2f, 0.3f, 1}));
    anim->Play("pop");
    EXPECT_TRUE(events.empty()) << "time-0 events come with the first update";
    rt.Tick(0.3); // one long frame over three events
    // The event at 0.3 lies exactly at the end of this frame and still belongs to it. The one at 0
    // was held back by Play and comes first.
    EXPECT_EQ(events, (std::vector<std::string>{"0", "0.1", "0.2", "0.3"}));
    // Goes from 0.3 s to a nominal 1.3 s. The third frame crosses the end at 1 s, raises the last
    // event and completes the clip; the fourth must add nothing.
    Frames(4, 0.25);
    EXPECT_EQ(events.back(), "1");
    EXPECT_EQ(events.size(), 5u);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 10) << "the last pose stays";
    Frames(3, 0.25);
    EXPECT_EQ(events.size(), 5u);
    EXPECT_EQ(completed, 1);
}

TEST_F(AnimationTest, LoopRaisesEveryEventOncePerPassAndNeverCompletes) {
    anim->AddClip(Clip("spin", 1, WrapMode::Loop, {0, 0.5f, 1}));
    anim->Play("spin");
    Frames(11, 0.25); // 2.75 s: two whole passes and most of a third
    // At each wrap the end event of one pass and the start event of the next are both raised. The
    // third pass has reached 0.75 s, so its event at 1 is still to come and x stands at 7.5.
    EXPECT_EQ(events, (std::vector<std::string>{"0", "0.5", "1", "0", "0.5", "1", "0", "0.5"}));
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_NEAR(go->transform()->localPosition().x, 7.5f, 1e-3f);
}

TEST_F(AnimationTest, PingPongRaisesTurningPointsOnceEachTurn) {
    anim->AddClip(Clip("sway", 1, WrapMode::PingPong, {0, 0.5f, 1}));
    anim->Play("sway");
    Frames(10, 0.25); // 0 -> 1 -> 0 -> 0.5
    // 2.5 s run forwards, backwards and halfway forwards again. The events at 1 and 0 sit on the
    // turning points, where the end of one leg is also the start of the next, and still appear
    // just once per turn.
    EXPECT_EQ(events, (std::vector<std::string>{"0", "0.5", "1", "0.5", "0", "0.5"}));
    EXPECT_NEAR(go->transform()->localPosition().x, 5, 1e-3f);
}

TEST_F(AnimationTest, AHandlerThatStartsAnotherClipEndsTheOldOnesEvents) {
    anim->AddClip(Clip("first", 1, WrapMode::Once, {0.1f, 0.2f}));
    anim->AddClip(Clip("second", 1, WrapMode::Once, {}));
    // Runs while the animation is still handing out the events of one long frame. That frame also
    // spans 0.2, but the event belongs to the clip that was just replaced and must be dropped.
    anim->onEvent.Subscribe([this](const std::string& e) {
        if (e == "0.1") anim->Play("second");
    });
    anim->Play("first");
    rt.Tick(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"0.1"}));
    EXPECT_TRUE(anim->IsPlaying("second"));
    // The first clip was replaced before its end and the second has just begun, so neither has
    // completed.
    EXPECT_EQ(completed, 0);
}

TEST_F(AnimationTest, TriggersPlayTheirClips) {
    anim->AddClip(Clip("open", 0.5f, WrapMode::Once, {}));
    anim->AddClip(Clip("close", 0.5f, WrapMode::Once, {}));
    anim->AddTrigger("show", "open");
    anim->AddTrigger("hide", "close");
    // Takes effect at once, with no tick needed before the clip counts as playing.
    anim->SetTrigger("show");
    EXPECT_TRUE(anim->IsPlaying("open"));
    anim->SetTrigger("hide");
    EXPECT_TRUE(anim->IsPlaying("close"));
    LogCapture log;
    // An unknown trigger is logged with the object's name, and the clip already playing goes on.
    anim->SetTrigger("wave");
    EXPECT_TRUE(log.Contains("Animation on player: no trigger \"wave\""));
    EXPECT_TRUE(anim->IsPlaying("close"));
    EXPECT_FALSE(anim->Play("missing"));
    EXPECT_FLOAT_EQ(anim->ClipLength("open"), 0.5f);
}

TEST_F(AnimationTest, UnscaledTimeRunsWhileTheGameIsPaused) {
    GameObject* other = GameObject::Create("menu");
    auto* ui = other->AddComponent<Animation>();
    ui->useUnscaledTime = true;
    int uiCompleted = 0;
    ui->onComplete.Subscribe([&] { ++uiCompleted; });
    anim->AddClip(Clip("fade", 0.5f, WrapMode::Once, {}));
    ui->AddClip(Clip("fade", 0.5f, WrapMode::Once, {}));
    rt.SetTimeScale(0);
    anim->Play("fade");
    ui->Play("fade");
    // 40 frames at 1/60 s are about 0.67 s of real time, enough for the 0.5 s clip on unscaled
    // time. The other clip sees no time pass and stays on its first pose.
    Frames(40, 1.0 / 60);
    EXPECT_EQ(uiCompleted, 1);
    EXPECT_FLOAT_EQ(other->transform()->localPosition().x, 10);
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0);
}

TEST_F(AnimationTest, TracksReachChildrenSpritesAndTheActiveFlag) {
    GameObject* panel = GameObject::Create("Panel", go->transform());
    GameObject* title = GameObject::Create("Title", panel->transform());
    auto* sprite = title->AddComponent<SpriteRenderer>();
    AnimationClip clip;
    clip.name = "show";
    clip.length = 1;
    // The path is relative to the object that carries the Animation; an empty path means that
    // object itself. Each track gets its keys before the next one is added, so no track reference
    // is used after the clip has grown.
    AnimationTrack& alpha = clip.AddTrack("Panel/Title", "SpriteRenderer.alpha");
    AnimationClip::AddKey(alpha, 0, 0.0f);
    AnimationClip::AddKey(alpha, 1, 1.0f);
    AnimationTrack& tint = clip.AddTrack("Panel/Title", "SpriteRenderer.color");
    AnimationClip::AddKey(tint, 0, Color{1, 0, 0, 0});
    AnimationClip::AddKey(tint, 1, Color{0, 0, 1, 1});
    AnimationTrack& active = clip.AddTrack("Panel", "active");
    AnimationClip::AddKey(active, 0, 0.0f);
    // At 0.5 s a linear value would already be about 0.83, yet the panel must stay inactive. It
    // switches on once the key at 0.6 has been passed, which the frame ending at 0.75 s does.
    AnimationClip::AddKey(active, 0.6f, 1.0f); // stepped, though the keys say linear
    AnimationTrack& scale = clip.AddTrack("Panel", "localScale");
    // A single number sets x and y together and leaves z at 1.
    AnimationClip::AddKey(scale, 0, 2.0f);
    anim->AddClip(std::move(clip));

    anim->Play("show");
    EXPECT_FALSE(panel->activeSelf());
    Frames(2, 0.25);
    EXPECT_FALSE(panel->activeSelf());
    // The sprite sits below a panel that is still inactive, and its colour is animated all the
    // same.
    EXPECT_NEAR(sprite->color.b, 0.5f, 1e-4f);
    EXPECT_EQ(panel->transform()->localScale(), (Vector3{2, 2, 1}));
    Frames(1, 0.25);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(AnimationTest, TracksThatCannotBindAreReportedAndTheRestStillPlays) {
    AnimationClip clip;
    clip.name = "broken";
    clip.length = 1;
    // This track fails for want of an object and the next for want of a component. The third is
    // valid and must still be applied.
    AnimationClip::AddKey(clip.AddTrack("Nowhere", "localPosition.x"), 0, 1.0f);
    AnimationClip::AddKey(clip.AddTrack("", "SpriteRenderer.alpha"), 0, 1.0f); // no sprite here
    AnimationClip::AddKey(clip.AddTrack("", "localRotation"), 0, 30.0f);
    anim->AddClip(std::move(clip));
    LogCapture log;
    anim->Play("broken");
    EXPECT_TRUE(log.Contains("clip \"broken\", track \"Nowhere\" localPosition.x: no such object"));
    EXPECT_TRUE(log.Contains("track \"\" SpriteRenderer.alpha: the object has nothing to animate there"));
    // Play applies the first pose at once, so the good track shows without a tick.
    EXPECT_FLOAT_EQ(go->transform()->localEulerZ(), 30);
}

// A component from another module, animated through a registered property.
struct Gauge : Component {
    float level = 0;
};

TEST_F(AnimationTest, RegisteredPropertiesCanBeAnimatedFromData) {
    // Registration has to come before Parse, which refuses property names it does not know. The
    // getter answers with an empty value when the object has no Gauge, while the setter needs one
    // to be there.
    AnimationTargets::Register(
        "Gauge.level",
        [](GameObject& o) -> std::optional<float> {
            auto* g = o.GetComponent<Gauge>();
            return g ? std::optional<float>(g->level) : std::nullopt;
        },
        [](GameObject& o, float v) { o.GetComponent<Gauge>()->level = v; });
    auto* gauge = go->AddComponent<Gauge>();
    Result<std::vector<AnimationClip>> clips = AnimationClipFile::Parse(R"({"clips": [{"name": "fill", "length": 2, "wrap": "loop",
        "tracks": [{"property": "Gauge.level", "keys": [{"time": 0, "value": 0}, {"time": 2, "value": 1}]}],
        "events": [{"time": 2, "name": "full"}]}]})",
                                                                        "gauge.json");
    ASSERT_TRUE(clips) << clips.Error();
    anim->AddClip((*clips)[0]);
    anim->Play("fill");
    // 0.75 s of a 2 s rise from 0 to 1 gives 0.375.
    Frames(3, 0.25);
    EXPECT_NEAR(gauge->level, 0.375f, 1e-4f);
}

TEST(AnimationClipFileTest, ErrorsNameTheFileAndTheField) {
    // Puts the text of one or more clips into the outer object, so each case spells out just the
    // part that is wrong.
    auto wrap = [](const std::string& clip) { return R"({"clips": [)" + clip + "]}"; };
    // Left open after "keys" on purpose: each case appends its own key list and the closing
    // brackets.
    const std::string track = R"("tracks": [{"path": "a", "property": "localScale", "keys": )";
    struct Case {
        std::string json;
        std::string error;
    };
    // Errors are joined by line breaks in the order of the data, since parsing carries on after a
    // bad field. The last case shows the limit: a bad length ends the reading of that clip, so its
    // unknown property is not reported, but the next clip is still checked.
    const Case cases[] = {
        {"{", "ui.json: parse error at line 1, column 2: syntax error while parsing object key - unexpected end of "
              "input; expected string literal"},
        {R"({"clip": []})", "ui.json: clip: unknown field (expected \"clips\")\nui.json: clips: missing (expected a value)"},
        {wrap(R"({"length": 1})"), "ui.json: clips[0].name: missing (expected a string)"},
        {wrap(R"({"name": "a", "length": "long"})"),
         "ui.json: clips[0].length: expected a number 0 or more, got \"long\""},
        {wrap(R"({"name": "a", "length": -1})"), "ui.json: clips[0].length: expected a number 0 or more, got -1"},
        {wrap(R"({"name": "a", "length": 1, "wrap": "bounce"})"),
         "ui.json: clips[0].wrap: expected \"once\", \"loop\" or \"pingPong\", got \"bounce\""},
        {wrap(R"({"name": "a", "length": 1, "tracks": [{"property": "Nope.x", "keys": []}]})"),
         "ui.json: clips[0].tracks[0].property: unknown property \"Nope.x\""},
        {wrap(R"({"name": "a", "length": 1, )" + track + "[]}]}"),
         "ui.json: clips[0].tracks[0].keys: a track needs at least one key"},
        {wrap(R"({"name": "a", "length": 1, )" + track + R"([{"time": 0.5, "value": 1}, {"time": 0.2, "value": 2}]}]})"),
         "ui.json: clips[0].tracks[0].keys[1].time: keys must be in time order"},
        {wrap(R"({"name": "a", "length": 1, )" + track + R"([{"time": 1.5, "value": 1}]}]})"),
         "ui.json: clips[0].tracks[0].keys[0].time: expected a number from 0 to 1 (the clip length), got 1.5"},
        {wrap(R"({"name": "a", "length": 1, )" + track + R"([{"time": 0, "valu": 1}]}]})"),
         "ui.json: clips[0].tracks[0].keys[0].valu: unknown field (expected \"time\", \"value\" or \"interpolation\")\n"
         "ui.json: clips[0].tracks[0].keys[0].value: missing (expected a number)"},
        {wrap(R"({"name": "a", "length": 1, )" + track + R"([{"time": 0, "value": 1, "interpolation": "smooth"}]}]})"),
         "ui.json: clips[0].tracks[0].keys[0].interpolation: expected \"linear\", \"step\", \"easeInOut\" or "
         "\"cubic\", got \"smooth\""},
        {wrap(R"({"name": "a", "length": 1, "tracks": [{"property": "SpriteRenderer.color", "keys": [{"time": 0, "value": 1}]}]})"),
         "ui.json: clips[0].tracks[0].keys[0].value: unknown field (expected \"time\", \"color\" or \"interpolation\")\n"
         "ui.json: clips[0].tracks[0].keys[0].color: missing (expected a colour \"#rrggbb\" or \"#rrggbbaa\")"},
        {wrap(R"({"name": "a", "length": 1, "tracks": [{"property": "SpriteRenderer.color", "keys": [{"time": 0, "color": "red"}]}]})"),
         "ui.json: clips[0].tracks[0].keys[0].color: expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"red\""},
        {wrap(R"({"name": "a", "length": 1, "events": [{"time": 2, "name": "late"}]})"),
         "ui.json: clips[0].events[0].time: expected a number from 0 to 1 (the clip length), got 2"},
        {wrap(R"({"name": "a", "length": 1}, {"name": "a", "length": 2})"),
         "ui.json: clips[1].name: another clip is already called \"a\""},
        {wrap(R"({"name": "a", "length": "x", "tracks": [{"property": "Nope"}]}, {"name": "", "length": 1})"),
         "ui.json: clips[0].length: expected a number 0 or more, got \"x\"\nui.json: clips[1].name: must not be empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Result<std::vector<AnimationClip>> clips = AnimationClipFile::Parse(c.json, "ui.json");
        // Stops here if parsing succeeded, since there would be no error text to compare.
        ASSERT_FALSE(clips.Ok());
        EXPECT_EQ(clips.Error(), c.error);
    }
}

TEST(AnimationClipFileTest, ReadsEveryField) {
    Result<std::vector<AnimationClip>> clips = AnimationClipFile::Parse(R"({"clips": [{"name": "pop", "length": 0.4, "wrap": "pingPong",
        "tracks": [{"path": "Panel/Title", "property": "SpriteRenderer.color",
                    "keys": [{"time": 0, "color": "#ff000080", "interpolation": "step"}]}],
        "events": [{"time": 0.4, "name": "b"}, {"time": 0.1, "name": "a"}]}]})",
                                                                        "pop.json");
    ASSERT_TRUE(clips) << clips.Error();
    const AnimationClip& clip = (*clips)[0];
    EXPECT_EQ(clip.wrap, WrapMode::PingPong);
    ASSERT_EQ(clip.tracks.size(), 1u);
    EXPECT_EQ(clip.tracks[0].path, "Panel/Title");
    ASSERT_EQ(clip.tracks[0].colorKeys.size(), 1u);
    // The last two hex digits, 80, are the alpha: 128 of 255, about 0.502.
    EXPECT_NEAR(clip.tracks[0].colorKeys[0].value.a, 128 / 255.0f, 1e-3f);
    EXPECT_EQ(clip.tracks[0].colorKeys[0].interpolation, KeyInterpolation::Step);
    ASSERT_EQ(clip.events.size(), 2u);
    // The data lists "b" at 0.4 before "a" at 0.1, and loading sorts them. Keys get no such help:
    // out of order, they are an error.
    EXPECT_EQ(clip.events[0].name, "a") << "events are kept in time order";
}

} // namespace
} // namespace vf
