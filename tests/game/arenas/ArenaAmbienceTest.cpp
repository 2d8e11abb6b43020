// The quiet loop an arena plays under its fight: built from the arena data, following the sound
// setting, and handed from one arena to the next without a gap.
#include <gtest/gtest.h>

#include "arenas/ArenaAmbience.h"
#include "arenas/ArenaBuilder.h"
#include "arenas/ArenaCatalog.h"
#include "game/support/GameTestFixture.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/store/DataFolder.h"
#include "progression/SaveGameData.h"

namespace vf {
namespace {

// Gives the runtime of GameTest an audio system on a silent device, then reads from that device
// which loop is running.
class ArenaAmbienceTest : public GameTest {
protected:
    ArenaAmbienceTest() {
        // Ownership passes to the audio system at the end of this constructor. The raw pointer is
        // kept for looking only and is valid for as long as that system lives.
        device = new NullAudioDevice();
        // The shipped recipes; nothing is synthesised, as the silent device plays nothing.
        auto bank = std::make_unique<SoundBank>();
        // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(bank->LoadFolder(DataFolder::PathOf("Audio")));
        // The clips are looked up before the bank is moved away. Moving the unique_ptr leaves the
        // bank at its address, so these pointers stay good while the audio system keeps it.
        wind = bank->Get("ambience_wind");
        water = bank->Get("ambience_water");
        rt.Add(std::make_unique<AudioSystem>(std::unique_ptr<AudioDevice>(device), std::move(bank)));
    }
    GameObject* Arena(AmbienceKind kind) {
        ArenaLayout layout;
        layout.id = "test";
        layout.ambience = kind;
        layout.background.layers.push_back({});
        GameObject* root = ArenaBuilder::Build(layout);
        // The tests look at the device only after this tick has run with the new arena in place.
        rt.Tick(0.02);
        return root;
    }
    NullAudioDevice* device;
    const AudioClip* wind = nullptr;
    const AudioClip* water = nullptr;
};

TEST_F(ArenaAmbienceTest, PlaysWhileTheArenaIsThereAndTheSoundIsOn) {
    ASSERT_NE(wind, nullptr);
    GameObject* arena = Arena(AmbienceKind::Wind);
    EXPECT_EQ(device->RunningAmbience(), wind);
    EXPECT_FLOAT_EQ(device->AmbienceVolume(), ArenaAmbience::kVolume);
    // No tick follows the change: the loop has to stop and start at once with the setting.
    SaveGameData::Sound().SetValue(false);
    EXPECT_EQ(device->RunningAmbience(), nullptr);
    SaveGameData::Sound().SetValue(true);
    EXPECT_EQ(device->RunningAmbience(), wind);
    Runtime::Current().Destroy(arena);
    rt.Tick(0.02);
    EXPECT_EQ(device->RunningAmbience(), nullptr);
    // Sound switched on again after the arena went: nothing comes back.
    SaveGameData::Sound().SetValue(false);
    // The setting goes off and on again to make a real change, which the destroyed arena must no
    // longer answer.
    SaveGameData::Sound().SetValue(true);
    EXPECT_EQ(device->RunningAmbience(), nullptr);
}

TEST_F(ArenaAmbienceTest, TheNextArenasLoopCarriesOnWhenThePreviousArenaGoesAfterIt) {
    const struct {
        const char* why;
        AmbienceKind next;
    } cases[] = {{"the same loop", AmbienceKind::Wind}, {"another loop", AmbienceKind::Water}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        GameObject* first = Arena(AmbienceKind::Wind);
        // The second arena is built while the first still stands, so for a moment both have a
        // claim on the one running loop.
        GameObject* second = Arena(c.next);
        const AudioClip* expected = c.next == AmbienceKind::Wind ? wind : water;
        EXPECT_EQ(device->RunningAmbience(), expected);
        // The departing arena must not stop a loop that is no longer its own. With wind after wind
        // the clip is the same for both, so comparing clips would not be enough to tell whose it
        // is.
        Runtime::Current().Destroy(first);
        rt.Tick(0.02);
        EXPECT_EQ(device->RunningAmbience(), expected);
        Runtime::Current().Destroy(second);
        rt.Tick(0.02);
        // Silence here also gives the next row a clean start.
        EXPECT_EQ(device->RunningAmbience(), nullptr);
    }
}

TEST_F(ArenaAmbienceTest, AnArenaWithoutOneIsSilentAndSoundOffStartsNothing) {
    GameObject* quiet = Arena(AmbienceKind::None);
    // A silent arena gets no ambience component at all, rather than one without a clip.
    EXPECT_EQ(quiet->GetComponent<ArenaAmbience>(), nullptr);
    EXPECT_EQ(device->RunningAmbience(), nullptr);
    // Switched off before the arena is built, so this covers the start and not the stopping of a
    // running loop.
    SaveGameData::Sound().SetValue(false);
    Arena(AmbienceKind::Wind);
    EXPECT_EQ(device->RunningAmbience(), nullptr);
}

TEST(ArenaAmbienceData, EveryShippedArenasLoopIsARecipeOfTheSoundBank) {
    SoundBank bank;
    ASSERT_TRUE(bank.LoadFolder(DataFolder::PathOf("Audio")));
    int withAmbience = 0;
    for (const ArenaLayout& layout : ArenaCatalog::All()) {
        if (layout.ambience == AmbienceKind::None) continue;
        ++withAmbience;
        EXPECT_TRUE(bank.Contains(ArenaAmbience::ClipName(layout.ambience))) << layout.id;
    }
    // If no arena had a loop, the checks above would be skipped and the test would pass without
    // testing anything.
    EXPECT_GT(withAmbience, 0);
}

} // namespace
} // namespace vf
