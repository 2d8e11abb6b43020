/*
 * Assembles one "Services" object that carries the session, progression, arenas, colours, scene
 * loading, sound, dialogs and ads as components. The session starts from the current FightSetup,
 * and the menus or a simulated match may overwrite it later. Music and the loading screen hang
 * below the root as children, so they belong to the same object tree. A runtime must be current
 * before the build, because the audio clips come from its AudioSystem.
 */
#include "app/ServicesPrefab.h"

#include "core/match/FightSetup.h"

#include "app/DialogsPrefab.h"
#include "app/LoadingScreen.h"
#include "arenas/MapController.h"
#include "core/appearance/SkinColorController.h"
#include "core/survival/SurvivalMapPrefab.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/services/AdNetwork.h"
#include "progression/GameData.h"
#include "progression/GameManager.h"
#include "progression/TournamentController.h"
#include "services/AdHelper.h"
#include "services/AdsManager.h"
#include "services/GameSceneManager.h"
#include "services/HandleFireBase.h"
#include "services/LoadingController.h"
#include "services/LoadingElement.h"
#include "services/LocalAnalyticController.h"
#include "services/NotificationController.h"
#include "services/RemoteSettingController.h"
#include "services/SceneMusic.h"
#include "services/SoundManager.h"
#include "ui/AdCards.h"
#include "ui/dialogs/AdsLoadingDialog.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/DialogManager.h"

namespace vf {

namespace {

// The ad pacing always; the ads themselves only in a run with an ad network (the game, not the
// simulator or most tests).
void AddAds(GameObject* root) {
    // AdHelper is given its prompts as callbacks. Each looks its dialog up when called instead of
    // keeping a pointer, so a dialog that is absent at that moment makes the call do nothing.
    auto* helper = root->AddComponent<AdHelper>();
    helper->prompts.showLoading = [] {
        if (AdsLoadingDialog* loading = AdsLoadingDialog::Instance()) loading->Show();
    };
    helper->prompts.closeLoading = [] {
        // The stack closes it only while it is the top dialog.
        AdsLoadingDialog* loading = AdsLoadingDialog::Instance();
        if (DialogManager* manager = DialogManager::Instance(); manager && loading) manager->CloseDialog(loading);
    };
    helper->prompts.showAlert = [](const std::string& message) {
        if (AlertDialog* alert = AlertDialog::Instance()) {
            alert->SetMessage(message);
            alert->Show();
        }
    };
    // Without a network the function ends here: AdHelper and its prompts exist, but AdsManager and
    // AdCards do not, so code using those two must cope with their absence.
    AdNetwork* network = AdNetwork::Current();
    if (!network) return;
    auto* ads = root->AddComponent<AdsManager>();
    const AdUnits& units = network->settings().units;
    ads->appID_Android = units.appID_Android;
    ads->instertitial_Android = units.instertitial_Android;
    ads->reward_Android = units.reward_Android;
    ads->appID_IOS = units.appID_IOS;
    ads->instertitial_IOS = units.instertitial_IOS;
    ads->reward_IOS = units.reward_IOS;
    root->AddComponent<AdCards>();
}

} // namespace

GameObject* ServicesPrefab::Build() {
    AudioSystem& audio = AudioSystem::Of(Runtime::Current());
    GameObject* root = GameObject::Create("Services");
    // The session until the menus choose: the match asked for on the command line (a Single
    // match against a computer of level 3 by default), the opponent in red.
    auto* session = root->AddComponent<GameManager>();
    const FightSetup& setup = FightSetup::Current();
    session->GameMode = setup.mode;
    session->AiLevel = setup.aiLevel;
    // The map is optional in the setup; when it is unset, MapUIIndex keeps the default GameManager
    // gave it.
    if (setup.matchMapUIIndex) session->MapUIIndex = *setup.matchMapUIIndex;
    session->character2Picker.colorIndex = 1;
    root->AddComponent<GameData>();
    root->AddComponent<TournamentController>();
    auto* maps = root->AddComponent<MapController>();
    maps->UseShippedArenas();
    maps->SurrvialMaps.push_back(SurvivalMapPrefab::Template());
    auto* colours = root->AddComponent<SkinColorController>();
    // Body and outline colours are pushed in pairs, so one index picks both halves of the same
    // catalogue entry. If the catalogue fails to load, both lists stay empty and the build goes
    // on.
    if (auto catalogue = GameData::LoadCatalogue(); catalogue.Ok())
        for (const ColorData& c : (*catalogue)->Colors) {
            colours->bodyColors.push_back(c.Body);
            colours->outlineColors.push_back(c.Outline);
        }
    root->AddComponent<RemoteSettingController>();
    root->AddComponent<LocalAnalyticController>();
    root->AddComponent<HandleFireBase>();
    root->AddComponent<NotificationController>();
    root->AddComponent<GameSceneManager>();
    auto* loading = root->AddComponent<LoadingController>();

    auto* effects = root->AddComponent<AudioSource>();
    effects->playOnAwake = false;
    auto* sound = root->AddComponent<SoundManager>();
    sound->clickClip = audio.Clip("click");

    // Music has an object and a source of its own, so its clip, loop and volume stay apart from
    // the effects source on the root.
    GameObject* music = GameObject::Create("Music", root->transform());
    auto* musicSource = music->AddComponent<AudioSource>();
    musicSource->clip = audio.Clip("menu_music");
    musicSource->loop = true;
    musicSource->volume = 0.55f;
    musicSource->playOnAwake = false; // the music component starts it (and its copies never do)
    music->AddComponent<SceneMusic>()->source = musicSource;

    // The loading screen is built under the root and handed to the controller added earlier, which
    // is why that pointer was kept.
    loading->loadingElement = LoadingScreen::Build(root->transform());
    DialogsPrefab::Build(root);
    AddAds(root);
    return root;
}

} // namespace vf
