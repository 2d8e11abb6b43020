/*
 * Creates the objects of a fight and wires them together through their public fields. The order
 * follows what each step needs: services and rig tuning first, then physics settings, camera and
 * backgrounds, outer walls, both fighters, and the sticks that steer them. FightSetup::Current()
 * must be filled in beforehand, as it picks between the two endings: a match with GameBegin, its
 * interface and armed weapons, or a practice run with a small interface of its own.
 */
#include "app/FightScene.h"

#include <mutex>

#include "app/ServicesPrefab.h"
#include "arenas/ArenaBuilder.h"
#include "arenas/BackgroundBuilder.h"
#include "arenas/RandomBackgrounds.h"
#include "core/camera/cameraDualJoystick.h"
#include "core/control/PlayerDirection.h"
#include "core/hits/CombatSetup.h"
#include "core/hits/CombatTuning.h"
#include "core/match/FightHud.h"
#include "core/match/FightSetup.h"
#include "core/match/GameBegin.h"
#include "core/match/PracticeRun.h"
#include "core/match/barre.h"
#include "core/match/endgame.h"
#include "core/props/PropBuilder.h"
#include "core/rig/Character.h"
#include "core/rig/FighterPrefab.h"
#include "core/rig/RigTuning.h"
#include "core/sticks/DualJoystickTouchContoller.h"
#include "core/sticks/StickCanvas.h"
#include "core/survival/SurvivalMapPrefab.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/GameSceneManager.h"
#include "ui/Widgets.h"
#include "weapons/build/WeaponFactory.h"

namespace vf {
namespace {

GameObject* BuildCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 4, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = 11.69f;
    cam->backgroundColor = Palette::Night;
    auto* follow = go->AddComponent<cameraDualJoystick>();
    follow->cam = cam;
    // The same size as the camera's orthographicSize above; change the two together, or the camera
    // and its follower start from different sizes.
    follow->tailleCamera = 11.69f;
    return go;
}

// Far walls and a floor far below, around every arena: nothing leaves the fight.
GameObject* BuildMapBoundaries() {
    // The four pieces close exactly into a box. The side walls span x from 68 to 72 on either side
    // and y from -50 to 90; the floor's top is at -50 and the ceiling runs from 86 to 90, both 144
    // wide to reach the walls' outer faces. That leaves 136 by 136 inside, so moving one piece
    // means resizing its neighbours.
    GameObject* root = GameObject::Create("MapBoundaires");
    struct Wall {
        const char* name;
        Vector2 centre, size;
        const char* tag;
    };
    for (Wall w : {Wall{"Left", {-70, 20}, {4, 140}, "mur"}, Wall{"Right", {70, 20}, {4, 140}, "mur"},
                   Wall{"Ceiling", {0, 88}, {144, 4}, "mur"}, Wall{"Floor", {0, -52}, {144, 4}, "sol"}}) {
        GameObject* go = GameObject::Create(w.name, root->transform());
        go->SetLayer(FighterPrefab::kSceneryLayer);
        go->SetTag(w.tag);
        go->transform()->SetPosition({w.centre.x, w.centre.y, 0});
        go->AddComponent<BoxCollider2D>()->SetSize(w.size);
    }
    // Off by default: Build switches it on for practice, and in a match hands it to GameBegin.
    root->SetActive(false);
    return root;
}

// Practice gets neither GameBegin nor FightHud, so this canvas carries the title, the steering
// hint and a button back to the home scene.
void BuildPracticeHud() {
    RectTransform* canvas = Widgets::MakeCanvas("PracticeHud", 60);
    RectTransform* title = Widgets::MakeRect(canvas, "PracticeTitle", {0.5f, 1}, {0, -14}, {600, 50});
    Widgets::AddTitle(title, "PRACTICE", 36, Palette::Gold);
    RectTransform* hint = Widgets::MakeRect(canvas, "PracticeHint", {0.5f, 1}, {0, -62}, {1000, 30});
    Widgets::AddText(hint, "Drag on the left half, or W A S D, to steer. Hold up to jump, down to shield.", 20,
                     Palette::Text);
    Button* back = Widgets::MakeButton(canvas, "BackButton", "Home", {0, 1}, {20, -20}, {150, 60}, Palette::Panel);
    back->onClick.Subscribe([] { GameSceneManager::LoadScene(GameSceneManager::HOME_SCENE); });
}

} // namespace

FightScene::Built FightScene::Build() {
    // Arenas' killing surfaces end a match through this component, and their props are the fight's
    // (set once for every game thread).
    static std::once_flag arenaHooks;
    // Threads that arrive during the first call wait for it to finish, so no scene is built with
    // only one hook set. The surface's bool is ignored: each surface reported gets an endgame.
    std::call_once(arenaHooks, [] {
        ArenaBuilder::onKillSurface = [](GameObject* surface, bool) { surface->AddComponent<endgame>(); };
        ArenaBuilder::onProps = PropBuilder::Build;
    });
    ServicesPrefab::Build();
    auto rig = RigTuning::Load();
    // Without rig tuning there is no fight: the result has both fighters unset, which the caller
    // must check before using them. The services are already built at this point.
    if (!rig.Ok()) {
        Log::Error(rig.Error());
        return {};
    }
    Physics2D::SetGravity({0, rig.Value()->gravityUnitsPerSecond2});
    // Six velocity passes hold the ragdolls and grips as well as eight did in simulated matches
    // (same match lengths, upright shares and results) for a sixth less physics per step.
    Physics2D::SetVelocityIterations(6);
    FighterPrefab::ConfigureLayers();

    GameObject* camera = BuildCamera();
    // The far backgrounds ride with the camera and drift a little against its moves.
    GameObject* backgrounds = GameObject::Create("Backgrounds", camera->transform());
    backgrounds->AddComponent<RandomBackgrounds>();
    BackgroundBuilder::BuildAll(backgrounds->transform());
    // The survival course's look, if there is a layout for it, hangs beside the other backgrounds,
    // hidden and under a fixed name by which it can be found.
    if (const ArenaLayout* course = SurvivalMapPrefab::Layout()) {
        GameObject* look = BackgroundBuilder::Build(*course, backgrounds->transform());
        look->SetName(SurvivalMapPrefab::kBackgroundName);
        look->SetActive(false);
    }
    GameObject* boundaries = BuildMapBoundaries();
    if (FightSetup::Current().practice) boundaries->SetActive(true);

    // Built at the origin: the match or the practice run puts them on its arena's spawn points
    // when it has chosen the arena, before the first physics step.
    Built built;
    // The first pass builds fighter 1, the second fighter 2; both come from the same rig tuning
    // and differ only in playerTwo.
    for (bool two : {false, true}) {
        FighterOptions options;
        options.playerTwo = two;
        options.buildWeapons = WeaponFactory::BuildAll;
        (two ? built.fighter2 : built.fighter1) = FighterPrefab::Build(*rig.Value(), options);
    }
    // Only fighter 1 is set to autopilot here, aimed at fighter 2's Corps1, so both fighters must
    // exist first. With no level given the arm is left as built.
    if (const std::optional<int> autopilot = FightSetup::Current().autopilotLevel) {
        PlayerDirection* arm1 = built.fighter1->playerDirection;
        arm1->autopilotTarget = built.fighter2->Corps1;
        arm1->autopilotLevel = *autopilot;
    }
    // The camera was made before the fighters, so its two targets are filled in now.
    auto* follow = camera->GetComponent<cameraDualJoystick>();
    follow->Joueur = built.fighter1->Corps1;
    follow->Joueur2 = built.fighter2->Corps1;

    DualJoystickTouchContoller* sticks = StickCanvas::Build();
    sticks->fighters = {built.fighter1, built.fighter2};
    if (!FightSetup::Current().practice) {
        auto* match = GameObject::Create("GameBegin")->AddComponent<GameBegin>();
        match->Character1 = built.fighter1;
        match->Character2 = built.fighter2;
        match->MapBoundaires = boundaries;
        match->randomBackground = backgrounds->GetComponent<RandomBackgrounds>();
        // Both background fields point at one component, as the survival look is a child of the
        // same Backgrounds object.
        match->survivalBackground = match->randomBackground;
        // Has to come before the weapons are armed: the code below reads the match's health bar
        // objects, which nothing else in this function sets.
        FightHud::Build(match);
        if (auto combat = CombatTuning::Load(); combat.Ok()) {
            barre* leftBar = match->LeftHealthBar->GetComponentInChildren<barre>(true);
            barre* rightBar = match->RightHealthBar->GetComponentInChildren<barre>(true);
            // Each call takes the fighter to arm, then the opponent and the opponent's bar, so the
            // bars cross over: fighter 1 goes with the right bar, fighter 2 with the left. If the
            // tuning fails to load, both calls are skipped, the error is logged and the scene is
            // still returned.
            CombatSetup::ArmWeapons(built.fighter1, built.fighter2, rightBar, *combat.Value());
            CombatSetup::ArmWeapons(built.fighter2, built.fighter1, leftBar, *combat.Value());
        } else {
            Log::Error(combat.Error());
        }
    } else {
        auto* practice = GameObject::Create("Practice")->AddComponent<PracticeRun>();
        practice->fighter1 = built.fighter1;
        practice->fighter2 = built.fighter2;
        practice->backgrounds = backgrounds->transform();
        practice->sticks = sticks;
        BuildPracticeHud();
    }
    return built;
}

} // namespace vf
