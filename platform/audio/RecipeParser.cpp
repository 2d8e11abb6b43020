#include "platform/audio/RecipeParser.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <optional>

#include "platform/audio/FormantFilter.h"
#include "platform/audio/NoteName.h"

namespace vf {
namespace {

using Json = nlohmann::json;

constexpr float kMaxEffectSeconds = 10.0f;
constexpr float kMaxMusicSeconds = 120.0f;
constexpr float kMaxFrequency = 20000.0f;

std::string Format(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string TypeName(const Json& j) { return j.type_name(); }

// Collects "<file>: <path>: <message>" lines and counts them so a caller can tell whether the part
// it just read was clean.
class Issues {
public:
    Issues(std::string_view file, std::vector<std::string>& out) : file_(file), out_(out) {}
    void Add(const std::string& path, const std::string& message) {
        out_.push_back(file_ + ": " + (path.empty() ? std::string() : path + ": ") + message);
    }
    size_t Count() const { return out_.size(); }

private:
    std::string file_;
    std::vector<std::string>& out_;
};

// The fields of one JSON object at a known path, read with type and range checks; any key not in
// the allowed list is reported, so a misspelt field never goes unnoticed.
class Fields {
public:
    Fields(const Json& j, std::string path, Issues& issues, std::initializer_list<std::string_view> allowed)
        : json_(j), path_(std::move(path)), issues_(issues) {
        if (!j.is_object()) {
            issues_.Add(path_, "expected an object, got " + TypeName(j));
            return;
        }
        for (const auto& [key, value] : j.items()) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) issues_.Add(At(key), "unknown field");
        }
    }

    std::string At(std::string_view key) const {
        return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    }
    Issues& GetIssues() { return issues_; }

    const Json* Get(std::string_view key) const {
        if (!json_.is_object()) return nullptr;
        auto it = json_.find(key);
        return it == json_.end() ? nullptr : &*it;
    }

    float Number(std::string_view key, float fallback, float lo, float hi) {
        const Json* v = Get(key);
        if (!v) return fallback;
        return CheckNumber(*v, At(key), lo, hi).value_or(fallback);
    }

    std::optional<float> RequiredNumber(std::string_view key, float lo, float hi) {
        const Json* v = Get(key);
        if (!v) {
            Missing(key);
            return std::nullopt;
        }
        return CheckNumber(*v, At(key), lo, hi);
    }

    int Integer(std::string_view key, int fallback, int lo, int hi) {
        const Json* v = Get(key);
        if (!v) return fallback;
        if (!v->is_number_integer()) {
            issues_.Add(At(key), "expected a whole number, got " + Describe(*v));
            return fallback;
        }
        auto n = v->get<int64_t>();
        if (n < lo || n > hi) {
            issues_.Add(At(key),
                        Format(static_cast<double>(n)) + " is out of range [" + Format(lo) + ", " + Format(hi) + "]");
            return fallback;
        }
        return static_cast<int>(n);
    }

    uint64_t Seed(std::string_view key, uint64_t fallback) {
        const Json* v = Get(key);
        if (!v) return fallback;
        if (!v->is_number_unsigned()) {
            issues_.Add(At(key), "expected a whole number 0 or more, got " + Describe(*v));
            return fallback;
        }
        return v->get<uint64_t>();
    }

    std::optional<std::string> String(std::string_view key, bool required) {
        const Json* v = Get(key);
        if (!v) {
            if (required) Missing(key);
            return std::nullopt;
        }
        if (!v->is_string()) {
            issues_.Add(At(key), "expected a string, got " + Describe(*v));
            return std::nullopt;
        }
        return v->get<std::string>();
    }

    const Json* Array(std::string_view key, bool required) {
        const Json* v = Get(key);
        if (!v) {
            if (required) Missing(key);
            return nullptr;
        }
        if (!v->is_array()) {
            issues_.Add(At(key), "expected an array, got " + Describe(*v));
            return nullptr;
        }
        return v;
    }

    const Json* Object(std::string_view key, bool required) {
        const Json* v = Get(key);
        if (!v) {
            if (required) Missing(key);
            return nullptr;
        }
        if (!v->is_object()) {
            issues_.Add(At(key), "expected an object, got " + Describe(*v));
            return nullptr;
        }
        return v;
    }

    void Missing(std::string_view key) { issues_.Add(At(key), "missing field"); }

private:
    static std::string Describe(const Json& v) {
        if (v.is_number()) return Format(v.get<double>());
        if (v.is_string()) return "\"" + v.get<std::string>() + "\"";
        return TypeName(v);
    }

    std::optional<float> CheckNumber(const Json& v, const std::string& path, float lo, float hi) {
        if (!v.is_number()) {
            issues_.Add(path, "expected a number, got " + Describe(v));
            return std::nullopt;
        }
        double d = v.get<double>();
        if (d < lo || d > hi) {
            issues_.Add(path, Format(d) + " is out of range [" + Format(lo) + ", " + Format(hi) + "]");
            return std::nullopt;
        }
        return static_cast<float>(d);
    }

    const Json& json_;
    std::string path_;
    Issues& issues_;
};

std::string Indexed(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

std::optional<Wave> WaveNamed(std::string_view name) {
    if (name == "sine") return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "saw") return Wave::Saw;
    if (name == "noise") return Wave::Noise;
    return std::nullopt;
}

std::optional<FilterType> FilterNamed(std::string_view name) {
    if (name == "lowpass") return FilterType::LowPass;
    if (name == "highpass") return FilterType::HighPass;
    if (name == "bandpass") return FilterType::BandPass;
    return std::nullopt;
}

// Where a layer is used decides which fields it may have.
enum class LayerUse { Effect, Instrument };

Envelope ReadEnvelope(const Json& j, const std::string& path, Issues& issues, LayerUse use) {
    Envelope e;
    Fields f(j, path, issues, {"attack", "decay", "sustain", "hold", "release", "curve"});
    e.attack = f.Number("attack", e.attack, 0, 10);
    e.decay = f.Number("decay", e.decay, 0, 10);
    e.sustain = f.Number("sustain", e.sustain, 0, 1);
    e.release = f.Number("release", e.release, 0, 10);
    e.curve = f.Number("curve", e.curve, 0.2f, 8);
    if (use == LayerUse::Instrument && f.Get("hold")) {
        issues.Add(f.At("hold"), "an instrument is held as long as its note; remove this field");
    } else {
        e.hold = f.Number("hold", e.hold, 0, 10);
    }
    return e;
}

void ReadFilters(const Json& list, const std::string& path, Issues& issues, std::vector<FilterStage>& out) {
    for (size_t i = 0; i < list.size(); ++i) {
        Fields f(list[i], Indexed(path, i), issues, {"type", "cutoff", "cutoffEnd", "q", "time"});
        FilterStage stage;
        if (auto type = f.String("type", true)) {
            if (auto t = FilterNamed(*type))
                stage.type = *t;
            else
                issues.Add(f.At("type"), "unknown filter \"" + *type + "\" (lowpass, highpass, bandpass)");
        }
        stage.cutoff = f.RequiredNumber("cutoff", 10, kMaxFrequency).value_or(stage.cutoff);
        stage.cutoffEnd = f.Number("cutoffEnd", stage.cutoff, 10, kMaxFrequency);
        stage.q = f.Number("q", stage.q, 0.1f, 40);
        stage.time = f.Number("time", stage.time, 0, 10);
        out.push_back(stage);
    }
}

void ReadFormants(const Json& list, const std::string& path, Issues& issues, std::vector<FormantPoint>& out) {
    for (size_t i = 0; i < list.size(); ++i) {
        Fields f(list[i], Indexed(path, i), issues, {"at", "vowel"});
        FormantPoint point;
        point.at = f.RequiredNumber("at", 0, 10).value_or(0.0f);
        if (auto vowel = f.String("vowel", true)) {
            if (!FormantFilter::LookUpVowel(*vowel, point))
                issues.Add(f.At("vowel"), "unknown vowel \"" + *vowel + "\"");
        }
        if (!out.empty() && point.at < out.back().at) issues.Add(f.At("at"), "earlier than the point before it");
        out.push_back(point);
    }
}

Modulation ReadModulation(const Json& j, const std::string& path, Issues& issues, float maxDepth) {
    Fields f(j, path, issues, {"rate", "depth", "delay"});
    Modulation m;
    m.rate = f.RequiredNumber("rate", 0, 100).value_or(0.0f);
    m.depth = f.RequiredNumber("depth", 0, maxDepth).value_or(0.0f);
    m.delay = f.Number("delay", 0, 0, 10);
    return m;
}

Layer ReadLayer(const Json& j, const std::string& path, Issues& issues, LayerUse use) {
    Layer layer;
    std::initializer_list<std::string_view> effectFields{"wave",     "duty",    "freq",  "freqEnd", "sweepTime",
                                                         "envelope", "volume",  "start", "filters", "formants",
                                                         "vibrato",  "tremolo", "drive", "crush",   "unison"};
    std::initializer_list<std::string_view> instrumentFields{
        "wave",  "duty",    "freq",     "freqEnd", "ratio",   "ratioEnd", "sweepTime", "envelope", "volume",
        "start", "filters", "formants", "vibrato", "tremolo", "drive",    "crush",     "unison"};
    Fields f(j, path, issues, use == LayerUse::Effect ? effectFields : instrumentFields);
    if (!j.is_object()) return layer;

    if (auto wave = f.String("wave", true)) {
        if (auto w = WaveNamed(*wave))
            layer.wave = *w;
        else
            issues.Add(f.At("wave"), "unknown wave \"" + *wave + "\" (sine, square, triangle, saw, noise)");
    }
    layer.duty = f.Number("duty", layer.duty, 0.01f, 0.99f);

    // Noise needs no pitch; an instrument layer without one follows the note.
    bool pitched = layer.wave != Wave::Noise;
    if (use == LayerUse::Instrument && !f.Get("freq")) {
        layer.followsNote = true;
        layer.ratio = f.Number("ratio", 1, 0.01f, 16);
        layer.ratioEnd = f.Number("ratioEnd", layer.ratio, 0.01f, 16);
        if (f.Get("freqEnd")) issues.Add(f.At("freqEnd"), "needs freq; a layer that follows the note uses ratioEnd");
    } else {
        if (use == LayerUse::Instrument && (f.Get("ratio") || f.Get("ratioEnd"))) {
            issues.Add(f.At(f.Get("ratio") ? "ratio" : "ratioEnd"),
                       "a layer with a fixed freq does not follow the note");
        }
        if (pitched)
            layer.freq = f.RequiredNumber("freq", 1, kMaxFrequency).value_or(layer.freq);
        else
            layer.freq = f.Number("freq", layer.freq, 1, kMaxFrequency);
        layer.freqEnd = f.Number("freqEnd", layer.freq, 1, kMaxFrequency);
    }
    layer.sweepTime = f.Number("sweepTime", layer.sweepTime, 0, 10);
    if (const Json* env = f.Object("envelope", false))
        layer.envelope = ReadEnvelope(*env, f.At("envelope"), issues, use);
    layer.volume = f.Number("volume", layer.volume, 0, 4);
    layer.start = f.Number("start", layer.start, 0, 10);
    if (const Json* list = f.Array("filters", false)) ReadFilters(*list, f.At("filters"), issues, layer.filters);
    if (const Json* list = f.Array("formants", false)) ReadFormants(*list, f.At("formants"), issues, layer.formants);
    if (const Json* m = f.Object("vibrato", false)) layer.vibrato = ReadModulation(*m, f.At("vibrato"), issues, 12);
    if (const Json* m = f.Object("tremolo", false)) layer.tremolo = ReadModulation(*m, f.At("tremolo"), issues, 1);
    layer.drive = f.Number("drive", layer.drive, 0, 50);
    if (const Json* c = f.Object("crush", false)) {
        Fields cf(*c, f.At("crush"), issues, {"bits", "hold"});
        layer.crushBits = cf.Integer("bits", 8, 1, 16);
        layer.crushHold = cf.Integer("hold", 1, 1, 64);
    }
    if (const Json* u = f.Object("unison", false)) {
        Fields uf(*u, f.At("unison"), issues, {"voices", "cents"});
        layer.unisonVoices = uf.Integer("voices", 1, 1, 8);
        layer.unisonCents = uf.Number("cents", 0, 0, 100);
    }
    const Envelope& e = layer.envelope;
    if (e.attack + e.decay + e.hold + e.release <= 0.0f && use == LayerUse::Effect) {
        issues.Add(f.At("envelope"), "the layer has no length (attack, decay, hold and release are all 0)");
    }
    return layer;
}

std::vector<Layer> ReadLayers(Fields& f, LayerUse use) {
    std::vector<Layer> layers;
    const Json* list = f.Array("layers", true);
    if (!list) return layers;
    if (list->empty()) f.GetIssues().Add(f.At("layers"), "needs at least one layer");
    for (size_t i = 0; i < list->size(); ++i)
        layers.push_back(ReadLayer((*list)[i], Indexed(f.At("layers"), i), f.GetIssues(), use));
    return layers;
}

void ReadEffect(const std::string& name, const Json& j, Issues& issues, ParsedRecipes& out) {
    size_t before = issues.Count();
    Fields f(j, "effects." + name, issues, {"about", "seed", "gain", "echo", "layers"});
    if (!j.is_object()) return;
    EffectRecipe recipe;
    recipe.name = name;
    f.String("about", false);
    recipe.seed = f.Seed("seed", recipe.seed);
    recipe.gain = f.Number("gain", recipe.gain, 0, 8);
    if (const Json* e = f.Object("echo", false)) {
        Fields ef(*e, f.At("echo"), issues, {"delay", "feedback", "mix"});
        recipe.echo.delay = ef.RequiredNumber("delay", 0.001f, 2).value_or(0.0f);
        recipe.echo.feedback = ef.Number("feedback", 0.3f, 0, 0.95f);
        recipe.echo.mix = ef.Number("mix", 0.3f, 0, 1);
    }
    recipe.layers = ReadLayers(f, LayerUse::Effect);
    float length = 0.0f;
    for (const Layer& l : recipe.layers) {
        length =
            std::max(length, l.start + l.envelope.attack + l.envelope.decay + l.envelope.hold + l.envelope.release);
    }
    if (length > kMaxEffectSeconds) {
        issues.Add(f.At("layers"), "the effect lasts " + Format(length) + " s, more than " + Format(kMaxEffectSeconds));
    }
    if (issues.Count() == before) out.effects.push_back(std::move(recipe));
}

Instrument ReadInstrument(const std::string& name, const Json& j, const std::string& path, Issues& issues) {
    Instrument ins;
    ins.name = name;
    Fields f(j, path, issues, {"about", "volume", "gate", "pitch", "echo", "layers"});
    if (!j.is_object()) return ins;
    f.String("about", false);
    ins.volume = f.Number("volume", ins.volume, 0, 4);
    ins.gate = f.Number("gate", ins.gate, 0.01f, 1);
    if (auto pitch = f.String("pitch", false)) {
        if (!NoteName::ToFrequency(*pitch, ins.pitch)) issues.Add(f.At("pitch"), "unknown note \"" + *pitch + "\"");
    }
    if (const Json* e = f.Object("echo", false)) {
        Fields ef(*e, f.At("echo"), issues, {"steps", "feedback", "mix"});
        ins.echoSteps = ef.RequiredNumber("steps", 0.25f, 64).value_or(0.0f);
        ins.echoFeedback = ef.Number("feedback", 0.3f, 0, 0.95f);
        ins.echoMix = ef.Number("mix", 0.3f, 0, 1);
    }
    ins.layers = ReadLayers(f, LayerUse::Instrument);
    return ins;
}

// One token of a notes line: "C4", "C4:2", "C4+E4+G4:16@0.6", "x:2@0.5" or a rest ".", ".:4".
bool ReadToken(std::string_view token, const Instrument& ins, NoteEvent& note, bool& rest, std::string& problem) {
    note = {};
    std::string_view body = token;
    size_t atSign = body.find('@');
    if (atSign != std::string_view::npos) {
        std::string v(body.substr(atSign + 1));
        char* end = nullptr;
        double velocity = std::strtod(v.c_str(), &end);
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
        if (v.empty() || *end != '\0' || steps < 1 || steps > 256) {
            problem = "length \"" + v + "\" is not a whole number of steps in [1, 256]";
            return false;
        }
        note.steps = static_cast<int>(steps);
        body = body.substr(0, colon);
    }
    rest = body == ".";
    if (rest) return true;
    if (body == "x") {
        note.frequencies.push_back(ins.pitch);
        return true;
    }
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
int ReadNotesLine(std::string_view line, int firstStep, const Instrument& ins, const std::string& path, Issues& issues,
                  std::vector<NoteEvent>& out) {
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
            issues.Add(path, "token " + std::to_string(index + 1) + " \"" + std::string(token) + "\": " + problem);
        } else if (!rest) {
            note.step = step;
            out.push_back(note);
        }
        step += note.steps;
        ++index;
    }
    return step - firstStep;
}

void ReadTracks(const Json& list, const std::string& path, int sectionSteps, const std::vector<Instrument>& instruments,
                Issues& issues, std::vector<Track>& out) {
    for (size_t i = 0; i < list.size(); ++i) {
        std::string trackPath = Indexed(path, i);
        Fields f(list[i], trackPath, issues, {"instrument", "volume", "repeat", "notes"});
        if (!list[i].is_object()) continue;
        Track track;
        track.volume = f.Number("volume", 1, 0, 4);
        int repeat = f.Integer("repeat", 1, 1, 64);
        auto name = f.String("instrument", true);
        if (!name) continue;
        auto found = std::find_if(instruments.begin(), instruments.end(),
                                  [&](const Instrument& ins) { return ins.name == *name; });
        if (found == instruments.end()) {
            issues.Add(f.At("instrument"), "unknown instrument \"" + *name + "\"");
            continue;
        }
        track.instrument = static_cast<int>(found - instruments.begin());
        const Json* notes = f.Get("notes");
        if (!notes) {
            f.Missing("notes");
            continue;
        }
        std::vector<NoteEvent> once;
        int steps = 0;
        size_t issuesBefore = issues.Count();
        if (notes->is_string()) {
            steps = ReadNotesLine(notes->get<std::string>(), 0, *found, f.At("notes"), issues, once);
        } else if (notes->is_array()) {
            for (size_t k = 0; k < notes->size(); ++k) {
                const Json& line = (*notes)[k];
                std::string linePath = Indexed(f.At("notes"), k);
                if (!line.is_string())
                    issues.Add(linePath, "expected a string of notes, got " + TypeName(line));
                else
                    steps += ReadNotesLine(line.get<std::string>(), steps, *found, linePath, issues, once);
            }
        } else {
            issues.Add(f.At("notes"), "expected a string or an array of strings, got " + TypeName(*notes));
            continue;
        }
        // A bad token already said what is wrong; its length would only add a second, confusing error.
        if (issues.Count() != issuesBefore) continue;
        if (steps * repeat != sectionSteps) {
            issues.Add(f.At("notes"), std::to_string(steps) + " steps" +
                                          (repeat > 1 ? " x " + std::to_string(repeat) + " repeats" : std::string()) +
                                          " but the section has " + std::to_string(sectionSteps));
            continue;
        }
        for (int r = 0; r < repeat; ++r) {
            for (NoteEvent note : once) {
                note.step += r * steps;
                track.notes.push_back(std::move(note));
            }
        }
        out.push_back(std::move(track));
    }
}

void ReadMusic(const std::string& name, const Json& j, Issues& issues, ParsedRecipes& out) {
    size_t before = issues.Count();
    Fields f(j, "music." + name, issues,
             {"about", "seed", "tempo", "stepsPerBeat", "gain", "instruments", "sections", "arrangement"});
    if (!j.is_object()) return;
    MusicRecipe recipe;
    recipe.name = name;
    f.String("about", false);
    recipe.seed = f.Seed("seed", recipe.seed);
    recipe.tempo = f.RequiredNumber("tempo", 30, 300).value_or(recipe.tempo);
    recipe.stepsPerBeat = f.Integer("stepsPerBeat", recipe.stepsPerBeat, 1, 8);
    recipe.gain = f.Number("gain", recipe.gain, 0, 8);

    if (const Json* list = f.Object("instruments", true)) {
        for (const auto& [insName, insJson] : list->items()) {
            recipe.instruments.push_back(ReadInstrument(insName, insJson, f.At("instruments") + "." + insName, issues));
        }
    }
    std::map<std::string, int> sectionIndex;
    if (const Json* list = f.Object("sections", true)) {
        for (const auto& [secName, secJson] : list->items()) {
            std::string secPath = f.At("sections") + "." + secName;
            Fields sf(secJson, secPath, issues, {"steps", "tracks"});
            if (!secJson.is_object()) continue;
            Section section;
            section.name = secName;
            section.steps = sf.Integer("steps", 0, 1, 4096);
            if (!sf.Get("steps")) sf.Missing("steps");
            if (const Json* tracks = sf.Array("tracks", true)) {
                ReadTracks(*tracks, sf.At("tracks"), section.steps, recipe.instruments, issues, section.tracks);
            }
            sectionIndex[secName] = static_cast<int>(recipe.sections.size());
            recipe.sections.push_back(std::move(section));
        }
    }
    if (const Json* list = f.Array("arrangement", true)) {
        if (list->empty()) issues.Add(f.At("arrangement"), "needs at least one section");
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& entry = (*list)[i];
            std::string entryPath = Indexed(f.At("arrangement"), i);
            if (!entry.is_string()) {
                issues.Add(entryPath, "expected a section name, got " + TypeName(entry));
                continue;
            }
            auto it = sectionIndex.find(entry.get<std::string>());
            if (it == sectionIndex.end())
                issues.Add(entryPath, "unknown section \"" + entry.get<std::string>() + "\"");
            else
                recipe.arrangement.push_back(it->second);
        }
    }
    if (issues.Count() != before) return;
    int totalSteps = 0;
    for (int s : recipe.arrangement) totalSteps += recipe.sections[static_cast<size_t>(s)].steps;
    float seconds = static_cast<float>(totalSteps) * recipe.StepSeconds();
    if (seconds > kMaxMusicSeconds) {
        issues.Add(f.At("arrangement"),
                   "the loop lasts " + Format(seconds) + " s, more than " + Format(kMaxMusicSeconds));
        return;
    }
    out.music.push_back(std::move(recipe));
}

} // namespace

ParsedRecipes RecipeParser::Parse(std::string_view file, std::string_view jsonText) {
    ParsedRecipes out;
    Issues issues(file, out.errors);
    Json root;
    try {
        root = Json::parse(jsonText.begin(), jsonText.end());
    } catch (const Json::parse_error& e) {
        issues.Add("", std::string("not valid JSON: ") + e.what());
        return out;
    }
    Fields top(root, "", issues, {"effects", "music"});
    if (!root.is_object()) return out;
    if (const Json* effects = top.Object("effects", false)) {
        for (const auto& [name, recipe] : effects->items()) ReadEffect(name, recipe, issues, out);
    }
    if (const Json* music = top.Object("music", false)) {
        for (const auto& [name, recipe] : music->items()) ReadMusic(name, recipe, issues, out);
    }
    return out;
}

} // namespace vf
