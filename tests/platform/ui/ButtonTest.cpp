// How a button looks and feels under a finger: tint per state, the press squash and its spring back.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/CanvasGroup.h"

namespace vf::test {
namespace {

using ButtonTest = UiTest;

// Presses a button through the UiTest helpers, lets frames run and reads back its state, image
// tint and visual scale. Tint and scale change over several frames, so checks of settled values
// come after a loop of Frame calls, while the checks straight after Down rely on that call having
// processed the press.
TEST_F(ButtonTest, PressTintsAtOnceSquashesAndSpringsBack) {
    int clicks = 0;
    Button* button = MakeButton("Ok", canvasRect(), {100, 100}, {200, 80}, &clicks);
    Image* image = button->GetComponent<Image>();
    RectTransform* rt = button->GetComponent<RectTransform>();
    Frame();
    EXPECT_EQ(image->tint(), button->colors.normal);

    Down({150, 120});
    EXPECT_EQ(button->state(), Selectable::State::Pressed);
    EXPECT_EQ(image->tint(), button->colors.pressed) << "the pressed look shows in the frame of the press";
    EXPECT_LT(rt->visualScale(), 0.99f) << "and the squash starts in that frame too";
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_NEAR(rt->visualScale(), button->pressedScale, 1e-3f);
    EXPECT_EQ(rt->rect().width, 200) << "layout is not squashed";

    Up({150, 120});
    EXPECT_EQ(clicks, 1);
    // The overshoot lasts only some frames and is over by the last one, so the peak has to be
    // collected while the frames run.
    float highest = 0;
    for (int i = 0; i < 40; ++i) {
        Frame();
        highest = std::max(highest, rt->visualScale());
    }
    EXPECT_GT(highest, 1.0f) << "it springs past its size on the way back";
    // Exact equality, unlike the tolerance used for the held squash: the spring has to land on 1,
    // not just come near it.
    EXPECT_EQ(rt->visualScale(), 1.0f) << "and settles";
    EXPECT_EQ(image->tint(), button->colors.normal) << "the tint faded back";
}

TEST_F(ButtonTest, SlidingOffAPressedButtonShowsItWillNotClick) {
    Button* button = MakeButton("Ok", canvasRect(), {100, 100}, {200, 80}, nullptr);
    Down({150, 120});
    Move({600, 600});
    EXPECT_EQ(button->state(), Selectable::State::Normal);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(button->GetComponent<RectTransform>()->visualScale(), 1.0f);
    // The finger never lifted, so coming back over the button resumes the same press without a
    // second Down.
    Move({150, 120});
    EXPECT_EQ(button->state(), Selectable::State::Pressed);
    Up({150, 120});
}

TEST_F(ButtonTest, InertButtonsShowTheDisabledTintAndIgnorePresses) {
    int clicks = 0;
    Button* button = MakeButton("Ok", canvasRect(), {100, 100}, {200, 80}, &clicks);
    button->SetInteractable(false);
    Tap({150, 120});
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->GetComponent<Image>()->tint(), button->colors.disabled);
    EXPECT_EQ(button->GetComponent<RectTransform>()->visualScale(), 1.0f);

    // The button is made interactable again first, so the Disabled state below can only come from
    // the group.
    button->SetInteractable(true);
    button->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    Tap({150, 120});
    EXPECT_EQ(clicks, 0) << "a group above can make it inert too";
    EXPECT_EQ(button->state(), Selectable::State::Disabled);
}

TEST_F(ButtonTest, ClicksWorkWhileTheGameIsPaused) {
    int clicks = 0;
    Button* button = MakeButton("Resume", canvasRect(), {100, 100}, {200, 80}, &clicks);
    // With scaled time standing still, the squash can only settle if it runs on time that ignores
    // the scale.
    runtime_.SetTimeScale(0);
    Down({150, 120});
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_NEAR(button->GetComponent<RectTransform>()->visualScale(), button->pressedScale, 1e-3f);
    Up({150, 120});
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace vf::test
