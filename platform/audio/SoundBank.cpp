/*
 * Loads recipe files and owns the resulting clips, whose samples are made only on demand.
 * LoadFolder and LoadFile both end in LoadFiles, which parses, refuses names already taken and
 * passes each recipe to Adopt. A clip then points to its recipe as the source of its samples, and
 * RenderInBackground can have worker threads make them ahead of use. Clips and recipes sit behind
 * unique_ptr, so their addresses stay valid for those threads while the containers grow.
 */
#include "platform/audio/SoundBank.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/audio/RecipeParser.h"
#include "platform/audio/Synth.h"
#include "platform/core/Log.h"

namespace vf {
namespace {

// Upper limit on threads, however many cores the machine reports.
constexpr size_t kMaxWorkers = 8;

} // namespace

// A clip's recipe, which makes its samples once, whichever thread asks first.
struct SoundBank::Recipe final : ClipSource {
    // Exactly one of effect and music is set; Name and Fill choose by testing effect.
    std::unique_ptr<EffectRecipe> effect;
    std::unique_ptr<MusicRecipe> music;
    // Mutable, like the flag below, because Fill is const.
    mutable std::once_flag made;
    // A once_flag cannot be queried, so this tells other threads that the samples exist without
    // making them wait.
    mutable std::atomic<bool> done{false};

    const std::string& Name() const { return effect ? effect->name : music->name; }
    void Fill(const AudioClip& clip) const override {
        // A second caller waits here until the first has finished. If rendering throws, the flag
        // stays unset and a later call tries again.
        std::call_once(made, [&] {
            AudioClip rendered = effect ? Synth::RenderEffect(*effect) : Synth::RenderMusic(*music);
            clip.samples = std::move(rendered.samples);
            done = true;
        });
    }
};

SoundBank::SoundBank() = default;

// Threads must end before the clips and recipes they use are destroyed.
SoundBank::~SoundBank() { JoinWorkers(); }

void SoundBank::JoinWorkers() {
    for (std::thread& t : workers_) t.join();
    // A joined thread cannot be joined again, so the list is emptied for the next call.
    workers_.clear();
}

bool SoundBank::LoadFolder(const std::string& folder) {
    std::error_code ec;
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") paths.push_back(entry.path().string());
    }
    if (ec) {
        Log::Error("audio: cannot read the sound folder " + folder + ": " + ec.message());
        return false;
    }
    if (paths.empty()) {
        Log::Error("audio: no sound recipes (.json files) in " + folder);
        return false;
    }
    // Directory order is unspecified; sorting makes the same file win a duplicate name on each
    // run.
    std::sort(paths.begin(), paths.end());
    return LoadFiles(paths);
}

bool SoundBank::LoadFile(const std::string& path) { return LoadFiles({path}); }

// Expects a name not yet in use, which LoadFiles ensures. The clip keeps a plain pointer, so the
// recipe must be stored for as long as the clip.
void SoundBank::Adopt(std::unique_ptr<Recipe> recipe) {
    auto clip = std::make_unique<AudioClip>();
    clip->name = recipe->Name();
    clip->source = recipe.get();
    clips_[clip->name] = std::move(clip);
    recipes_.push_back(std::move(recipe));
}

void SoundBank::RenderInBackground() {
    // Waits for an earlier batch, so this call can block until that work is done.
    JoinWorkers();
    std::vector<const AudioClip*> pending;
    for (const auto& recipe : recipes_)
        if (!recipe->done) pending.push_back(clips_.at(recipe->Name()).get());
    if (pending.empty()) return;
    // Shared ownership keeps the counter alive after this function returns.
    auto next = std::make_shared<std::atomic<size_t>>(0);
    // hardware_concurrency may return 0 when unknown; the clamp turns that into one worker.
    const size_t count = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMaxWorkers);
    for (size_t w = 0; w < std::min(count, pending.size()); ++w)
        workers_.emplace_back([pending, next] {
            // Each increment hands out an index once, so no two workers take the same clip and a
            // free one takes the next.
            for (size_t i = (*next)++; i < pending.size(); i = (*next)++) pending[i]->Samples();
        });
}

size_t SoundBank::RenderedCount() const {
    return static_cast<size_t>(std::count_if(recipes_.begin(), recipes_.end(), [](const auto& r) { return r->done.load(); }));
}

bool SoundBank::LoadFiles(const std::vector<std::string>& paths) {
    bool clean = true;
    std::vector<EffectRecipe> effects;
    std::vector<MusicRecipe> music;
    // Starts from the names of earlier loads. Effects and music share this one set, so an effect
    // cannot reuse a music name.
    std::map<std::string, std::string, std::less<>> claimed = sourceOf_;
    auto claim = [&](const std::string& name, const std::string& path, const std::string& part) {
        auto [it, fresh] = claimed.emplace(name, path);
        if (!fresh) {
            Log::Error(path + ": " + part + "." + name + ": the name is already used in " + it->second);
            clean = false;
        }
        return fresh;
    };

    for (const std::string& path : paths) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            Log::Error(path + ": cannot open the file");
            clean = false;
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        ParsedRecipes parsed = RecipeParser::Parse(path, text.str());
        for (const std::string& error : parsed.errors) Log::Error(error);
        // One bad recipe makes the load return false, yet the valid ones are still added.
        clean = clean && parsed.errors.empty();
        for (EffectRecipe& r : parsed.effects) {
            if (claim(r.name, path, "effects")) effects.push_back(std::move(r));
        }
        for (MusicRecipe& r : parsed.music) {
            if (claim(r.name, path, "music")) music.push_back(std::move(r));
        }
    }

    // Nothing is synthesised yet: each clip is made from its recipe when first used. Music is
    // listed first, as the longest to make.
    for (MusicRecipe& r : music) {
        auto recipe = std::make_unique<Recipe>();
        recipe->music = std::make_unique<MusicRecipe>(std::move(r));
        Adopt(std::move(recipe));
    }
    for (EffectRecipe& r : effects) {
        auto recipe = std::make_unique<Recipe>();
        recipe->effect = std::make_unique<EffectRecipe>(std::move(r));
        Adopt(std::move(recipe));
    }
    sourceOf_ = std::move(claimed);
    return clean;
}

const AudioClip* SoundBank::Get(std::string_view name) const {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second.get();
    // The insert succeeds only the first time, so a missing sound asked for repeatedly is logged
    // once.
    if (warnedUnknown_.emplace(name).second) Log::Warning("audio: no sound named \"" + std::string(name) + "\"");
    return nullptr;
}

bool SoundBank::Contains(std::string_view name) const { return clips_.find(name) != clips_.end(); }

std::vector<std::string> SoundBank::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips_) names.push_back(name);
    return names;
}

} // namespace vf
