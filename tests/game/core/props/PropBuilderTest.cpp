// Every shipped arena built with its props, as the fight scene builds it: each slot's prop is the
// kind its data file names, standing where the slot is, on the scenery layer with the tag its
// feet need; every arena has its meteor shower; and the props play a while without a complaint.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "arenas/ArenaBuilder.h"
#include "arenas/ArenaCatalog.h"
#include "arenas/ArenaColliders.h"
#include "arenas/props/Createrrain.h"
#include "arenas/props/FerrisPlatform.h"
#include "arenas/props/MeteoreApparition.h"
#include "arenas/props/MovibleObject.h"
#include "arenas/props/Rotate.h"
#include "arenas/props/blockrepul.h"
#include "arenas/props/chutebloc.h"
#include "arenas/props/roundGo.h"
#include "core/props/BlockDes.h"
#include "core/props/FireDaragon.h"
#include "core/props/PropBuilder.h"
#include "core/props/StopMoveWhenGameEnd.h"
#include "core/props/TimeBomb.h"
#include "core/props/Trap.h"
#include "game/support/GameTestFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "services/SoundManager.h"
#include "support/AllocationCount.h"

namespace vf {
namespace {

// Builds real arenas from the shipped data with PropBuilder hooked in. The hook is a static of
// ArenaBuilder, so SetUp sets it before a test asks for an arena and TearDown clears it for the
// tests that follow in the same process.
class ArenaPropsBuilt : public GameTest {
protected:
    // The shipped sounds, so a prop asking for one the bank lacks is heard of, and the sound manager
    // to play them on a silent device.
    void SetUp() override {
        auto bank = std::make_unique<SoundBank>();
        // A bank that fails to load ends the set-up here, before it is moved into the audio
        // system.
        ASSERT_TRUE(bank->LoadFolder(std::string(VEXFOLD_SOURCE_DATA_DIR) + "/Audio"));
        // The audio system takes ownership through the unique_ptr below; this plain pointer is
        // kept for reading what was played and must not be deleted.
        device = new NullAudioDevice();
        rt.Add(std::make_unique<AudioSystem>(std::unique_ptr<AudioDevice>(device), std::move(bank)));
        GameObject* services = GameObject::Create("Services");
        services->AddComponent<AudioSource>()->playOnAwake = false;
        services->AddComponent<SoundManager>();
        ArenaBuilder::onProps = PropBuilder::Build;
    }
    void TearDown() override { ArenaBuilder::onProps = nullptr; }

    // Gives -1 for an id the catalogue lacks, so callers check the result before using it as an
    // index.
    static int ArenaIndex(const std::string& id) {
        for (int i = 0; i < ArenaCatalog::Count(); ++i)
            if (ArenaCatalog::Get(i)->id == id) return i;
        return -1;
    }

    // The prop's object under its slot, by the component its kind gives it.
    static Component* PropOf(GameObject* slot, PropKind kind) {
        // The lift is looked for on the slot itself, the other kinds in the slot's children as
        // well. There is no default, so a compiler that warns of unhandled enumerators points here
        // when a kind is added; until then such a kind gives null and fails the arena test.
        switch (kind) {
        case PropKind::Lift: return slot->GetComponent<FerrisPlatform>();
        case PropKind::Shuttle: {
            auto* shuttle = slot->GetComponentInChildren<MovibleObject>();
            // A shuttle without its match-end stop beside it counts as missing, so the arena test
            // fails for it too.
            return shuttle && shuttle->GetComponent<StopMoveWhenGameEnd>() ? shuttle : nullptr;
        }
        case PropKind::Turnstile: return slot->GetComponentInChildren<roundGo>();
        case PropKind::Gear: return slot->GetComponentInChildren<Rotate>();
        case PropKind::Breakable: return slot->GetComponentInChildren<BlockDes>();
        case PropKind::Crumbling: return slot->GetComponentInChildren<chutebloc>();
        case PropKind::Bouncer: return slot->GetComponentInChildren<blockrepul>();
        case PropKind::Mine: return slot->GetComponentInChildren<Trap>();
        case PropKind::FireStatue: return slot->GetComponentInChildren<FireDaragon>();
        case PropKind::TimeBomb: return slot->GetComponentInChildren<TimeBomb>();
        case PropKind::BlockRain: return slot->GetComponentInChildren<Createrrain>();
        }
        return nullptr;
    }
    // The tag the feet find on a prop a fighter can stand on or spring from.
    static const char* FootTag(PropKind kind) {
        // Null means the tag is not checked, as for the gear, the mine, the time bomb and the
        // block rain.
        switch (kind) {
        case PropKind::Lift:
        case PropKind::Shuttle:
        case PropKind::Turnstile:
        case PropKind::Breakable:
        case PropKind::Crumbling:
        case PropKind::FireStatue: return ArenaColliders::kGroundTag;
        case PropKind::Bouncer: return ArenaColliders::kBouncyTag;
        default: return nullptr;
        }
    }

    NullAudioDevice* device = nullptr;
};

// Arenas are built one after another in the same runtime. For each, the slots are compared with
// the layout, then the arena runs for 8 seconds and is removed before the next is made.
TEST_F(ArenaPropsBuilt, EveryArenasPropsLoadWhereItsSlotsAreAndPlayWithoutAComplaint) {
    std::set<PropKind> shipped;
    int arenasWithProps = 0;
    for (int i = 0; i < ArenaCatalog::Count(); ++i) {
        const ArenaLayout& layout = *ArenaCatalog::Get(i);
        SCOPED_TRACE(layout.id);
        // Made anew for each arena, so a complaint is reported under the arena that caused it.
        LogCapture log;
        GameObject* root = ArenaBuilder::Template(i).Instantiate();
        bool any = false;
        for (const PropSlot& slot : layout.propSlots) {
            // A slot may be left empty by its data, and then there is nothing to look for.
            if (!slot.prop) continue;
            SCOPED_TRACE(slot.name);
            any = true;
            shipped.insert(slot.prop->kind);
            // Slots are found by name under PropSlots, so a slot's name in the layout is also its
            // object's name.
            Transform* place = root->transform()->Find("PropSlots/" + slot.name);
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(place->position().xy(), slot.position);
            Component* prop = PropOf(place->gameObject(), slot.prop->kind);
            ASSERT_NE(prop, nullptr) << "no prop of the kind its file names";
            const char* tag = FootTag(slot.prop->kind);
            for (Collider2D* c : place->gameObject()->GetComponentsInChildren<Collider2D>(true)) {
                EXPECT_EQ(c->gameObject()->layer(), ArenaColliders::kSceneryLayer) << c->gameObject()->name();
                // Triggers are let off the tag check because nothing stands on them, but they must
                // be on the scenery layer like the solid colliders.
                if (tag && !c->isTrigger()) {
                    EXPECT_EQ(c->gameObject()->tag(), tag) << c->gameObject()->name();
                }
            }
        }
        // Adds one for an arena with props, however many slots it fills.
        arenasWithProps += any;
        Transform* shower = root->transform()->Find("MeteoreApparition");
        ASSERT_NE(shower, nullptr) << "every arena has the gauntlet's meteor shower";
        auto* meteors = shower->gameObject()->GetComponent<MeteoreApparition>();
        ASSERT_NE(meteors, nullptr);
        // The shower is built switched off, and the range it drops in lies strictly inside the
        // arena's side bounds.
        EXPECT_FALSE(meteors->Enable);
        EXPECT_LT(meteors->MaxPosition, layout.bounds.halfWidth);
        EXPECT_GT(meteors->MinPosition, -layout.bounds.halfWidth);

        rt.RunFor(8, 0.02);
        // The pool is filled although Enable is still false, so switching the shower on later
        // finds its meteors ready.
        EXPECT_EQ(meteors->blocs.size(), static_cast<size_t>(PropBuilder::kMeteorPool)) << "its pool, made at start";
        // A line at any level other than Info fails the test, with its text in the message.
        for (const auto& [level, text] : log.Lines()) EXPECT_EQ(level, LogLevel::Info) << text;
        // The arena is destroyed and given a frame to go, so its props do not run on beside the
        // next arena's.
        rt.Destroy(root);
        rt.Tick(0.02);
    }
    // PropOf knows eleven kinds and each must appear in some arena. A new kind needs this number
    // raised and an arena that uses it.
    EXPECT_EQ(shipped.size(), 11u) << "every kind of prop stands in some arena";
    EXPECT_GE(arenasWithProps, 8);
    EXPECT_LE(arenasWithProps, ArenaCatalog::Count() - 6) << "not every arena carries props";
}

// The slot objects come from the arena itself, while the props inside them and the meteor shower
// come from the hook. Without it the slot is there with no children and the shower is absent.
TEST_F(ArenaPropsBuilt, AnArenaBuiltWithoutTheHookKeepsItsSlotsEmpty) {
    ArenaBuilder::onProps = nullptr;
    const int temple = ArenaIndex("temple");
    ASSERT_GE(temple, 0);
    GameObject* root = ArenaBuilder::Template(temple).Instantiate();
    Transform* mine = root->transform()->Find("PropSlots/mineLeft");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->childCount(), 0);
    EXPECT_EQ(root->transform()->Find("MeteoreApparition"), nullptr);
}

// The canyon is used because it carries the block rain as well as the shower, so both spawners run
// in one measurement.
TEST_F(ArenaPropsBuilt, TheSpawnersReuseTheirPoolsWithoutAnAllocationOnceBuilt) {
    const int canyon = ArenaIndex("canyon");
    ASSERT_GE(canyon, 0);
    GameObject* root = ArenaBuilder::Template(canyon).Instantiate();
    auto* rain = root->GetComponentInChildren<Createrrain>();
    auto* meteors = root->GetComponentInChildren<MeteoreApparition>();
    ASSERT_NE(rain, nullptr);
    ASSERT_NE(meteors, nullptr);
    // Arenas are built with the shower off, and an idle shower would prove nothing about reuse.
    meteors->Enable = true;
    // Past the first drops and bursts, so whatever a first use sets up is done.
    rt.RunFor(30, 0.02);
    // The test's recording device keeps a list of what played: room for it first.
    const AudioClip* impact = AudioSystem::Of(rt).Clip("meteor_impact");
    // If more sounds than these were recorded in the measured minute, the recorder's own list
    // might grow and be counted against the props.
    for (int i = 0; i < 300; ++i) SoundManager::PlayOneShot(impact, 1);
    device->ClearPlayed();

    const uint64_t before = test::AllocationCount();
    rt.RunFor(60, 0.02);
    // Taken straight after the run, before the test's own checks can allocate anything.
    const uint64_t allocations = test::AllocationCount() - before;
    int impacts = 0;
    for (const auto& played : device->Played()) impacts += played.name == "meteor_impact";
    // Shows that the minute was a busy one; without it, zero allocations could simply mean that
    // nothing happened.
    EXPECT_GE(impacts, 4) << "meteors burst on the ground all the while";
    EXPECT_EQ(allocations, 0u);
    // Both pools still have their built size, so dropped objects were used again and not added to.
    EXPECT_EQ(rain->blocs.size(), static_cast<size_t>(rain->pooledAmount));
    EXPECT_EQ(meteors->blocs.size(), static_cast<size_t>(PropBuilder::kMeteorPool));
}

} // namespace
} // namespace vf
