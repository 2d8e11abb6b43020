/*
 * Tests SoundBank on real folders in two ways. ShippedBank loads the game's own recipes once for
 * its suite and measures the clips for level, length, clipping and a clean loop. BankFolder gives
 * each test a temporary folder, writes small recipe files into it and checks error reports,
 * duplicate names and when clips are rendered. LogCapture is created before the call whose
 * messages a test checks, and clips are reached through pointers from Get, so the bank must
 * outlive them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Log.h"
#include "tests/platform/audio/AudioTestSupport.h"

namespace vf {
namespace {

using ::testing::HasSubstr;

// Names listed here are checked for presence and then measured, so a new effect gets both checks
// by being added to this list.
const char* kEffectNames[] = {"click",  "coin", "pop",       "hit1",   "hit2",  "hit3",        "clash1", "clash2",
                              "clash3", "jump", "shield",    "thrust", "swing", "skill_ready", "ready",  "fight",
                              "win",    "lose", "explosion", "shot",   "laser", "boing",       "thud",   "whoosh",
                              // The blade and lunge weapons' skills.
                              "blade_flame", "saber_switch", "force_lightning", "force_punch", "saw_stretch",
                              "spear_stroke", "knife_slash", "ghost", "rock_rise", "shield_bash", "shock_wave",
                              "boot_kick", "boot_blast", "rocket_fists",
                              // The arena props'.
                              "block_hit1", "block_hit2", "block_hit3", "mine_arm", "mine_blast", "bomb_beep",
                              "bomb_blast", "fire_breath", "meteor_impact"};

// The shipped bank, synthesised once for all tests that only look at it.
class ShippedBank : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite and before any fixture object exists, hence
    // the static members.
    static void SetUpTestSuite() {
        bank_ = new SoundBank();
        // Has to be in place before LoadFolder. It is gone when the tests run, so its lines are
        // copied into problems_.
        LogCapture log;
        loadedCleanly_ = bank_->LoadFolder(std::string(VEXFOLD_SOURCE_DATA_DIR) + "/Audio");
        for (const auto& [level, text] : log.Lines()) {
            // Warnings count as problems as well as errors; only Info lines are ignored.
            if (level != LogLevel::Info) problems_ += text + "\n";
        }
    }
    static void TearDownTestSuite() {
        delete bank_;
        bank_ = nullptr;
    }

    // GoogleTest makes a new fixture object for each test, so a bank kept in an ordinary member
    // would be loaded again every time.
    static SoundBank* bank_;
    static bool loadedCleanly_;
    static std::string problems_;
};

SoundBank* ShippedBank::bank_ = nullptr;
bool ShippedBank::loadedCleanly_ = false;
std::string ShippedBank::problems_;

TEST_F(ShippedBank, LoadsWithoutProblemsAndHasEverySoundTheGameAsksFor) {
    EXPECT_TRUE(loadedCleanly_);
    // Compared with an empty string rather than tested with empty(), so a failure prints the
    // collected messages.
    EXPECT_EQ(problems_, "");
    for (const char* name : kEffectNames) EXPECT_TRUE(bank_->Contains(name)) << name;
    EXPECT_TRUE(bank_->Contains("menu_music"));
}

TEST_F(ShippedBank, EveryEffectIsAudibleShortUnclippedAndStartsAndEndsAtRest) {
    for (const char* name : kEffectNames) {
        const AudioClip* clip = bank_->Get(name);
        ASSERT_NE(clip, nullptr) << name;
        // Adds the effect's name to any failure in the rest of this pass through the loop.
        SCOPED_TRACE(name);
        EXPECT_EQ(clip->sampleRate, 44100);
        EXPECT_GT(clip->Length(), 0.03f);
        EXPECT_LT(clip->Length(), 3.0f);
        double peak = test::PeakOf(clip->Samples());
        EXPECT_GT(peak, 0.25);
        // Headroom: the limiter keeps every peak clearly below full scale.
        EXPECT_LT(peak, 0.975);
        // A single loud sample would satisfy the peak check; the RMS shows that the sound as a
        // whole has energy.
        EXPECT_GT(test::RmsOf(clip->Samples()), 0.01);
        // Hard clipping shows as runs of samples stuck at the same extreme value.
        int run = 0, longest = 0;
        for (size_t i = 1; i < clip->Samples().size(); ++i) {
            // Equal neighbours count only near the clip's own peak, so silence is not mistaken for
            // clipping. With a peak of 0.5 the threshold is 0.9 * 0.5 * 32768, about 14746.
            bool stuck = clip->Samples()[i] == clip->Samples()[i - 1] && std::abs(clip->Samples()[i]) > 0.9 * peak * 32768;
            run = stuck ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        // The run counts equal pairs, so three equal samples in a row (two pairs) pass and four
        // fail.
        EXPECT_LT(longest, 3);
        // No click: the first and last samples sit at (near) silence.
        EXPECT_LT(std::abs(clip->Samples().front()), 200);
        // 200 of 32768 is about 0.6 percent of full scale.
        EXPECT_LT(std::abs(clip->Samples().back()), 200);
    }
}

TEST_F(ShippedBank, TheVariantsOfASoundAreDifferentSounds) {
    for (auto group :
         {std::vector<const char*>{"hit1", "hit2", "hit3"}, std::vector<const char*>{"clash1", "clash2", "clash3"},
          std::vector<const char*>{"ready", "fight"}, std::vector<const char*>{"swing", "whoosh"},
          std::vector<const char*>{"block_hit1", "block_hit2", "block_hit3"}}) {
        for (size_t a = 0; a < group.size(); ++a) {
            // Starting at a + 1 compares each pair once and never a clip with itself: three names
            // give three pairs.
            for (size_t b = a + 1; b < group.size(); ++b) {
                EXPECT_NE(bank_->Get(group[a])->Samples(), bank_->Get(group[b])->Samples()) << group[a] << " " << group[b];
            }
        }
    }
}

TEST_F(ShippedBank, MenuMusicIsALoopOfTwentyToFortySecondsWithoutASeam) {
    const AudioClip* music = bank_->Get("menu_music");
    ASSERT_NE(music, nullptr);
    EXPECT_GE(music->Length(), 20.0f);
    EXPECT_LE(music->Length(), 40.0f);
    const auto& s = music->Samples();
    double peak = test::PeakOf(s);
    EXPECT_GT(peak, 0.3);
    EXPECT_LT(peak, 0.975);

    // The step from the last sample back to the first must look like any other step of the music,
    // and the music must not fade out or in around the loop point.
    std::vector<int> steps;
    // The subtraction is done in int, so even a step from -32768 to 32767 does not overflow.
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    // Puts the 99th percentile in its sorted place without sorting the rest; half a minute of
    // music has about 1.3 million steps. The next line must read the same index.
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100), steps.end());
    int typicalLargeStep = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(s.front() - s.back()), typicalLargeStep);
    // 882 samples are 20 ms at 44100 Hz, short enough for a fade at the loop point to show.
    EXPECT_GT(test::RmsOf(s, s.size() - 882, s.size()), 0.02);
    EXPECT_GT(test::RmsOf(s, 0, 882), 0.02);
}

TEST_F(ShippedBank, AnUnknownNameGivesNullAndOneWarning) {
    LogCapture log;
    EXPECT_EQ(bank_->Get("hti1"), nullptr);
    EXPECT_EQ(bank_->Get("hti1"), nullptr);
    // The bank remembers which names it has warned about. It is shared by the suite, so no other
    // test here may ask for "hti1", or this count could be 0.
    EXPECT_EQ(log.Count("no sound named \"hti1\""), 1);
}

class BankFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder's, so tests running side by side do not share one.
        dir_ = std::filesystem::temp_directory_path() /
               ("vexfold_audio_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, since a stray recipe would change
        // the results.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Write(const std::string& file, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a bank reads it. The path is returned because error messages begin
        // with it.
        std::ofstream((dir_ / file).string()) << text;
        return (dir_ / file).string();
    }

    std::filesystem::path dir_;
};

TEST_F(BankFolder, ABrokenFileIsReportedByNameWhileTheGoodRecipesStillLoad) {
    Write("a.json", R"({ "effects": { "beep": { "layers": [ { "wave": "sine", "freq": 880 } ] } } })");
    std::string broken = Write("b.json", R"({ "effects": {
        "buzz": { "layers": [ { "wave": "sqare", "freq": 80 } ] },
        "tick": { "layers": [ { "wave": "triangle", "freq": 2000 } ] } } })");
    Write("notes.txt", "not a recipe");
    SoundBank bank;
    LogCapture log;
    // False means that something was wrong, not that nothing was loaded: "tick" from the same
    // broken file is still expected below.
    EXPECT_FALSE(bank.LoadFolder(dir_.string()));
    EXPECT_TRUE(log.Contains(broken + R"(: effects.buzz.layers[0].wave: expected "sine", "square", "triangle", "saw" )"
                                      R"(or "noise", got "sqare")"));
    EXPECT_EQ(bank.Names(), (std::vector<std::string>{"beep", "tick"}));
}

TEST_F(BankFolder, ANameUsedTwiceIsAnErrorAndTheFirstOneStays) {
    Write("a.json", R"({ "effects": { "beep": { "layers": [ { "wave": "sine", "freq": 880 } ] } } })");
    std::string second =
        Write("b.json", R"({ "effects": { "beep": { "layers": [ { "wave": "sine", "freq": 220 } ] } } })");
    SoundBank bank;
    LogCapture log;
    EXPECT_FALSE(bank.LoadFolder(dir_.string()));
    // The error must name b.json, so this relies on a.json being read first.
    EXPECT_TRUE(log.Contains(second + ": effects.beep: the name is already used in"));
    ASSERT_EQ(bank.Size(), 1u);
    // 880 Hz has twice the zero crossings of 220 Hz.
    const auto& s = bank.Get("beep")->Samples();
    int crossings = 0;
    for (size_t i = 1; i < s.size(); ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
    // Dividing by the length gives crossings per second; had the second recipe won, the result
    // would be near 220.
    EXPECT_NEAR(static_cast<double>(crossings) / bank.Get("beep")->Length(), 880.0, 40.0);
}

// Loading only reads the recipes; a clip is made when its samples are first asked for, once, by
// whichever thread asks first, and a silent device never asks.
TEST_F(BankFolder, ClipsAreMadeOnFirstUseOrAheadInTheBackgroundAndOnlyOnce) {
    Write("a.json", R"({ "effects": {
        "beep": { "layers": [ { "wave": "sine", "freq": 880 } ] },
        "boop": { "layers": [ { "wave": "square", "freq": 220 } ] },
        "tick": { "layers": [ { "wave": "triangle", "freq": 2000 } ] } } })");
    SoundBank bank;
    ASSERT_TRUE(bank.LoadFolder(dir_.string()));
    EXPECT_EQ(bank.RenderedCount(), 0u) << "nothing is synthesised at load";
    const AudioClip* beep = bank.Get("beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_FALSE(beep->Silent());
    NullAudioDevice silent;
    silent.PlayOneShot(beep);
    EXPECT_EQ(silent.Played().size(), 1u);
    // Also shows that Get and Silent answer without rendering.
    EXPECT_EQ(bank.RenderedCount(), 0u) << "a silent device plays without the samples";

    // Keeps the address, not a copy, so the later comparison notices if the clip is rendered again
    // into another vector.
    const std::vector<int16_t>* first = &beep->Samples();
    EXPECT_FALSE(first->empty());
    EXPECT_EQ(bank.RenderedCount(), 1u);

    bank.RenderInBackground();
    // Asking while the workers run waits for that clip only, and gets the one rendering.
    const std::vector<int16_t> boop = bank.Get("boop")->Samples();
    // Waits at least 2 s in total but leaves as soon as the third clip is done; the check after
    // the loop decides.
    for (int i = 0; i < 2000 && bank.RenderedCount() < 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Three in all, although "beep" and "boop" were also asked for directly: a finished clip is
    // not counted again.
    EXPECT_EQ(bank.RenderedCount(), 3u);
    EXPECT_EQ(&beep->Samples(), first) << "made once";
    EXPECT_EQ(bank.Get("boop")->Samples(), boop);
}

TEST_F(BankFolder, AMissingOrEmptyFolderIsAnErrorNotACrash) {
    SoundBank bank;
    LogCapture log;
    EXPECT_FALSE(bank.LoadFolder((dir_ / "nowhere").string()));
    EXPECT_TRUE(log.Contains("cannot read the sound folder"));
    // SetUp created this folder but nothing was written to it, so this is the empty case, tried on
    // a bank that has already failed once.
    EXPECT_FALSE(bank.LoadFolder(dir_.string()));
    EXPECT_TRUE(log.Contains("no sound recipes (.json files) in " + dir_.string()));
    EXPECT_EQ(bank.Size(), 0u);
}

} // namespace
} // namespace vf
