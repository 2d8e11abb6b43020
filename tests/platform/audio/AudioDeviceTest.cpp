/*
 * Checks the sound devices: the null device, which keeps a record of what it was asked to play,
 * and the SDL device, run on SDL's dummy driver and without a usable driver. One-shots, music and
 * ambience are handled apart from each other. What the music does depends on the chosen clip, the
 * enabled and muted switches and the volume: muting lets it run on in silence, disabling stops it,
 * and a count of starts tells the two apart. The null device reports music and ambience by the
 * address of the clip it was given, so a clip has to outlive its use there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/core/Log.h"

namespace vf {
namespace {

AudioClip MakeClip(const std::string& name, float seconds) {
    AudioClip clip;
    clip.name = name;
    // At 44100 samples a second, 2 seconds give 88200 samples. The constant 1000 carries no
    // meaning for the tests, but the clip must not be empty, as an empty clip is not played.
    clip.samples.assign(static_cast<size_t>(seconds * 44100), 1000);
    return clip;
}

class NullDevice : public ::testing::Test {
protected:
    // The fixture is built anew for each test, so volumes, switches and the count of starts begin
    // fresh.
    NullAudioDevice device_;
    AudioClip hit_ = MakeClip("hit1", 0.2f);
    AudioClip menu_ = MakeClip("menu_music", 2.0f);
    AudioClip other_ = MakeClip("other_music", 2.0f);
};

TEST_F(NullDevice, RecordsOneShotsAtEffectsVolumeTimesTheirScale) {
    device_.SetEffectsVolume(0.5f);
    // The recorded volume is the effects volume times the scale: 0.5 * 0.5 = 0.25, and 0.5 without
    // a scale. A scale of 3 also gives 0.5 and not 1.5, because scales end at 1. The null pointer
    // and the clip without samples leave no record, so five calls make three entries.
    device_.PlayOneShot(hit_, 0.5f);
    device_.PlayOneShot(hit_);
    device_.PlayOneShot(hit_, 3.0f);
    device_.PlayOneShot(static_cast<const AudioClip*>(nullptr));
    device_.PlayOneShot(AudioClip{});
    ASSERT_EQ(device_.Played().size(), 3u);
    EXPECT_EQ(device_.Played()[0].name, "hit1");
    EXPECT_FLOAT_EQ(device_.Played()[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(device_.Played()[1].volume, 0.5f);
    EXPECT_FLOAT_EQ(device_.Played()[2].volume, 0.5f);
    device_.SetEffectsVolume(7.0f);
    EXPECT_FLOAT_EQ(device_.EffectsVolume(), 1.0f);
    device_.ClearPlayed();
    EXPECT_TRUE(device_.Played().empty());
}

TEST_F(NullDevice, PitchIsKeptWithinTwoOctavesEitherWay) {
    // Pitch is a factor and an octave doubles it, so two octaves either way mean 0.25 to 4: 9
    // becomes 4, and 0.01 becomes 0.25. Not-a-number fails every comparison with those limits and
    // needs a rule of its own, which is to play the sound as made.
    const struct {
        const char* why;
        float asked, played;
    } cases[] = {
        {"as made", 1.0f, 1.0f},        {"a little higher", 1.12f, 1.12f}, {"far too high", 9.0f, 4.0f},
        {"far too low", 0.01f, 0.25f},  {"negative", -2.0f, 0.25f},        {"not a number", std::nanf(""), 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        device_.ClearPlayed();
        device_.PlayOneShot(hit_, 1.0f, c.asked);
        ASSERT_EQ(device_.Played().size(), 1u);
        EXPECT_FLOAT_EQ(device_.Played()[0].pitch, c.played);
    }
}

TEST_F(NullDevice, AmbienceLoopsOnItsOwnBesideTheMusic) {
    device_.SetEffectsVolume(0.5f);
    device_.PlayMusic(menu_);
    device_.PlayAmbience(other_, 0.4f);
    EXPECT_EQ(device_.RunningAmbience(), &other_);
    // Ambience follows the effects volume and not the music's: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(device_.AmbienceVolume(), 0.2f);
    // The music's switches leave it alone.
    device_.SetMusicEnabled(false);
    device_.StopMusic();
    EXPECT_EQ(device_.RunningAmbience(), &other_);
    EXPECT_EQ(device_.CurrentAmbience(), &other_);
    device_.StopAmbience();
    EXPECT_EQ(device_.RunningAmbience(), nullptr);
    EXPECT_EQ(device_.CurrentAmbience(), nullptr);
    // Nothing to play is no ambience.
    device_.PlayAmbience(AudioClip{}, 1.0f);
    EXPECT_EQ(device_.RunningAmbience(), nullptr);
}

TEST_F(NullDevice, MutingKeepsTheMusicRunningSilentlyAndUnmutingCarriesOn) {
    device_.SetMusicVolume(0.8f);
    device_.PlayMusic(menu_);
    EXPECT_TRUE(device_.IsMusicPlaying());
    EXPECT_EQ(device_.MusicStarts(), 1);
    EXPECT_FLOAT_EQ(device_.AppliedMusicVolume(), 0.8f);

    device_.SetMusicMuted(true);
    EXPECT_TRUE(device_.IsMusicMuted());
    EXPECT_TRUE(device_.IsMusicPlaying());
    EXPECT_TRUE(device_.MusicRunning());
    EXPECT_FLOAT_EQ(device_.AppliedMusicVolume(), 0.0f);
    // A volume change while muted is remembered but stays silent.
    device_.SetMusicVolume(0.4f);
    EXPECT_FLOAT_EQ(device_.AppliedMusicVolume(), 0.0f);

    device_.SetMusicMuted(false);
    EXPECT_FLOAT_EQ(device_.AppliedMusicVolume(), 0.4f);
    // Still one start: unmuting raised the volume of a clip that had kept running, where a restart
    // would have made it two.
    EXPECT_EQ(device_.MusicStarts(), 1);
}

TEST_F(NullDevice, DisablingStopsTheMusicAndEnablingStartsItAgainFromTheTop) {
    device_.PlayMusic(menu_);
    device_.SetMusicEnabled(false);
    EXPECT_FALSE(device_.IsMusicPlaying());
    EXPECT_FALSE(device_.MusicRunning());
    // Disabling keeps the choice of clip, which is how enabling knows what to start again.
    EXPECT_EQ(device_.CurrentMusic(), &menu_);

    device_.SetMusicEnabled(true);
    EXPECT_TRUE(device_.IsMusicPlaying());
    EXPECT_TRUE(device_.MusicRunning());
    EXPECT_EQ(device_.MusicStarts(), 2);
    // Enabling what is already enabled must do nothing; a restart here would show as a third
    // start.
    device_.SetMusicEnabled(true);
    EXPECT_EQ(device_.MusicStarts(), 2);
}

TEST_F(NullDevice, MutedMusicThatIsReEnabledStartsSilent) {
    device_.PlayMusic(menu_);
    device_.SetMusicMuted(true);
    // The mute has to survive a stop and a new start: the fresh start applies volume 0 and not the
    // music volume.
    device_.SetMusicEnabled(false);
    device_.SetMusicEnabled(true);
    EXPECT_TRUE(device_.MusicRunning());
    EXPECT_FLOAT_EQ(device_.AppliedMusicVolume(), 0.0f);
}

TEST_F(NullDevice, AskingForTheSameMusicKeepsItGoingAndOtherMusicReplacesIt) {
    device_.PlayMusic(menu_);
    // Asking for the clip that is already running must not throw it back to its beginning.
    device_.PlayMusic(menu_);
    EXPECT_EQ(device_.MusicStarts(), 1);
    device_.PlayMusic(other_);
    EXPECT_EQ(device_.MusicStarts(), 2);
    EXPECT_EQ(device_.CurrentMusic(), &other_);
}

TEST_F(NullDevice, MusicChosenWhileDisabledWaitsAndStoppedMusicStaysStopped) {
    device_.SetMusicEnabled(false);
    device_.PlayMusic(menu_);
    // The clip is remembered but not started, and the switch below starts it without another
    // request.
    EXPECT_EQ(device_.MusicStarts(), 0);
    EXPECT_FALSE(device_.IsMusicPlaying());
    device_.SetMusicEnabled(true);
    EXPECT_EQ(device_.MusicStarts(), 1);

    device_.StopMusic();
    EXPECT_FALSE(device_.IsMusicPlaying());
    EXPECT_FALSE(device_.MusicRunning());
    EXPECT_EQ(device_.CurrentMusic(), nullptr);
    // Off and on again restarts a chosen clip, but StopMusic has dropped the choice, so there is
    // nothing to start and the count stays at 1.
    device_.SetMusicEnabled(false);
    device_.SetMusicEnabled(true);
    EXPECT_EQ(device_.MusicStarts(), 1);
}

TEST(AudioDeviceFactory, HeadlessRunsGetTheNullDevice) {
    auto device = CreateAudioDevice(true);
    // The cast gives null unless the object really is a NullAudioDevice, so this checks the type
    // behind the base pointer.
    EXPECT_NE(dynamic_cast<NullAudioDevice*>(device.get()), nullptr);
}

// Points SDL at one audio driver for the life of a test and puts the old setting back.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        // The text is copied at once because the setenv below may invalidate the pointer getenv
        // returned. Leaving old_ empty records that the variable was not set, which is different
        // from set to an empty text, so the destructor can unset it again.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (old_)
            setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
    // A copy would restore the setting a second time, and possibly too early.
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

private:
    std::optional<std::string> old_;
};

TEST(SdlAudioDevice, OpensTheDummyDriverAndMixesOverlappingSounds) {
    // The order of these three matters: the driver's name has to be in place and the log being
    // captured before the device's constructor opens the audio. They are destroyed in reverse, so
    // the device closes before the old setting comes back.
    AudioDriver driver("dummy");
    LogCapture log;
    SdlAudioDevice device;
    ASSERT_TRUE(device.IsOpen()) << (log.Lines().empty() ? "" : log.Lines()[0].second);
    AudioClip hit = MakeClip("hit1", 1.0f), clash = MakeClip("clash1", 1.0f), music = MakeClip("menu_music", 3.0f);

    device.PlayMusic(music);
    device.PlayOneShot(hit);
    device.PlayOneShot(hit, 0.5f, 1.2f);
    device.PlayOneShot(clash);
    // Three one-shots at once, each on its own channel, plus the music on its reserved one.
    EXPECT_EQ(device.ActiveChannels(), 4);

    device.SetMusicMuted(true);
    // Muted music still occupies its channel; disabling it gives the channel up, and the count
    // drops from 4 to 3.
    EXPECT_EQ(device.ActiveChannels(), 4);
    device.SetMusicEnabled(false);
    EXPECT_EQ(device.ActiveChannels(), 3);
    device.SetMusicEnabled(true);
    EXPECT_EQ(device.ActiveChannels(), 4);

    // More one-shots than channels: the oldest give way and nothing fails. Each is pitched apart,
    // as the same sound at the same pitch started at once sounds as one.
    // The ambience has a voice of its own, which no one-shot takes.
    for (int i = 0; i < 40; ++i) device.PlayOneShot(hit, 1.0f, 1.0f + 0.01f * static_cast<float>(i + 1));
    // These are 30 one-shots and the music. The ambience channel stays out of their reach, and
    // PlayAmbience brings the count to 32.
    EXPECT_EQ(device.ActiveChannels(), 31);
    device.PlayAmbience(clash, 0.2f);
    EXPECT_EQ(device.ActiveChannels(), 32);
    // Stops one-shots, music and ambience together. The clips were declared after the device and
    // are destroyed before it, so it has to let go of them while they still exist.
    device.ForgetClips();
    EXPECT_EQ(device.ActiveChannels(), 0);
    EXPECT_EQ(device.CurrentAmbience(), nullptr);
    EXPECT_EQ(log.Count("audio:"), 0);
}

TEST(SdlAudioDevice, WithoutASoundDeviceWarnsOnceAndBehavesLikeTheNullDevice) {
    // No driver has this name, so opening the audio fails; the device can still be constructed and
    // used.
    AudioDriver driver("no_such_driver");
    LogCapture log;
    SdlAudioDevice device;
    EXPECT_FALSE(device.IsOpen());
    AudioClip hit = MakeClip("hit1", 0.2f), music = MakeClip("menu_music", 1.0f);
    device.PlayOneShot(hit);
    device.PlayMusic(music);
    device.SetMusicMuted(true);
    device.SetMusicEnabled(false);
    device.SetMusicEnabled(true);
    // The answer comes from the chosen clip and the switches, not from real sound, so it is true
    // although no channel is active.
    EXPECT_TRUE(device.IsMusicPlaying());
    EXPECT_EQ(device.ActiveChannels(), 0);
    EXPECT_EQ(log.Count("playing without sound"), 1);
    // One line in total means that the calls after the warning added nothing to the log, neither a
    // second warning nor another message.
    EXPECT_EQ(log.Lines().size(), 1u);
}

} // namespace
} // namespace vf
