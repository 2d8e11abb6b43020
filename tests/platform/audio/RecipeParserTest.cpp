/*
 * Feeds recipe texts to RecipeParser and checks both halves of what comes back: the recipes it
 * could read and the messages for those it could not. Effects and Music wrap a fragment in an
 * otherwise valid file, so a table row can break one thing and expect one message, found by its
 * JSON path. The remaining tests cover several errors in one file, the expansion of note text into
 * timed events, and the note names behind their frequencies.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/NoteName.h"
#include "platform/audio/RecipeParser.h"

namespace vf {
namespace {

using ::testing::HasSubstr;

// A valid effect and a valid music loop; each broken case below changes one thing.
const char* kGoodEffect = R"("ok": { "layers": [ { "wave": "sine", "freq": 440 } ] })";

// The body is followed by a comma and the good effect, so it must hold at least one entry and must
// not end in a comma itself.
std::string Effects(const std::string& body) { return R"({ "effects": { )" + body + ", " + kGoodEffect + " } }"; }

// The bass is defined in front of the given instruments, which therefore cannot be empty. Section
// A has 16 steps, so the notes of a track times its repeats must come to 16 unless that is the
// error under test.
std::string Music(const std::string& instruments, const std::string& tracks,
                  const std::string& arrangement = R"(["A"])") {
    return R"({ "music": { "m": { "tempo": 120,
        "instruments": { "bass": { "layers": [ { "wave": "saw" } ] }, )" +
           instruments + R"( },
        "sections": { "A": { "steps": 16, "tracks": [ )" +
           tracks + R"( ] } },
        "arrangement": )" +
           arrangement + " } } }";
}

// Has a fixed frequency, unlike the bass in Music, which names none and takes its pitch from the
// note.
const char* kDrum = R"("kick": { "layers": [ { "wave": "sine", "freq": 60 } ] })";

// The label becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The error only has to occur somewhere in the message, so a row may leave out the
// file name.
struct BrokenCase {
    const char* label;
    std::string json;
    std::string error;
};

class RecipeErrors : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(RecipeErrors, NameFileAndFieldAndKeepTheGoodRecipes) {
    const BrokenCase& c = GetParam();
    ParsedRecipes parsed = RecipeParser::Parse("data/Audio/test.json", c.json);
    // Exactly one error: a mistake must not set off follow-up messages. The conditional guards the
    // failure text, since errors[0] does not exist when the list is empty.
    ASSERT_EQ(parsed.errors.size(), 1u) << (parsed.errors.empty() ? "no error" : parsed.errors[0]);
    EXPECT_THAT(parsed.errors[0], HasSubstr(c.error));
    // Holds for both kinds of row: effect files contain no music, and a broken music file contains
    // one loop, which is dropped whole.
    EXPECT_TRUE(parsed.music.empty());
    // Texts built by Effects contain the good recipe; the music rows and the two raw files do not,
    // so nothing is expected to survive there.
    if (c.json.find(kGoodEffect) != std::string::npos) {
        ASSERT_EQ(parsed.effects.size(), 1u);
        EXPECT_EQ(parsed.effects[0].name, "ok");
    }
}

// Paths count array entries from 0 but note tokens from 1, so "C2:4 H4:4" as the second string
// fails at notes[1], token 2. Apart from the row about filling the section, the note rows avoid a
// wrong step total: "x:8@loud x:8" still adds up to 16. In that one row 4 steps x 3 repeats make
// 12, not 16. The unfinished JSON is 20 characters long, so its error lies at column 21, just past
// the end.
INSTANTIATE_TEST_SUITE_P(
    Table, RecipeErrors,
    ::testing::Values(
        BrokenCase{"UnknownWave", Effects(R"("hit1": { "layers": [ { "wave": "sqare", "freq": 100 } ] })"),
                   R"(data/Audio/test.json: effects.hit1.layers[0].wave: expected "sine", "square", "triangle", "saw" or "noise", got "sqare")"},
        BrokenCase{"MisspeltField",
                   Effects(R"("a": { "layers": [ { "wave": "sine", "freq": 100, "envelope": { "relase": 0.1 } } ] })"),
                   "data/Audio/test.json: effects.a.layers[0].envelope.relase: unknown field"},
        BrokenCase{"MissingFrequency", Effects(R"("a": { "layers": [ { "wave": "square" } ] })"),
                   "effects.a.layers[0].freq: missing (expected a number from 1 to 20000)"},
        BrokenCase{"OutOfRange",
                   Effects(R"("a": { "layers": [ { "wave": "sine", "freq": 100, "envelope": { "sustain": 1.5 } } ] })"),
                   "effects.a.layers[0].envelope.sustain: expected a number from 0 to 1, got 1.5"},
        BrokenCase{"WrongType", Effects(R"("a": { "layers": [ { "wave": "sine", "freq": 100, "volume": "loud" } ] })"),
                   R"(effects.a.layers[0].volume: expected a number from 0 to 4, got "loud")"},
        BrokenCase{
            "UnknownFilter",
            Effects(
                R"("a": { "layers": [ { "wave": "noise", "filters": [ { "type": "lowpas", "cutoff": 500 } ] } ] })"),
            R"(effects.a.layers[0].filters[0].type: expected "lowpass", "highpass" or "bandpass", got "lowpas")"},
        BrokenCase{"UnknownVowel", Effects(R"("a": { "layers": [ { "wave": "saw", "freq": 100,
                       "formants": [ { "at": 0, "vowel": "a" }, { "at": 0.1, "vowel": "y" } ] } ] })"),
                   R"(effects.a.layers[0].formants[1].vowel: unknown vowel "y")"},
        BrokenCase{"NoLayers", Effects(R"("a": { "layers": [] })"), "effects.a.layers: needs at least one layer"},
        BrokenCase{"NegativeSeed", Effects(R"("a": { "seed": -3, "layers": [ { "wave": "noise" } ] })"),
                   "effects.a.seed: expected an integer 0 or more, got -3"},
        BrokenCase{"NotJson", R"({ "effects": { "a": )", "data/Audio/test.json: parse error at line 1, column 21"},
        BrokenCase{"UnknownPart", R"({ "efects": {} })", "data/Audio/test.json: efects: unknown field"},
        BrokenCase{"UnknownNote", Music(kDrum, R"({ "instrument": "bass", "notes": [ "C2:8", "C2:4 H4:4" ] })"),
                   R"(music.m.sections.A.tracks[0].notes[1]: token 2 "H4:4": unknown note "H4")"},
        BrokenCase{"BadLength", Music(kDrum, R"({ "instrument": "bass", "notes": "C2:0 C2:16" })"),
                   R"(music.m.sections.A.tracks[0].notes: token 1 "C2:0": length "0")"},
        BrokenCase{"BadVelocity", Music(kDrum, R"({ "instrument": "kick", "notes": "x:8@loud x:8" })"),
                   R"(token 1 "x:8@loud": velocity "loud")"},
        BrokenCase{"StepsDoNotFill", Music(kDrum, R"({ "instrument": "kick", "repeat": 3, "notes": "x:4" })"),
                   "music.m.sections.A.tracks[0].notes: 4 steps x 3 repeats but the section has 16"},
        BrokenCase{"UnknownInstrument", Music(kDrum, R"({ "instrument": "piano", "notes": "C4:16" })"),
                   R"(music.m.sections.A.tracks[0].instrument: unknown instrument "piano")"},
        BrokenCase{"UnknownSection", Music(kDrum, R"({ "instrument": "kick", "notes": "x:16" })", R"(["A", "Z"])"),
                   R"(music.m.arrangement[1]: unknown section "Z")"},
        BrokenCase{"InstrumentHold",
                   Music(R"("pad": { "layers": [ { "wave": "saw", "envelope": { "hold": 1 } } ] })",
                         R"({ "instrument": "pad", "notes": "C4:16" })"),
                   "music.m.instruments.pad.layers[0].envelope.hold: an instrument is held as long as its note"},
        BrokenCase{"RatioOnFixedPitch",
                   Music(R"("tom": { "layers": [ { "wave": "sine", "freq": 90, "ratio": 2 } ] })",
                         R"({ "instrument": "tom", "notes": "x:16" })"),
                   "music.m.instruments.tom.layers[0].ratio: a layer with a fixed freq does not follow the note"}),
    [](const ::testing::TestParamInfo<BrokenCase>& param) { return std::string(param.param.label); });

TEST(RecipeParser, EveryBrokenRecipeIsReportedAndTheGoodOnesKept) {
    ParsedRecipes parsed = RecipeParser::Parse("data/Audio/test.json", Effects(R"(
        "a": { "gain": 9, "layers": [ { "wave": "sine", "freq": 100, "volume": 5 } ] },
        "b": { "layers": [ { "wave": "saw" }, { "wave": "noise", "drive": -1 } ] })"));
    const std::string file = "data/Audio/test.json: ";
    // Comparing the whole list fixes the number, order and full text of the messages. Parsing must
    // go on after an error, both within "a" and from one layer of "b" to the next.
    EXPECT_EQ(parsed.errors, (std::vector<std::string>{
                                 file + "effects.a.gain: expected a number from 0 to 8, got 9",
                                 file + "effects.a.layers[0].volume: expected a number from 0 to 4, got 5",
                                 file + "effects.b.layers[0].freq: missing (expected a number from 1 to 20000)",
                                 file + "effects.b.layers[1].drive: expected a number from 0 to 50, got -1"}));
    // One bad field drops the whole recipe, so neither "a" nor "b" is kept in part.
    ASSERT_EQ(parsed.effects.size(), 1u);
    EXPECT_EQ(parsed.effects[0].name, "ok");
}

TEST(RecipeParser, ReadsNotesChordsRestsAndRepeatsIntoTimedEvents) {
    // The two strings are read as one run: 2 + 1 + 3 steps, then 2 more, make 8, and the repeat
    // fills the 16 of the section.
    std::string json = Music(kDrum, R"({ "instrument": "bass", "volume": 0.5, "notes": [ "C2:2 . E2+G2:3@0.5", "x:2" ],
                                         "repeat": 2 })");
    ParsedRecipes parsed = RecipeParser::Parse("m.json", json);
    // The streamed text is evaluated only when the check fails, and then errors[0] exists.
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0];
    ASSERT_EQ(parsed.music.size(), 1u);
    const MusicRecipe& m = parsed.music[0];
    ASSERT_EQ(m.sections.size(), 1u);
    ASSERT_EQ(m.sections[0].tracks.size(), 1u);
    const Track& track = m.sections[0].tracks[0];
    EXPECT_FLOAT_EQ(track.volume, 0.5f);
    // A track refers to its instrument by index into the recipe's list, not by name.
    EXPECT_EQ(m.instruments[static_cast<size_t>(track.instrument)].name, "bass");

    // One pass is C2 at 0 (2 steps), a rest at 2, the E2+G2 chord at 3 (3 steps), "x" at 6; then again at 8.
    const std::vector<int> steps{0, 3, 6, 8, 11, 14};
    // Six events, not eight: a rest yields none, and a chord is one event with two frequencies.
    ASSERT_EQ(track.notes.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(track.notes[i].step, steps[i]) << i;
    EXPECT_EQ(track.notes[1].steps, 3);
    EXPECT_FLOAT_EQ(track.notes[1].velocity, 0.5f);
    ASSERT_EQ(track.notes[1].frequencies.size(), 2u);
    EXPECT_NEAR(track.notes[1].frequencies[0], 82.41f, 0.01f);
    EXPECT_NEAR(track.notes[1].frequencies[1], 98.00f, 0.01f);
    // "x" plays the instrument's pitch, middle C unless it names another.
    EXPECT_NEAR(track.notes[2].frequencies[0], 261.63f, 0.01f);
    // At tempo 120 a beat lasts 0.5 s, and a step is a quarter of it.
    EXPECT_FLOAT_EQ(m.StepSeconds(), 0.125f);
}

TEST(RecipeParser, InstrumentLayersFollowTheNoteUnlessTheyFixAFrequency) {
    ParsedRecipes parsed = RecipeParser::Parse("m.json", Music(kDrum, R"({ "instrument": "kick", "notes": "x:16" })"));
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0];
    const auto& instruments = parsed.music[0].instruments;
    // Returns a copy of the instrument. The name must exist, as the result of the search is
    // dereferenced directly.
    auto find = [&](const char* name) {
        return *std::find_if(instruments.begin(), instruments.end(),
                             [&](const Instrument& i) { return i.name == name; });
    };
    EXPECT_TRUE(find("bass").layers[0].followsNote);
    EXPECT_FALSE(find("kick").layers[0].followsNote);
    EXPECT_FLOAT_EQ(find("kick").layers[0].freq, 60.0f);
}

TEST(NoteName, ConvertsNamesToEqualTemperedFrequencies) {
    struct Case {
        const char* name;
        float hz;
    };
    // A#4 and Bb4 are the same key, one semitone above A4: 440 * 2^(1/12) = 466.164. C0 and B8 are
    // the lowest and highest notes tried.
    for (Case c : {Case{"A4", 440.0f}, Case{"C4", 261.626f}, Case{"A#4", 466.164f}, Case{"Bb4", 466.164f},
                   Case{"C0", 16.352f}, Case{"B8", 7902.13f}, Case{"E2", 82.407f}}) {
        float hz = 0;
        ASSERT_TRUE(NoteName::ToFrequency(c.name, hz)) << c.name;
        // The tolerance is relative because the values run from 16 to 7902 Hz; a semitone is about
        // 6 percent, so 0.01 percent cannot hide a wrong note.
        EXPECT_NEAR(hz, c.hz, c.hz * 1e-4f) << c.name;
    }
    // Each entry breaks the form differently: unknown letter, octave above 8, octave missing with
    // and without a sharp, lower case, two digits, a wrong accidental, and nothing at all.
    for (const char* bad : {"H4", "C9", "C", "C#", "c4", "C#44", "Cx4", ""}) {
        float hz = 0;
        EXPECT_FALSE(NoteName::ToFrequency(bad, hz)) << bad;
    }
}

} // namespace
} // namespace vf
