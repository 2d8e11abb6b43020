#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/audio/RecipeParser.h"
#include "platform/audio/Synth.h"
#include "tests/platform/audio/AudioTestSupport.h"

namespace vf {
namespace {

ParsedRecipes ReadShipped(const std::string& file) {
    std::string path = std::string(VEXFOLD_SOURCE_DATA_DIR) + "/Audio/" + file;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    ParsedRecipes parsed = RecipeParser::Parse(path, text.str());
    EXPECT_TRUE(parsed.errors.empty()) << parsed.errors[0];
    return parsed;
}

TEST(Synth, TheSameRecipeAlwaysGivesTheSameSamples) {
    ParsedRecipes effects = ReadShipped("effects.json");
    ASSERT_FALSE(effects.effects.empty());
    for (const EffectRecipe& recipe : effects.effects) {
        AudioClip first = Synth::RenderEffect(recipe);
        AudioClip second = Synth::RenderEffect(recipe);
        EXPECT_EQ(first.samples, second.samples) << recipe.name;
    }
    ParsedRecipes music = ReadShipped("music.json");
    ASSERT_FALSE(music.music.empty());
    EXPECT_EQ(Synth::RenderMusic(music.music[0]).samples, Synth::RenderMusic(music.music[0]).samples);
}

TEST(Synth, TheSeedChoosesTheNoise) {
    EffectRecipe recipe;
    recipe.name = "hiss";
    Layer noise;
    noise.wave = Wave::Noise;
    noise.volume = 0.2f;
    noise.envelope = {0.001f, 0.05f, 0.0f, 0.0f, 0.0f, 2.0f};
    recipe.layers = {noise, noise};
    recipe.seed = 1;
    AudioClip a = Synth::RenderEffect(recipe);
    recipe.seed = 2;
    AudioClip b = Synth::RenderEffect(recipe);
    EXPECT_NE(a.samples, b.samples);
    // Two noise layers of one recipe are independent, so together they are louder than one but do
    // not simply double (as two copies of the same noise would).
    recipe.layers = {noise};
    double single = test::RmsOf(Synth::RenderEffect(recipe).samples);
    EXPECT_NEAR(test::RmsOf(b.samples) / single, std::sqrt(2.0), 0.15);
}

// A two-second loop: one long pad note starting on the last step, so its tail has to come round to
// the start.
MusicRecipe TailAcrossTheLoop() {
    MusicRecipe m;
    m.name = "loop";
    m.tempo = 120;
    Instrument pad;
    pad.name = "pad";
    pad.gate = 1.0f;
    Layer layer;
    layer.wave = Wave::Triangle;
    layer.followsNote = true;
    layer.envelope = {0.01f, 0.0f, 1.0f, 0.0f, 0.6f, 1.0f};
    pad.layers = {layer};
    m.instruments = {pad};
    Section section;
    section.steps = 16;
    Track track;
    NoteEvent note;
    note.step = 15;
    note.steps = 1;
    note.frequencies = {220.0f};
    track.notes = {note};
    section.tracks = {track};
    m.sections = {section};
    m.arrangement = {0};
    return m;
}

TEST(Synth, MusicLastsExactlyItsStepsAndFoldsTailsOntoTheStart) {
    AudioClip clip = Synth::RenderMusic(TailAcrossTheLoop());
    ASSERT_EQ(clip.samples.size(), 88200u);
    const size_t noteStart = static_cast<size_t>(15 * 0.125 * 44100);
    EXPECT_LT(test::PeakOf({clip.samples.begin() + 44100, clip.samples.begin() + static_cast<long>(noteStart)}), 1e-4);
    EXPECT_GT(test::RmsOf(clip.samples, noteStart, clip.samples.size()), 0.05);
    // The release (0.6 s) rings on past the loop point into the first half second.
    EXPECT_GT(test::RmsOf(clip.samples, 0, 4410), 0.03);
    EXPECT_LT(std::abs(clip.samples.front() - clip.samples.back()), 700);
}

} // namespace
} // namespace vf
