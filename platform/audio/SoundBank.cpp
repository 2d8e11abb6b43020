#include "platform/audio/SoundBank.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "platform/audio/RecipeParser.h"
#include "platform/audio/Synth.h"
#include "platform/core/Log.h"

namespace vf {
namespace {

constexpr size_t kMaxWorkers = 8;

} // namespace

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
    std::sort(paths.begin(), paths.end());
    return LoadFiles(paths);
}

bool SoundBank::LoadFile(const std::string& path) { return LoadFiles({path}); }

bool SoundBank::LoadFiles(const std::vector<std::string>& paths) {
    auto began = std::chrono::steady_clock::now();
    bool clean = true;
    std::vector<EffectRecipe> effects;
    std::vector<MusicRecipe> music;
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
        clean = clean && parsed.errors.empty();
        for (EffectRecipe& r : parsed.effects) {
            if (claim(r.name, path, "effects")) effects.push_back(std::move(r));
        }
        for (MusicRecipe& r : parsed.music) {
            if (claim(r.name, path, "music")) music.push_back(std::move(r));
        }
    }

    // Recipes are independent, so a few workers synthesise them side by side; the music is the
    // longest job and goes first.
    std::vector<std::function<AudioClip()>> jobs;
    for (const MusicRecipe& r : music) jobs.emplace_back([&r] { return Synth::RenderMusic(r); });
    for (const EffectRecipe& r : effects) jobs.emplace_back([&r] { return Synth::RenderEffect(r); });
    std::vector<AudioClip> results(jobs.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) results[i] = jobs[i]();
    };
    size_t workerCount = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMaxWorkers);
    std::vector<std::thread> workers;
    for (size_t w = 1; w < std::min(workerCount, jobs.size()); ++w) workers.emplace_back(work);
    work();
    for (std::thread& t : workers) t.join();
    for (AudioClip& clip : results) {
        std::string name = clip.name;
        clips_[name] = std::make_unique<AudioClip>(std::move(clip));
    }
    sourceOf_ = std::move(claimed);

    auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    Log::Info("audio: synthesised " + std::to_string(jobs.size()) + " sounds in " +
              std::to_string(static_cast<int>(ms)) + " ms");
    return clean;
}

const AudioClip* SoundBank::Get(std::string_view name) const {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second.get();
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
