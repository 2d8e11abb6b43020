/*
 * Pins down when a component receives its hooks and when objects come to life, sleep and vanish.
 * The hook tests build a small hierarchy whose components append "label:Hook" strings to a vector
 * owned by the fixture. They then change activation, enabling or destruction, tick the runtime,
 * and compare the log drained since the last check with an exact list, so a missing, extra or
 * misplaced call fails. The other tests cover references to destroyed objects, hook masks, prefab
 * copies and lookup by name or path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"

namespace vf {
namespace {

// Records every hook it receives, tagged with its own label.
struct Recorder : Component {
    // Not owned. It must stay valid until OnDestroy has run, because that hook writes to it too.
    std::vector<std::string>* log = nullptr;
    std::string label;
    Recorder(std::vector<std::string>* l, std::string lab) : log(l), label(std::move(lab)) {}
    void Add(const char* what) { log->push_back(label + ":" + what); }
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }
};

// Overrides no hook, which makes it the empty case for the hook mask and a neutral component to
// link to.
struct Quiet : Component {};

class LifecycleTest : public ::testing::Test {
protected:
    std::vector<std::string> log; // outlives the runtime, whose teardown still logs
    Runtime rt{1};

    // Empties the log while returning it, so each expectation sees just the hooks called since the
    // previous Take.
    std::vector<std::string> Take() {
        auto out = log;
        log.clear();
        return out;
    }
};

TEST_F(LifecycleTest, AwakeEnableStartPrecedeTheFirstUpdates) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&log, "a");
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:Awake", "a:OnEnable"}));

    rt.Tick(0.02); // exactly one physics step and one frame
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabledOrStarted) {
    GameObject* go = GameObject::Create("a");
    {
        // Holds back waking until the scope closes, so SetEnabled(false) lands first. Without the
        // scope, AddComponent would call Awake and OnEnable at once, as the test above shows.
        BuildScope scope;
        go->AddComponent<Recorder>(&log, "a")->SetEnabled(false);
    }
    rt.Tick(0.02);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:Awake"}));

    // The first enabling brings OnEnable and the Start that was still owed, but no second Awake.
    go->GetComponent<Recorder>()->SetEnabled(true);
    rt.Tick(0.02);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, ParentActivationDrivesChildren) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>(&log, "c");
    rt.Tick(0.02);
    // Throws away the start-up hooks so that the later lists begin with the deactivation.
    Take();

    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(Take(), (std::vector<std::string>{"c:OnDisable"}));
    rt.Tick(0.02);
    EXPECT_TRUE(Take().empty()) << "no hooks while a parent is inactive";

    // An object is active in the hierarchy when its own flag and its ancestors' flags are on.
    // Turning the child off before the parent comes back shows that the parent alone cannot enable
    // it.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(Take().empty()) << "the child itself is still inactive";
    child->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c:OnEnable"}));
    rt.Tick(0.02);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c:FixedUpdate", "c:Update", "c:LateUpdate"})) << "Start runs once";
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWakesOnFirstActivation) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>(&log, "a");
    rt.Tick(0.02);
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
}

TEST_F(LifecycleTest, BuildScopeWakesAfterLinksAreSet) {
    struct Reader : Component {
        Component* other = nullptr;
        bool sawOther = false;
        void Awake() override { sawOther = other != nullptr; }
    };
    // Declared outside the scope because Awake runs when the scope closes, and its result can be
    // read just after that.
    Reader* reader;
    {
        BuildScope scope;
        GameObject* go = GameObject::Create("a");
        reader = go->AddComponent<Reader>();
        reader->other = go->AddComponent<Quiet>();
    }
    EXPECT_TRUE(reader->sawOther);
}

TEST_F(LifecycleTest, DestroyIsDeferredAndCallsDisableThenDestroy) {
    GameObject* go = GameObject::Create("a");
    GameObject* child = GameObject::Create("b", go->transform());
    go->AddComponent<Recorder>(&log, "a");
    child->AddComponent<Recorder>(&log, "b");
    // These references test false once their object is gone, whereas the raw pointers would dangle
    // after the tick.
    Ref<GameObject> ref(go), childRef(child);
    Take();

    rt.Destroy(go);
    EXPECT_TRUE(ref) << "still in memory until the end of the frame";
    EXPECT_TRUE(Take().empty());
    rt.Tick(0.02);
    auto calls = Take();
    // The child's component goes before the parent's, and each one is disabled before it is
    // destroyed. Neither component had started yet, so the absence of Start shows that the pending
    // destruction cancelled it.
    EXPECT_EQ(calls, (std::vector<std::string>{"b:OnDisable", "b:OnDestroy", "a:OnDisable", "a:OnDestroy"}))
        << "no Start or updates once destruction was asked for";
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(LifecycleTest, StaleRefOfReusedSlotStaysEmpty) {
    GameObject* first = GameObject::Create("first");
    Ref<GameObject> ref(first);
    rt.Destroy(first);
    // Carries out the deferred destruction now, without a frame, so the slot is free before the
    // second object is created.
    rt.FlushDestroyed();
    GameObject* second = GameObject::Create("second");
    (void)second;
    EXPECT_FALSE(ref) << "a slot reused by another object must not revive an old reference";
}

TEST_F(LifecycleTest, OnlyOverriddenHooksAreDispatched) {
    EXPECT_EQ(HookMaskOf<Quiet>(), 0u);
    // Recorder overrides eight hooks, yet the mask holds just the three that recur with steps and
    // frames. Awake, OnEnable, Start, OnDisable and OnDestroy are not part of it.
    EXPECT_EQ(HookMaskOf<Recorder>(), kHookFixedUpdate | kHookUpdate | kHookLateUpdate);
}

TEST_F(LifecycleTest, PrefabCopiesAreIndependent) {
    Prefab prefab("thing", [this](Transform* parent) {
        GameObject* root = GameObject::Create("thing", parent);
        GameObject::Create("part", root->transform())->AddComponent<Recorder>(&log, "part");
        return root;
    });
    GameObject* a = prefab.Instantiate();
    GameObject* b = prefab.Instantiate();
    EXPECT_NE(a, b);
    // Each Instantiate runs the builder again, so the two copies have a recorder each and both
    // wake at once.
    EXPECT_EQ(Take(), (std::vector<std::string>{"part:Awake", "part:OnEnable", "part:Awake", "part:OnEnable"}));
    b->SetActive(false);
    EXPECT_TRUE(a->transform()->Find("part")->gameObject()->activeInHierarchy());
}

TEST_F(LifecycleTest, FindByNameAndPathSkipsInactiveObjects) {
    GameObject* root = GameObject::Create("Perso 2");
    GameObject* part = GameObject::Create("Corps1", root->transform());
    // A bare name finds an object below the root as well, and a slash-separated path walks from
    // parent to child.
    EXPECT_EQ(GameObject::Find("Corps1"), part);
    EXPECT_EQ(GameObject::Find("Perso 2/Corps1"), part);
    EXPECT_EQ(root->transform()->Find("Corps1"), part->transform());
    part->SetActive(false);
    EXPECT_EQ(GameObject::Find("Perso 2/Corps1"), nullptr);
    EXPECT_EQ(root->transform()->Find("Corps1"), part->transform()) << "transform lookup includes inactive children";
}

} // namespace
} // namespace vf
