/*
 * Defines the game for the application: its title, its set-up and its first scene. LoadContent is
 * separate so that the simulator can check the sound recipes without registering scenes.
 */
#include "services/VexfoldGame.h"

#include <cstdio>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Runtime.h"
#include "platform/store/DataFolder.h"
#include "services/SceneRegistry.h"

namespace vf::VexfoldGame {

bool LoadContent(Runtime& runtime, bool headless) {
    auto bank = std::make_unique<SoundBank>();
    // Loaded before the audio system is made, so a failure leaves the runtime without one.
    if (!bank->LoadFolder(DataFolder::PathOf("Audio"))) {
        std::fprintf(stderr, "vexfold: the sound recipes in %s have errors (see the log above)\n",
                     DataFolder::DisplayName("Audio").c_str());
        return false;
    }
    runtime.Add(std::make_unique<AudioSystem>(CreateAudioDevice(headless), std::move(bank)));
    return true;
}

GameDefinition Definition() {
    GameDefinition game;
    game.title = "Vexfold";
    game.setup = [](Runtime& runtime, const AppOptions& options) {
        // Content comes first: if it fails, set-up reports false and no scenes are registered.
        if (!LoadContent(runtime, options.headless)) return false;
        SceneRegistry::RegisterScenes(runtime.scenes());
        return true;
    };
    game.firstScene = [](const AppOptions&) { return 0; };
    return game;
}

} // namespace vf::VexfoldGame
