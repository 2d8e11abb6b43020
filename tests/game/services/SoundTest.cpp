/*
 * Checks that one-shot sounds and scene music follow the sound setting and the scene changes. A
 * device that records instead of playing sits under the real AudioSystem, so tests read what was
 * played, whether music runs or is muted, and how often it was started. Each registered scene
 * creates its own music object, which lets the music test show that one player lives on across
 * loads. One-shots need a SoundManager, which a test makes only when it wants one.
 */
#include <gtest/gtest.h>

#include "game/support/GameTestFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "progression/SaveGameData.h"
#include "services/SceneMusic.h"
#include "services/SoundManager.h"

namespace vf {
namespace {

class SoundTest : public GameTest {
protected:
    SoundTest() {
        // The audio system takes ownership of the device and the runtime owns that system; this
        // raw pointer is just for looking at the records and must not be deleted.
        device = new NullAudioDevice();
        rt.Add(std::make_unique<AudioSystem>(std::unique_ptr<AudioDevice>(device), std::make_unique<SoundBank>()));
        clip.name = "hit1";
        clip.samples.assign(441, 1000);
        music.name = "menu_music";
        music.samples.assign(4410, 1000);
        for (int i = 0; i < 4; ++i)
            rt.scenes().RegisterScene(i, "scene" + std::to_string(i), [this] {
                // Each scene load runs this builder, so a second music object appears beside the
                // surviving one and has to remove itself.
                GameObject* root = GameObject::Create("Music");
                auto* source = root->AddComponent<AudioSource>();
                source->clip = &music;
                source->loop = true;
                source->playOnAwake = false; // as the services prefab builds it
                root->AddComponent<SceneMusic>()->source = source;
            });
    }

    // Must come before PlayOneShot in a test that expects sound. The tick is needed because the
    // manager has no source until its Start has run.
    void MakeManager() {
        GameObject* go = GameObject::Create("SoundManager");
        go->AddComponent<AudioSource>()->playOnAwake = false;
        go->AddComponent<SoundManager>();
        rt.Tick(0.02); // Start takes the source
    }

    NullAudioDevice* device;
    // Kept as members because sources and one-shot calls are given pointers to them.
    AudioClip clip, music;
};

TEST_F(SoundTest, OneShotsFollowTheSoundSwitch) {
    MakeManager();
    SoundManager::PlayOneShot(&clip, 0.5f);
    ASSERT_EQ(device->Played().size(), 1u);
    EXPECT_EQ(device->Played()[0].name, "hit1");
    EXPECT_FLOAT_EQ(device->Played()[0].volume, 0.5f);
    SaveGameData::Sound().SetValue(false);
    SoundManager::PlayOneShot(&clip, 1);
    // The count stays at 1: with the setting off, the second sound never reaches the device.
    EXPECT_EQ(device->Played().size(), 1u);
}

// No manager is made and no scene loaded, so the call must end in a warning rather than use a null
// instance.
TEST_F(SoundTest, OneShotWithoutManagerWarnsWithTheClipName) {
    LogCapture log;
    SoundManager::PlayOneShot(&clip, 1);
    EXPECT_TRUE(log.Contains("SOUNDMANAGER ERROR: Instance not exist! case play clip:  hit1"));
    EXPECT_TRUE(device->Played().empty());
}

TEST_F(SoundTest, MusicPlaysInMenusStopsInTheFightAndMuteDoesNotRestartIt) {
    rt.scenes().LoadScene(0);
    EXPECT_TRUE(device->IsMusicPlaying());
    // The number of starts is what tells music that carried on from music that was stopped and
    // begun again; the playing flag alone would look the same.
    EXPECT_EQ(device->MusicStarts(), 1);

    SaveGameData::Sound().SetValue(false);
    EXPECT_TRUE(device->IsMusicMuted());
    SaveGameData::Sound().SetValue(true);
    EXPECT_FALSE(device->IsMusicMuted());
    EXPECT_EQ(device->MusicStarts(), 1) << "unmuting carries on without restarting";

    // The scenes follow one another as a player goes through them; nobody asks the music to update.
    struct Step {
        int scene;
        bool playing;
        const char* why;
    } steps[] = {
        {1, true, "a menu after a menu carries on"},
        {3, false, "the fight entered from a menu is silent"},
        {3, false, "a replayed fight stays silent"},
        {2, true, "back in a menu the music plays again"},
        {3, false, "and stops again in the next fight"},
        {0, true, "home"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.why);
        rt.scenes().LoadScene(step.scene);
        rt.Tick(0.02);
        EXPECT_EQ(device->IsMusicPlaying(), step.playing);
    }
    // One start came from the first load, one from entering scene 2 after a fight and one from
    // entering scene 0 after the last fight. The step to scene 1 adds none.
    EXPECT_EQ(device->MusicStarts(), 3) << "it starts again only when coming back from a fight";
    EXPECT_EQ(SceneMusic::Instance->gameObject()->name(), "Music");

    int players = 0;
    // Seven loads each built a music object. Objects already marked for destruction may still be
    // listed, so they are left out of the count.
    for (GameObject* go : rt.objects())
        if (go->GetComponent<SceneMusic>() && !go->IsDestroyRequested()) ++players;
    EXPECT_EQ(players, 1) << "music objects arriving with later scenes remove themselves";
}

} // namespace
} // namespace vf
