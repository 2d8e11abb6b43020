#include "app/VexfoldGame.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "arenas/ArenaCatalog.h"
#include "arenas/ArenaThumbnail.h"
#include "core/match/FightSetup.h"
#include "core/rig/RigTuning.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/store/DataFolder.h"
#include "platform/store/DataPaths.h"
#include "progression/GameData.h"
#include "platform/graphics/Art.h"
#include "services/GameSceneManager.h"
#include "app/MatchOptions.h"
#include "app/SceneRegistry.h"
#include "weapons/WeaponCatalog.h"

namespace vf::VexfoldGame {
namespace {

bool Report(const std::string& error) {
    std::fprintf(stderr, "vexfold: %s\n", error.c_str());
    Log::Error(error);
    return false;
}

// The local remote-settings back end reads this file; a fresh install gets the defaults written
// out, so testers can change the values by editing it.
void EnsureRemoteConfig(const std::string& path) {
    if (std::filesystem::exists(path)) return;
    std::ofstream(path) << "{\n  \"ShowAdsWithTime\": false,\n  \"Time_Ads\": 60,\n  \"Time_Rate\": 320\n}\n";
}

// The match and the practice run asked for, from options already checked.
void ReadFightSetup(const ParsedOptions& given) {
    FightSetup& setup = FightSetup::Current();
    setup.mode = MatchOptions::ReadMode(given, setup.mode);
    setup.aiLevel = given.Int("level", setup.aiLevel);
    setup.practice = given.Has("practice");
    setup.mapUIIndex = given.Int("map", setup.mapUIIndex);
    if (given.Has("map")) setup.matchMapUIIndex = setup.mapUIIndex;
    setup.fighter1.weaponIndex = given.Int("weapon", setup.fighter1.weaponIndex);
    setup.fighter1.faceIndex = given.Int("face", setup.fighter1.faceIndex);
    setup.fighter1.colorIndex = given.Int("color", setup.fighter1.colorIndex);
    setup.fighter2.weaponIndex = given.Int("weapon2", setup.fighter2.weaponIndex);
    setup.fighter2.faceIndex = given.Int("face2", setup.fighter2.faceIndex);
    setup.fighter2.colorIndex = given.Int("color2", setup.fighter2.colorIndex);
}

} // namespace

bool LoadContent(Runtime& runtime, bool headless) {
    auto bank = std::make_unique<SoundBank>();
    if (!bank->LoadFolder(DataFolder::PathOf("Audio")))
        return Report("the sound recipes in " + DataFolder::DisplayName("Audio") + " have errors (see the log above)");
    runtime.Add(std::make_unique<AudioSystem>(CreateAudioDevice(headless), std::move(bank)));

    if (auto arenas = ArenaCatalog::Load(); !arenas.Ok()) return Report(arenas.Error());
    // The map pickers show each arena's own thumbnail.
    for (const ArenaLayout& layout : ArenaCatalog::All()) Art::Provide("Maps/" + layout.id, ArenaThumbnail::Build(layout));
    if (auto catalogue = GameData::LoadCatalogue(); !catalogue.Ok()) return Report(catalogue.Error());
    if (auto rig = RigTuning::Load(); !rig.Ok()) return Report(rig.Error());
    if (auto weapons = WeaponCatalog::Load(); !weapons.Ok()) return Report(weapons.Error());
    return true;
}

GameDefinition Definition() {
    using MatchOptions::Entry;
    GameDefinition game;
    game.title = "Vexfold";
    game.options = {
        MatchOptions::Mode("the match the game opens on: against the computer (default) or two players"),
        MatchOptions::Level("level", "the computer's level in a single match, 1 to 6 (default 3)"),
        Entry("map", "the arena: catalogue entry N (0 random, 1 to 24 the arenas; default 21)"),
        Option::Flag("practice", "start in a practice fight: fighter 1 yours, fighter 2 a standing partner"),
        Entry("weapon", "fighter 1's weapon (catalogue index, 0 random)").Needs("practice"),
        Entry("face", "fighter 1's face (catalogue index, 0 random)").Needs("practice"),
        Entry("color", "fighter 1's colour (catalogue index)").Needs("practice"),
        Entry("weapon2", "fighter 2's weapon").Needs("practice"),
        Entry("face2", "fighter 2's face").Needs("practice"),
        Entry("color2", "fighter 2's colour").Needs("practice"),
    };
    game.setup = [](Runtime& runtime, const AppOptions& options, const DataPaths& paths) {
        RemoteConfigService::SetDefaultFile(paths.File("remote_config.json"));
        if (paths.Ready()) EnsureRemoteConfig(paths.File("remote_config.json"));
        AnalyticsService::SetEventFile(paths.File("analytics.jsonl"));
        if (!LoadContent(runtime, options.headless)) return false;
        SceneRegistry::RegisterScenes(runtime.scenes());
        return true;
    };
    game.applyOptions = [](const AppOptions& options) {
        std::string error = MatchOptions::CheckCatalogue(options.given, *GameData::LoadCatalogue().Value());
        if (error.empty()) ReadFightSetup(options.given);
        return error;
    };
    // Until the menus exist the game opens on a match (Single against the computer by default).
    game.firstScene = [](const AppOptions&) { return GameSceneManager::GAMEPLAY_SCENE; };
    return game;
}

} // namespace vf::VexfoldGame
