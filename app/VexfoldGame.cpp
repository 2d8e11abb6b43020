#include "app/VexfoldGame.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/ContentCheck.h"
#include "arenas/ArenaCatalog.h"
#include "arenas/ArenaThumbnail.h"
#include "core/hits/CombatTuning.h"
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
#include "services/Skeletons.h"
#include "app/SceneRegistry.h"
#include "weapons/WeaponCatalog.h"

namespace vf::VexfoldGame {
namespace {

bool Report(const std::string& error) {
    std::fprintf(stderr, "vexfold: %s\n", error.c_str());
    Log::Error(error);
    return false;
}

// A message of several lines, each reported on its own.
void ReportLines(const std::string& message) {
    size_t start = 0;
    for (size_t end; (end = message.find('\n', start)) != std::string::npos; start = end + 1)
        Report(message.substr(start, end - start));
    Report(message.substr(start));
}

// The local remote-settings back end reads this file; a fresh install gets the defaults written
// out, so testers can change the values by editing it.
void EnsureRemoteConfig(const std::string& path) {
    if (std::filesystem::exists(path)) return;
    std::ofstream(path) << "{\n  \"ShowAdsWithTime\": false,\n  \"Time_Ads\": 60,\n  \"Time_Rate\": 320\n}\n";
}

// The match and the practice run asked for; false (with the error printed) for a bad value.
bool ReadFightSetup(const AppOptions& options) {
    FightSetup& setup = FightSetup::Current();
    if (options.Has("mode")) {
        const std::string mode = options.game.at("mode");
        if (mode == "single") setup.mode = GameMode::Single;
        else if (mode == "versus") setup.mode = GameMode::Versus;
        else return Report("--mode needs single or versus, got '" + mode + "'");
    }
    if (!options.GetInt("level", setup.aiLevel, setup.aiLevel) || setup.aiLevel < 1 || setup.aiLevel > 6)
        return Report("--level needs a whole number from 1 to 6");
    setup.practice = options.Has("practice");
    struct Option {
        const char* name;
        int* target;
    };
    for (Option o : {Option{"map", &setup.mapUIIndex}, Option{"weapon", &setup.fighter1.weaponIndex},
                     Option{"face", &setup.fighter1.faceIndex}, Option{"color", &setup.fighter1.colorIndex},
                     Option{"weapon2", &setup.fighter2.weaponIndex}, Option{"face2", &setup.fighter2.faceIndex},
                     Option{"color2", &setup.fighter2.colorIndex}}) {
        if (!options.GetInt(o.name, *o.target, *o.target)) return Report(std::string("--") + o.name + " needs a whole number");
    }
    if (options.Has("map")) setup.matchMapUIIndex = setup.mapUIIndex;
    return true;
}

// Checks a catalogue index given on the command line.
bool InRange(const char* option, int value, size_t count) {
    if (value >= 0 && static_cast<size_t>(value) < count) return true;
    return Report(std::string("--") + option + " " + std::to_string(value) + " is not in the catalogue (0 to " +
                  std::to_string(count - 1) + ")");
}

} // namespace

bool LoadContent(Runtime& runtime, bool headless) {
    // Every file is read before anything is reported, so a broken install shows all its problems.
    std::vector<std::string> errors;
    auto keep = [&errors](const std::string& error) {
        if (!error.empty()) errors.push_back(error);
    };
    auto bank = std::make_unique<SoundBank>();
    if (!bank->LoadFolder(DataFolder::PathOf("Audio")))
        keep("the sound recipes in " + DataFolder::DisplayName("Audio") + " have errors (see the log above)");
    runtime.Add(std::make_unique<AudioSystem>(CreateAudioDevice(headless), std::move(bank)));

    Result<int> arenas = ArenaCatalog::Load();
    keep(arenas.Error());
    // The map pickers show each arena's own thumbnail.
    if (arenas)
        for (const ArenaLayout& layout : ArenaCatalog::All())
            Art::Provide("Maps/" + layout.id, ArenaThumbnail::Build(layout));
    keep(Art::LoadAll().Error());
    Result<std::shared_ptr<const Catalogue>> catalogue = GameData::LoadCatalogue();
    keep(catalogue.Error());
    keep(RigTuning::Load().Error());
    Result<std::shared_ptr<const CombatTuning>> combat = CombatTuning::Load();
    keep(combat.Error());
    keep(Skeletons::LoadStickman().Error());
    Result<int> weapons = WeaponCatalog::Load();
    keep(weapons.Error());
    // The files that did load are checked against one another.
    auto keepAll = [&errors](std::vector<std::string> more) {
        for (std::string& error : more) errors.push_back(std::move(error));
    };
    if (catalogue) keepAll(ContentCheck::CataloguePictures(**catalogue));
    if (catalogue && weapons && arenas)
        keepAll(ContentCheck::CatalogueAgainstDefinitions(**catalogue, WeaponCatalog::All(), ArenaCatalog::All()));
    if (combat && weapons) keepAll(ContentCheck::CombatAgainstWeapons(**combat, WeaponCatalog::All()));
    for (const std::string& error : errors) ReportLines(error);
    return errors.empty();
}

GameDefinition Definition() {
    GameDefinition game;
    game.title = "Vexfold";
    game.options = {
        {"mode", "single|versus", "the match the game opens on: against the computer (default) or two players"},
        {"level", "L", "the computer's level in a single match, 1 to 6 (default 3)"},
        {"map", "N", "the arena: catalogue entry N (0 random, 1 to 24 the arenas; default 21)"},
        {"practice", "", "start in a practice fight: fighter 1 yours, fighter 2 a standing partner"},
        {"weapon", "N", "practice: fighter 1's weapon (catalogue index, 0 random)"},
        {"face", "N", "practice: fighter 1's face (catalogue index, 0 random)"},
        {"color", "N", "practice: fighter 1's colour (catalogue index)"},
        {"weapon2", "N", "practice: fighter 2's weapon"},
        {"face2", "N", "practice: fighter 2's face"},
        {"color2", "N", "practice: fighter 2's colour"},
    };
    game.setup = [](Runtime& runtime, const AppOptions& options, const DataPaths& paths) {
        RemoteConfigService::SetDefaultFile(paths.File("remote_config.json"));
        if (paths.Ready()) EnsureRemoteConfig(paths.File("remote_config.json"));
        AnalyticsService::SetEventFile(paths.File("analytics.jsonl"));
        if (!ReadFightSetup(options) || !LoadContent(runtime, options.headless)) return false;
        const Catalogue& catalogue = *GameData::LoadCatalogue().Value();
        const FightSetup& setup = FightSetup::Current();
        if (setup.matchMapUIIndex && !InRange("map", *setup.matchMapUIIndex, catalogue.Maps.size())) return false;
        if (setup.practice &&
            !(InRange("map", setup.mapUIIndex, catalogue.Maps.size()) &&
              InRange("weapon", setup.fighter1.weaponIndex, catalogue.Weapons.size()) &&
              InRange("weapon2", setup.fighter2.weaponIndex, catalogue.Weapons.size()) &&
              InRange("face", setup.fighter1.faceIndex, catalogue.Faces.size()) &&
              InRange("face2", setup.fighter2.faceIndex, catalogue.Faces.size()) &&
              InRange("color", setup.fighter1.colorIndex, catalogue.Colors.size()) &&
              InRange("color2", setup.fighter2.colorIndex, catalogue.Colors.size())))
            return false;
        SceneRegistry::RegisterScenes(runtime.scenes());
        return true;
    };
    // Until the menus exist the game opens on a match (Single against the computer by default).
    game.firstScene = [](const AppOptions&) { return GameSceneManager::GAMEPLAY_SCENE; };
    return game;
}

} // namespace vf::VexfoldGame
