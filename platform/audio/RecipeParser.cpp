/*
 * Turns the JSON text of a sound file into effect and music recipes while gathering error
 * messages. Parse opens the root and hands each named entry to ReadEffect or ReadMusic, which both
 * go through ReadLayers and ReadLayer for the sound itself. ReadMusic works in a fixed order:
 * instruments, then sections, then the arrangement, because tracks are resolved to instrument
 * indices and arrangement entries to section indices. Reading goes on after most errors so one
 * pass can report several, and a recipe is added to the result only once its reader is still Ok at
 * the end.
 */
#include "platform/audio/RecipeParser.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/audio/FormantFilter.h"
#include "platform/audio/NoteName.h"
#include "platform/core/JsonReader.h"

namespace vf {
namespace {

// Compared with the end of the last sounding layer, envelope included; an echo's tail is not
// counted.
constexpr float kMaxEffectSeconds = 10.0f;
// Compared with one pass through the whole arrangement.
constexpr float kMaxMusicSeconds = 120.0f;
// Shared upper bound for layer pitches and filter cutoffs.
constexpr float kMaxFrequency = 20000.0f;

Limits Between(double low, double high) { return Limits::Between(low, high); }

Wave ReadWave(JsonReader& layer) {
    return layer.Enum<Wave>("wave", {{"sine", Wave::Sine},
                                     {"square", Wave::Square},
                                     {"triangle", Wave::Triangle},
                                     {"saw", Wave::Saw},
                                     {"noise", Wave::Noise}});
}

// Where a layer is used decides which fields it may have.
enum class LayerUse { Effect, Instrument };

// Each fallback is the value the Envelope already holds, so a field left out keeps the struct's
// own default.
Envelope ReadEnvelope(JsonReader f, LayerUse use) {
    Envelope e;
    f.OnlyFields({"attack", "decay", "sustain", "hold", "release", "curve"});
    e.attack = f.FloatOr("attack", e.attack, Between(0, 10));
    e.decay = f.FloatOr("decay", e.decay, Between(0, 10));
    e.sustain = f.FloatOr("sustain", e.sustain, Between(0, 1));
    e.release = f.FloatOr("release", e.release, Between(0, 10));
    e.curve = f.FloatOr("curve", e.curve, Between(0.2, 8));
    // "hold" stays in the accepted field list for both uses, so that an instrument that sets it
    // gets this specific explanation. An instrument without the field takes the else branch and
    // simply keeps the default.
    if (use == LayerUse::Instrument && f.Has("hold"))
        f.Reject("hold", "an instrument is held as long as its note; remove this field");
    else
        e.hold = f.FloatOr("hold", e.hold, Between(0, 10));
    return e;
}

// Appends one stage for each list entry, in file order. An empty list leaves the output untouched.
void ReadFilters(JsonReader list, std::vector<FilterStage>& out) {
    for (size_t i = 0, n = list.ArraySize(); i < n; ++i) {
        JsonReader f = list.Index(i);
        f.OnlyFields({"type", "cutoff", "cutoffEnd", "q", "time"});
        FilterStage stage;
        stage.type = f.Enum<FilterType>("type", {{"lowpass", FilterType::LowPass},
                                                 {"highpass", FilterType::HighPass},
                                                 {"bandpass", FilterType::BandPass}});
        stage.cutoff = f.Float("cutoff", Between(10, kMaxFrequency));
        // Falls back to the cutoff just read, so a filter without "cutoffEnd" does not sweep: a
        // cutoff of 800 alone gives 800 to 800. The cutoff must therefore be read first.
        stage.cutoffEnd = f.FloatOr("cutoffEnd", stage.cutoff, Between(10, kMaxFrequency));
        stage.q = f.FloatOr("q", stage.q, Between(0.1, 40));
        stage.time = f.FloatOr("time", stage.time, Between(0, 10));
        out.push_back(stage);
    }
}

// Formant points must come in time order, since each is compared only with the one before it.
void ReadFormants(JsonReader list, std::vector<FormantPoint>& out) {
    for (size_t i = 0, n = list.ArraySize(); i < n; ++i) {
        JsonReader f = list.Index(i);
        f.OnlyFields({"at", "vowel"});
        FormantPoint point;
        point.at = f.Float("at", Between(0, 10));
        std::string vowel = f.String("vowel");
        // The Ok test keeps a missing or mistyped field from also being reported as an unknown
        // vowel.
        if (f.Ok() && !FormantFilter::LookUpVowel(vowel, point)) f.Reject("vowel", "unknown vowel \"" + vowel + "\"");
        // Equal times are allowed: 0.2 followed by 0.2 passes, 0.2 followed by 0.1 is rejected. A
        // rejected point is still appended, which does no harm because the error keeps the whole
        // recipe out.
        if (f.Ok() && !out.empty() && point.at < out.back().at) f.Reject("at", "earlier than the point before it");
        out.push_back(point);
    }
}

// Serves both vibrato and tremolo, which differ only in the depth the caller allows (12 and 1).
// Rate and depth are required once the block is present; delay falls back to 0.
Modulation ReadModulation(JsonReader f, float maxDepth) {
    f.OnlyFields({"rate", "depth", "delay"});
    Modulation m;
    m.rate = f.Float("rate", Between(0, 100));
    m.depth = f.Float("depth", Between(0, maxDepth));
    m.delay = f.FloatOr("delay", 0, Between(0, 10));
    return m;
}

// Reads one layer for either use. Fields left out keep the defaults of Layer, except where a
// fallback depends on another field, as with the end of a sweep.
Layer ReadLayer(JsonReader f, LayerUse use) {
    Layer layer;
    // The effect list lacks "ratio" and "ratioEnd", because an effect has no note for them to be
    // relative to.
    if (use == LayerUse::Effect)
        f.OnlyFields({"wave", "duty", "freq", "freqEnd", "sweepTime", "envelope", "volume", "start", "filters",
                      "formants", "vibrato", "tremolo", "drive", "crush", "unison"});
    else
        f.OnlyFields({"wave", "duty", "freq", "freqEnd", "ratio", "ratioEnd", "sweepTime", "envelope", "volume",
                      "start", "filters", "formants", "vibrato", "tremolo", "drive", "crush", "unison"});
    // A value that is not an object has no fields to read, so the default layer is returned before
    // the required fields are asked for.
    if (!f.Json().is_object()) return layer;

    layer.wave = ReadWave(f);
    layer.duty = f.FloatOr("duty", layer.duty, Between(0.01, 0.99));

    // Noise needs no pitch; an instrument layer without one follows the note.
    bool pitched = layer.wave != Wave::Noise;
    // The presence of "freq" alone decides between the two modes of an instrument layer. Without
    // it the pitch is a ratio to the note, and "ratioEnd" falls back to "ratio", so a lone ratio
    // of 2 stays at 2 for the whole sweep.
    if (use == LayerUse::Instrument && !f.Has("freq")) {
        layer.followsNote = true;
        layer.ratio = f.FloatOr("ratio", 1, Between(0.01, 16));
        layer.ratioEnd = f.FloatOr("ratioEnd", layer.ratio, Between(0.01, 16));
        if (f.Has("freqEnd")) f.Reject("freqEnd", "needs freq; a layer that follows the note uses ratioEnd");
    } else {
        // Only instruments need this test, as the effect field list above already leaves both
        // ratio fields out. If both are present, the error is placed on "ratio".
        if (use == LayerUse::Instrument && (f.Has("ratio") || f.Has("ratioEnd")))
            f.Reject(f.Has("ratio") ? "ratio" : "ratioEnd", "a layer with a fixed freq does not follow the note");
        if (pitched) layer.freq = f.Float("freq", Between(1, kMaxFrequency));
        else layer.freq = f.FloatOr("freq", layer.freq, Between(1, kMaxFrequency));
        // Without "freqEnd" the sweep ends where it starts, so the pitch stays constant; this
        // needs freq to be set already.
        layer.freqEnd = f.FloatOr("freqEnd", layer.freq, Between(1, kMaxFrequency));
    }
    layer.sweepTime = f.FloatOr("sweepTime", layer.sweepTime, Between(0, 10));
    // The child is opened only when present, so a layer without an envelope keeps the default one.
    if (f.Has("envelope")) layer.envelope = ReadEnvelope(f.Child("envelope"), use);
    layer.volume = f.FloatOr("volume", layer.volume, Between(0, 4));
    layer.start = f.FloatOr("start", layer.start, Between(0, 10));
    ReadFilters(f.ArrayOr("filters"), layer.filters);
    ReadFormants(f.ArrayOr("formants"), layer.formants);
    if (f.Has("vibrato")) layer.vibrato = ReadModulation(f.Child("vibrato"), 12);
    if (f.Has("tremolo")) layer.tremolo = ReadModulation(f.Child("tremolo"), 1);
    layer.drive = f.FloatOr("drive", layer.drive, Between(0, 50));
    // An empty block still counts as present and gives 8 bits with a hold of 1. Without the block,
    // the defaults of Layer apply instead.
    if (f.Has("crush")) {
        JsonReader crush = f.Child("crush");
        crush.OnlyFields({"bits", "hold"});
        layer.crushBits = crush.IntOr("bits", 8, Between(1, 16));
        layer.crushHold = crush.IntOr("hold", 1, Between(1, 64));
    }
    // As with crush, the fallbacks here apply only inside a block that is present: one voice, 0
    // cents.
    if (f.Has("unison")) {
        JsonReader unison = f.Child("unison");
        unison.OnlyFields({"voices", "cents"});
        layer.unisonVoices = unison.IntOr("voices", 1, Between(1, 8));
        layer.unisonCents = unison.FloatOr("cents", 0, Between(0, 100));
    }
    const Envelope& e = layer.envelope;
    // No part can be negative, so the sum is 0 only when all four are. Sustain is left out as it
    // is a level, not a time. Instruments are exempt because their notes supply a length.
    if (f.Ok() && e.attack + e.decay + e.hold + e.release <= 0.0f && use == LayerUse::Effect)
        f.Reject("envelope", "the layer has no length (attack, decay, hold and release are all 0)");
    return layer;
}

// Shared by effects and instruments; the use is passed down to choose the rules for each layer.
std::vector<Layer> ReadLayers(JsonReader& recipe, LayerUse use) {
    std::vector<Layer> layers;
    JsonReader list = recipe.Child("layers");
    size_t n = list.ArraySize();
    // The Ok test avoids a second message when "layers" itself was missing or not a list.
    if (list.Ok() && n == 0) list.Reject("", "needs at least one layer");
    for (size_t i = 0; i < n; ++i) layers.push_back(ReadLayer(list.Index(i), use));
    return layers;
}

// Adds the recipe only if it is free of errors; otherwise only the messages gathered by the reader
// remain.
void ReadEffect(const std::string& name, JsonReader f, ParsedRecipes& out) {
    f.OnlyFields({"about", "seed", "gain", "echo", "layers"});
    if (!f.Json().is_object()) return;
    EffectRecipe recipe;
    recipe.name = name;
    // The text is read but not kept, since the recipe has no use for it.
    f.StringOr("about", "");
    recipe.seed = f.Uint64Or("seed", recipe.seed);
    recipe.gain = f.FloatOr("gain", recipe.gain, Between(0, 8));
    if (f.Has("echo")) {
        JsonReader echo = f.Child("echo");
        echo.OnlyFields({"delay", "feedback", "mix"});
        // Delay has no fallback, so an "echo" block must state it, while feedback and mix may be
        // left out.
        recipe.echo.delay = echo.Float("delay", Between(0.001, 2));
        recipe.echo.feedback = echo.FloatOr("feedback", 0.3f, Between(0, 0.95));
        recipe.echo.mix = echo.FloatOr("mix", 0.3f, Between(0, 1));
    }
    recipe.layers = ReadLayers(f, LayerUse::Effect);
    // Layers overlap, so the length is the latest end, not a sum. A layer starting at 2 with
    // attack 0.1, decay 0.4, hold 1 and release 0.5 ends at 4; another starting at 9.5 with 1 s of
    // envelope ends at 10.5, which makes the effect too long.
    float length = 0.0f;
    for (const Layer& l : recipe.layers) {
        const Envelope& e = l.envelope;
        length = std::max(length, l.start + e.attack + e.decay + e.hold + e.release);
    }
    if (length > kMaxEffectSeconds)
        f.Reject("layers", "the effect lasts " + JsonReader::Number(length) + " s, more than " +
                               JsonReader::Number(kMaxEffectSeconds));
    if (f.Ok()) out.effects.push_back(std::move(recipe));
}

// Returns an instrument even after errors, so that tracks naming it can still be resolved and
// checked. ReadMusic drops the whole recipe later.
Instrument ReadInstrument(const std::string& name, JsonReader f) {
    Instrument ins;
    ins.name = name;
    f.OnlyFields({"about", "volume", "gate", "pitch", "echo", "layers"});
    if (!f.Json().is_object()) return ins;
    f.StringOr("about", "");
    ins.volume = f.FloatOr("volume", ins.volume, Between(0, 4));
    ins.gate = f.FloatOr("gate", ins.gate, Between(0.01, 1));
    // This is the frequency that the token "x" plays in a notes line.
    if (f.Has("pitch")) {
        std::string pitch = f.String("pitch");
        if (f.Ok() && !NoteName::ToFrequency(pitch, ins.pitch)) f.Reject("pitch", "unknown note \"" + pitch + "\"");
    }
    if (f.Has("echo")) {
        JsonReader echo = f.Child("echo");
        echo.OnlyFields({"steps", "feedback", "mix"});
        // Given in steps, unlike the delay of an effect's echo, so the echo can follow the tempo.
        ins.echoSteps = echo.Float("steps", Between(0.25, 64));
        ins.echoFeedback = echo.FloatOr("feedback", 0.3f, Between(0, 0.95));
        ins.echoMix = echo.FloatOr("mix", 0.3f, Between(0, 1));
    }
    ins.layers = ReadLayers(f, LayerUse::Instrument);
    return ins;
}

// One token of a notes line: "C4", "C4:2", "C4+E4+G4:16@0.6", "x:2@0.5" or a rest ".", ".:4".
bool ReadToken(std::string_view token, const Instrument& ins, NoteEvent& note, bool& rest, std::string& problem) {
    // Clears what an earlier token may have left; a token without a length or velocity keeps the
    // defaults of NoteEvent.
    note = {};
    std::string_view body = token;
    size_t atSign = body.find('@');
    if (atSign != std::string_view::npos) {
        // Copied into a string because strtod needs a terminating zero, which a view into the line
        // does not have.
        std::string v(body.substr(atSign + 1));
        char* end = nullptr;
        double velocity = std::strtod(v.c_str(), &end);
        // The end pointer must reach the terminator, so trailing text is refused. Empty text needs
        // its own test, since there the end pointer is at the terminator although nothing was
        // read.
        if (v.empty() || *end != '\0' || velocity < 0.0 || velocity > 2.0) {
            problem = "velocity \"" + v + "\" is not a number in [0, 2]";
            return false;
        }
        note.velocity = static_cast<float>(velocity);
        body = body.substr(0, atSign);
    }
    size_t colon = body.find(':');
    if (colon != std::string_view::npos) {
        std::string v(body.substr(colon + 1));
        char* end = nullptr;
        long steps = std::strtol(v.c_str(), &end, 10);
        // A number too large for long comes back as the largest or smallest long, so the range
        // test refuses it as well.
        if (v.empty() || *end != '\0' || steps < 1 || steps > 256) {
            problem = "length \"" + v + "\" is not a whole number of steps in [1, 256]";
            return false;
        }
        note.steps = static_cast<int>(steps);
        body = body.substr(0, colon);
    }
    // Checked after the length is read, so ".:4" is a rest that still carries its 4 steps to the
    // caller.
    rest = body == ".";
    if (rest) return true;
    if (body == "x") {
        note.frequencies.push_back(ins.pitch);
        return true;
    }
    // Splits a chord at each plus sign. For "C4+E4" the first turn takes "C4" and leaves "E4"; the
    // second finds no plus, takes the rest and empties the body, which ends the loop.
    while (!body.empty()) {
        size_t plus = body.find('+');
        std::string_view name = body.substr(0, plus);
        float frequency = 0.0f;
        if (!NoteName::ToFrequency(name, frequency)) {
            problem = "unknown note \"" + std::string(name) + "\"";
            return false;
        }
        note.frequencies.push_back(frequency);
        body = plus == std::string_view::npos ? std::string_view{} : body.substr(plus + 1);
    }
    return true;
}

// Appends the notes of one line; returns the steps it covers.
int ReadNotesLine(std::string_view line, int firstStep, const Instrument& ins, JsonReader& where,
                  std::vector<NoteEvent>& out) {
    // Counts from firstStep so that a line can continue an earlier one. From 0, "C4:2 .:2 E4:4"
    // places notes at 0 and 4 and returns 8.
    int step = firstStep;
    size_t index = 0;
    size_t pos = 0;
    while (pos < line.size()) {
        size_t start = line.find_first_not_of(' ', pos);
        if (start == std::string_view::npos) break;
        size_t end = line.find(' ', start);
        std::string_view token =
            line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        pos = end == std::string_view::npos ? line.size() : end;
        NoteEvent note;
        bool rest = false;
        std::string problem;
        if (!ReadToken(token, ins, note, rest, problem)) {
            where.Reject("", "token " + std::to_string(index + 1) + " \"" + std::string(token) + "\": " + problem);
        } else if (!rest) {
            // Only sounding notes become events; a rest just moves the position on below.
            note.step = step;
            out.push_back(note);
        }
        // Runs for rejected tokens too, so the rest of the line is still read and its errors are
        // reported with the right token number.
        step += note.steps;
        ++index;
    }
    return step - firstStep;
}

// Turns each track into a flat list of notes with absolute steps inside its section. Tracks that
// cannot be resolved are skipped, and their errors keep the recipe out.
void ReadTracks(JsonReader list, int sectionSteps, const std::vector<Instrument>& instruments,
                std::vector<Track>& out) {
    for (size_t i = 0, n = list.ArraySize(); i < n; ++i) {
        JsonReader f = list.Index(i);
        f.OnlyFields({"instrument", "volume", "repeat", "notes"});
        if (!f.Json().is_object()) continue;
        Track track;
        track.volume = f.FloatOr("volume", 1, Between(0, 4));
        int repeat = f.IntOr("repeat", 1, Between(1, 64));
        // Comparing counts looks at the instrument read alone, so an earlier error in volume or
        // repeat does not stop the notes from being checked.
        const int before = f.ErrorCount();
        std::string name = f.String("instrument");
        if (f.ErrorCount() != before) continue;
        auto found = std::find_if(instruments.begin(), instruments.end(),
                                  [&](const Instrument& ins) { return ins.name == name; });
        if (found == instruments.end()) {
            f.Reject("instrument", "unknown instrument \"" + name + "\"");
            continue;
        }
        // The track stores a position in the instruments list, so that list must keep its order
        // from here on.
        track.instrument = static_cast<int>(found - instruments.begin());
        JsonReader notes = f.Child("notes");
        if (!notes.Ok()) continue;
        std::vector<NoteEvent> once;
        int steps = 0;
        if (notes.Json().is_string()) {
            steps = ReadNotesLine(notes.Json().get_ref<const std::string&>(), 0, *found, notes, once);
        } else if (notes.Json().is_array()) {
            // Lines follow one another in time: each starts at the step where the one before
            // ended, so two lines of 16 steps cover 32.
            for (size_t k = 0, lines = notes.ArraySize(); k < lines; ++k) {
                JsonReader line = notes.Index(k);
                std::string text = line.AsString();
                if (line.Ok()) steps += ReadNotesLine(text, steps, *found, line, once);
            }
        } else {
            notes.Reject("", "expected a string or an array of strings, got " + notes.Json().dump());
            continue;
        }
        // A bad token already said what is wrong; its length would only add a second, confusing error.
        if (!notes.Ok()) continue;
        // The repeated notes must fill the section exactly: 16 steps with a repeat of 4 fit a
        // section of 64 and no other length.
        if (sectionSteps > 0 && steps * repeat != sectionSteps) {
            notes.Reject("", std::to_string(steps) + " steps" +
                                 (repeat > 1 ? " x " + std::to_string(repeat) + " repeats" : std::string()) +
                                 " but the section has " + std::to_string(sectionSteps));
            continue;
        }
        // Each pass copies the notes and shifts them by whole pattern lengths. With 16 steps, a
        // note at step 4 lands on 36 in the third pass (r = 2).
        for (int r = 0; r < repeat; ++r) {
            for (NoteEvent note : once) {
                note.step += r * steps;
                track.notes.push_back(std::move(note));
            }
        }
        out.push_back(std::move(track));
    }
}

// Builds the recipe locally and moves it into the result as the last step, so an early return
// leaves nothing half-built behind.
void ReadMusic(const std::string& name, JsonReader f, ParsedRecipes& out) {
    f.OnlyFields({"about", "seed", "tempo", "stepsPerBeat", "gain", "instruments", "sections", "arrangement"});
    if (!f.Json().is_object()) return;
    MusicRecipe recipe;
    recipe.name = name;
    f.StringOr("about", "");
    recipe.seed = f.Uint64Or("seed", recipe.seed);
    recipe.tempo = f.Float("tempo", Between(30, 300));
    recipe.stepsPerBeat = f.IntOr("stepsPerBeat", recipe.stepsPerBeat, Between(1, 8));
    recipe.gain = f.FloatOr("gain", recipe.gain, Between(0, 8));

    // Must run before the sections, whose tracks look their instruments up in this list.
    f.Child("instruments").ForEachField([&](const std::string& insName, JsonReader ins) {
        recipe.instruments.push_back(ReadInstrument(insName, ins));
    });
    std::map<std::string, int> sectionIndex;
    f.Child("sections").ForEachField([&](const std::string& secName, JsonReader sf) {
        sf.OnlyFields({"steps", "tracks"});
        if (!sf.Json().is_object()) return;
        Section section;
        section.name = secName;
        section.steps = sf.Int("steps", Between(1, 4096));
        ReadTracks(sf.Child("tracks"), section.steps, recipe.instruments, section.tracks);
        // The size before the push is the index the section is about to get.
        sectionIndex[secName] = static_cast<int>(recipe.sections.size());
        recipe.sections.push_back(std::move(section));
    });
    JsonReader arrangement = f.Child("arrangement");
    size_t entries = arrangement.ArraySize();
    if (arrangement.Ok() && entries == 0) arrangement.Reject("", "needs at least one section");
    // A section may be listed more than once; each mention adds its index again.
    for (size_t i = 0; i < entries; ++i) {
        JsonReader entry = arrangement.Index(i);
        std::string section = entry.AsString();
        if (!entry.Ok()) continue;
        auto it = sectionIndex.find(section);
        if (it == sectionIndex.end()) entry.Reject("", "unknown section \"" + section + "\"");
        else recipe.arrangement.push_back(it->second);
    }
    // Everything below relies on valid values: the tempo behind StepSeconds and the section
    // indices in the arrangement.
    if (!f.Ok()) return;
    int totalSteps = 0;
    // Repeated sections count each time they are played. At 0.125 s a step, 1000 steps last 125 s
    // and exceed the limit.
    for (int s : recipe.arrangement) totalSteps += recipe.sections[static_cast<size_t>(s)].steps;
    float seconds = static_cast<float>(totalSteps) * recipe.StepSeconds();
    if (seconds > kMaxMusicSeconds) {
        f.Reject("arrangement", "the loop lasts " + JsonReader::Number(seconds) + " s, more than " +
                                    JsonReader::Number(kMaxMusicSeconds));
        return;
    }
    out.music.push_back(std::move(recipe));
}

} // namespace

// Text that is not valid JSON gives a single error and no recipes. Otherwise valid recipes and
// errors can be returned together.
ParsedRecipes RecipeParser::Parse(std::string_view file, std::string_view jsonText) {
    ParsedRecipes out;
    Result<nlohmann::json> root = JsonReader::Parse(jsonText, std::string(file));
    if (!root) {
        out.errors.push_back(root.Error());
        return out;
    }
    JsonReader top(*root, std::string(file), JsonErrors::All);
    top.OnlyFields({"effects", "music"});
    // Both groups are optional, so a file may hold only effects or only music.
    if (top.Has("effects"))
        top.Child("effects").ForEachField([&](const std::string& name, JsonReader r) { ReadEffect(name, r, out); });
    if (top.Has("music"))
        top.Child("music").ForEachField([&](const std::string& name, JsonReader r) { ReadMusic(name, r, out); });
    // Taken last, once the readers for both groups have run.
    out.errors = top.Errors();
    return out;
}

} // namespace vf
