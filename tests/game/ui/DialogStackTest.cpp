// The dialog stack and the back key with small test dialogs: which dialogs show, which are hidden
// under a dialog that wants to be alone, which one opens again, and what the back key does.
#include <gtest/gtest.h>

#include <string>

#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/graphics/Animation.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "services/GameSceneManager.h"
#include "ui/dialogs/ActiveDialogEffector.h"
#include "ui/dialogs/AnimationDialogEffector.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogManager.h"

namespace vf {
namespace {

// Checks the dialog stack by opening and closing small dialogs through one DialogManager, then
// looking at which objects are active, how deep the stack is and what was logged. The dialog types
// are empty but must be separate classes, since a second dialog of the same class destroys itself.
// The instant dialogs show and hide within the call, so their tests need no clock; Slide runs on
// animation clips and needs time to pass before it completes.
struct DialogA : DialogOf<DialogA> {};
struct DialogB : DialogOf<DialogB> {};
struct DialogC : DialogOf<DialogC> {};
struct Slide : DialogOf<Slide> {};

// Builds a dialog whose effector switches the object on and off at once, so Shown() can be checked
// straight after OpenDialog or CloseDialog. The object is left active; the fixture hides its own
// three afterwards.
template <class T>
Dialog* MakeInstant(Transform* parent, const std::string& name, bool alone = true) {
    BuildScope scope;
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<ActiveDialogEffector>();
    T* dialog = go->AddComponent<T>();
    dialog->showAlone = alone;
    return dialog;
}

class DialogStack : public GameTest {
protected:
    // Dialogs a and b want to be alone, c does not, which gives the tests both kinds. All three
    // begin hidden and off the stack.
    void SetUp() override {
        InputFeed::Reset();
        GameObject* go = GameObject::Create("DialogManager");
        manager = go->AddComponent<DialogManager>();
        a = MakeInstant<DialogA>(go->transform(), "DialogA");
        b = MakeInstant<DialogB>(go->transform(), "DialogB");
        c = MakeInstant<DialogC>(go->transform(), "DialogC", false);
        for (Dialog* d : {a, b, c}) d->gameObject()->SetActive(false);
    }
    void TearDown() override { InputFeed::Reset(); }
    static bool Shown(Dialog* d) { return d->gameObject()->activeSelf(); }
    // The key is down during the tick and let go after it, so a second call in the same test
    // starts from a released key and counts as a new press.
    void PressBack() {
        InputFeed::SetKey(Key::Back, true);
        rt.Tick(0.02);
        InputFeed::BeginFrame();
        InputFeed::SetKey(Key::Back, false);
    }

    DialogManager* manager = nullptr;
    Dialog *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(DialogStack, ADialogAloneHidesTheOnesBelowAndClosingItOpensOnlyTheNewTop) {
    LogCapture log;
    manager->OpenDialog(a);
    EXPECT_TRUE(log.Contains("DialogAOpen"));
    // The stack is now a, b with only b shown. Hiding a doesn't take it off the stack, which is
    // why closing b can bring it back.
    manager->OpenDialog(b);
    EXPECT_FALSE(Shown(a));
    EXPECT_TRUE(Shown(b));
    manager->CloseDialog(b);
    EXPECT_TRUE(Shown(a));
    EXPECT_TRUE(log.Contains("DialogManager Open next Dialog : DialogA"));

    // Three alone: closing the top opens only the one under it.
    manager->OpenDialog(b);
    auto* third = MakeInstant<DialogC>(manager->transform(), "Third");
    EXPECT_EQ(DialogC::Instance(), c) << "a second copy of a class destroys itself";
    // The fixture made c as a dialog that leaves others shown; this turns it into a third one that
    // hides what is below. The stack becomes a, b, c, and closing c leaves two entries with b
    // shown and a hidden.
    c->showAlone = true;
    manager->OpenDialog(c);
    manager->CloseDialog(c);
    EXPECT_TRUE(Shown(b));
    EXPECT_FALSE(Shown(a)) << "still stacked, still hidden";
    EXPECT_EQ(manager->dialogStack.size(), 2u);
    // The duplicate's destruction is queued until a flush, so its pointer must not be used after
    // this line.
    rt.FlushDestroyed();
    (void)third;
}

TEST_F(DialogStack, ADialogNotAloneLeavesTheOneBelowShownAndReopensNothing) {
    manager->OpenDialog(a);
    manager->OpenDialog(c);
    EXPECT_TRUE(Shown(a));
    EXPECT_TRUE(Shown(c));
    // Starts after both dialogs are open, so only what the close writes is searched.
    LogCapture log;
    manager->CloseDialog(c);
    EXPECT_TRUE(Shown(a));
    EXPECT_FALSE(log.Contains("Open next Dialog"));
}

TEST_F(DialogStack, MistakesAreWarnedOrIgnored) {
    LogCapture log;
    manager->OpenDialog(nullptr);
    EXPECT_TRUE(log.Contains("DIALOGMANAGER Open Dialog Error: invalid dialog"));
    // Dialog a exists but was never opened, so the stack is empty and the warning is logged. The
    // later close of a, with c above it, meets a stack that isn't empty and changes nothing.
    manager->CloseDialog(a);
    EXPECT_TRUE(log.Contains("DIALOGMANAGER Close Dialog ERROR: No dialog in stack!"));
    manager->OpenDialog(a);
    manager->OpenDialog(c);
    manager->CloseDialog(a); // not the top: nothing happens
    EXPECT_TRUE(Shown(a));
    EXPECT_EQ(manager->dialogStack.size(), 2u);
    DialogB::Instance()->OnBackPressed(); // not on the stack at all
    EXPECT_EQ(manager->dialogStack.size(), 2u);
}

TEST_F(DialogStack, TheBackKeyClosesTheTopDialogOnlyWithABackdropOrRunsTheScenesStep) {
    int sceneSteps = 0;
    // The step is registered for the current scene's index, and the back key runs it only while no
    // dialog is on the stack.
    manager->SetBackAction(GameSceneManager::GetCurrentSceneIndex(), [&] { ++sceneSteps; });
    PressBack();
    EXPECT_EQ(sceneSteps, 1) << "no dialog: the scene's step";

    manager->OpenDialog(a);
    // With this off the key press is swallowed: the dialog stays open and the scene's step doesn't
    // run either, so the count remains 1.
    a->UsingBlack = false;
    PressBack();
    EXPECT_TRUE(Shown(a)) << "without a backdrop the back key does nothing";
    EXPECT_EQ(sceneSteps, 1);
    a->UsingBlack = true;
    PressBack();
    EXPECT_FALSE(Shown(a));
    EXPECT_TRUE(manager->dialogStack.empty());
    EXPECT_EQ(sceneSteps, 1);
}

TEST_F(DialogStack, AnAnimatedDialogLeavesTheWayItCameAndCompletesOnItsClips) {
    Dialog* slide = nullptr;
    {
        BuildScope scope;
        GameObject* go = GameObject::Create("Slide", manager->transform());
        go->AddComponent<RectTransform>();
        GameObject* panel = GameObject::Create("Panel", go->transform());
        auto* panelRect = panel->AddComponent<RectTransform>();
        auto* ani = go->AddComponent<Animation>();
        AnimationDialogEffector::AddClips(ani, panelRect, {0, 0});
        go->AddComponent<AnimationDialogEffector>();
        slide = go->AddComponent<Slide>();
    }
    auto* effect = slide->GetComponent<AnimationDialogEffector>();
    auto* ani = slide->GetComponent<Animation>();
    // Counters instead of flags, so a completion reported twice would fail the test too.
    int opened = 0, closed = 0;
    slide->OnOpenComplete.Subscribe([&] { ++opened; });
    slide->OnCloseComplete.Subscribe([&] { ++closed; });
    effect->showType = DialogShowType::FormLeft;
    manager->OpenDialog(slide);
    EXPECT_EQ(ani->currentClip(), "Open1");
    // Changed while the dialog is up to show that closing uses the direction it was opened with:
    // Open1 must be answered by Close1, whatever showType says by then.
    effect->showType = DialogShowType::FormBottom;
    rt.RunFor(0.5, 0.02);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(slide->gameObject()->activeSelf());
    // Only starts the closing clip. The object stays active until the clip ends, and the 0.5 s run
    // below covers that.
    manager->CloseDialog(slide);
    EXPECT_EQ(ani->currentClip(), "Close1") << "the way it came";
    EXPECT_TRUE(slide->gameObject()->activeSelf()) << "until its clip ends";
    rt.RunFor(0.5, 0.02);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(slide->gameObject()->activeSelf());
}

} // namespace
} // namespace vf
