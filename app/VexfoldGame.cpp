#include "app/VexfoldGame.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/ContentCheck.h"
#include "app/MatchOptions.h"
#include "app/SceneRegistry.h"
#include "arenas/ArenaCatalog.h"
#include "arenas/ArenaThumbnail.h"
#include "core/hits/CombatTuning.h"
#include "core/match/FightSetup.h"
#include "core/rig/RigTuning.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Art.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AdNetworkSettings.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/FileNotifications.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/store/DataFolder.h"
#include "platform/store/DataPaths.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusNavigator.h"
#include "progression/CoinsOwed.h"
#include "progression/GameData.h"
#include "services/AdHelper.h"
#include "services/GameSceneManager.h"
#include "services/NotificationData.h"
#include "services/Skeletons.h"
#include "ui/Widgets.h"
#include "ui/dialogs/OutboundLinks.h"
#include "weapons/build/WeaponCatalog.h"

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

// The local ad network's units and behaviour (data/Data/Ads.json).
Result<AdNetworkSettings> LoadAdSettings() {
    Result<nlohmann::json> json = DataFolder::ReadJson(AdNetworkSettings::kFile);
    if (!json) return Fail(json.Error());
    return AdNetworkSettings::FromJson(*json, DataFolder::DisplayName(AdNetworkSettings::kFile));
}

// Where the reminders go: a window on a desktop with a session bus hands them to its timers and
// notification service; anything else (headless runs, no bus) only writes the schedule file.
void InstallReminders(bool headless, const DataPaths& paths) {
    const std::string schedule = paths.File(NotificationSchedule::kFileName);
    if (!headless) {
        const std::string units = DesktopNotifications::UnitDirectory(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
        std::error_code error;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
        if (!DesktopNotifications::HasSessionBus(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"))) {
            Log::Info("Notifications: no D-Bus session, so reminders are only planned in " + schedule);
        } else if (units.empty() || error) {
            Log::Info("Notifications: no home directory for the desktop's timers or no path of this program, so "
                      "reminders are only planned in " + schedule);
        } else {
            LocalNotifications::Install(std::make_unique<DesktopNotifications>(DesktopNotificationsSetup{
                units, schedule, {program.string(), "notify", "--data-dir", paths.Directory()}, RunCommand}));
            return;
        }
    }
    LocalNotifications::Install(std::make_unique<FileNotifications>(schedule));
}

// The match and the practice run asked for, from options already checked.
void ReadFightSetup(const ParsedOptions& given) {
    FightSetup& setup = FightSetup::Current();
    setup.mode = MatchOptions::ReadMode(given, setup.mode);
    setup.aiLevel = given.Int("level", setup.aiLevel);
    setup.practice = given.Has("practice");
    if (given.Has("autopilot")) setup.autopilotLevel = given.Int("autopilot", 3);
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
    // Every file is read before anything is reported, so a broken install shows all its problems.
    std::vector<std::string> errors;
    auto keep = [&errors](const std::string& error) {
        if (!error.empty()) errors.push_back(error);
    };
    auto bank = std::make_unique<SoundBank>();
    if (!bank->LoadFolder(DataFolder::PathOf("Audio")))
        keep("the sound recipes in " + DataFolder::DisplayName("Audio") + " have errors (see the log above)");
    std::unique_ptr<AudioDevice> device = CreateAudioDevice(headless);
    // Sounds are made on first use; with a sound card they are made ahead, off the main thread.
    if (device->IsAudible()) bank->RenderInBackground();
    runtime.Add(std::make_unique<AudioSystem>(std::move(device), std::move(bank)));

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
    keep(OutboundLinks::Load().Error());
    keep(LoadAdSettings().Error());
    keep(NotificationData::Load().Error());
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
    using MatchOptions::Entry;
    GameDefinition game;
    game.title = "Vexfold";
    game.options = {
        MatchOptions::Mode("open straight on a match: against the computer (default) or two players"),
        MatchOptions::Level("level", "open straight on a match with the computer at level L, 1 to 6 (default 3)"),
        Entry("map", "open straight on a match in arena N: catalogue entry (0 random, 1 to 24 the arenas; default 21)"),
        Option::Flag("practice", "start in a practice fight: fighter 1 yours, fighter 2 a standing partner"),
        MatchOptions::Level("autopilot", "the computer steers fighter 1 at level L in every match (for scripted runs)"),
        Entry("weapon", "fighter 1's weapon (catalogue index, 0 random)").Needs("practice"),
        Entry("face", "fighter 1's face (catalogue index, 0 random)").Needs("practice"),
        Entry("color", "fighter 1's colour (catalogue index)").Needs("practice"),
        Entry("weapon2", "fighter 2's weapon").Needs("practice"),
        Entry("face2", "fighter 2's face").Needs("practice"),
        Entry("color2", "fighter 2's colour").Needs("practice"),
        Option::Flag("no-ads", "no interstitials between matches (rewarded videos, which you ask for, still play)"),
    };
    game.setup = [](Runtime& runtime, const AppOptions& options, const DataPaths& paths) {
        RemoteConfigService::SetDefaultFile(paths.File("remote_config.json"));
        if (paths.Ready()) EnsureRemoteConfig(paths.File("remote_config.json"));
        AnalyticsService::SetEventFile(paths.File("analytics.jsonl"));
        InstallReminders(options.headless, paths);
        if (!LoadContent(runtime, options.headless)) return false;
        // A reward whose coins were still flying when an earlier run was killed is paid now.
        CoinsOwed::Settle();
        // The game's ads come from the local network (the simulator and the tests have none).
        runtime.Add(std::make_unique<AdNetwork>(runtime, *LoadAdSettings()));
        // The focus rings in the house colours: gold for the shared one, each player's side colour.
        FocusRingStyle& ring = EventSystem::Of(runtime).navigator().style;
        ring.colors = {Palette::Gold, Palette::Blue, Palette::Red};
        ring.edge = Palette::Ink;
        SceneRegistry::RegisterScenes(runtime.scenes());
        return true;
    };
    game.applyOptions = [](const AppOptions& options) {
        std::string error = MatchOptions::CheckCatalogue(options.given, *GameData::LoadCatalogue().Value());
        if (error.empty()) ReadFightSetup(options.given);
        AdHelper::NoInterstitials = options.given.Has("no-ads");
        return error;
    };
    // The game opens on the home screen behind the splash; asking for a match or a practice run on
    // the command line jumps straight into the fight, for testing.
    game.firstScene = [](const AppOptions& options) {
        const ParsedOptions& given = options.given;
        bool straightToFight = given.Has("mode") || given.Has("level") || given.Has("map") || given.Has("practice");
        return straightToFight ? GameSceneManager::GAMEPLAY_SCENE : GameSceneManager::HOME_SCENE;
    };
    return game;
}

} // namespace vf::VexfoldGame
