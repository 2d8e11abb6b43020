/*
 * Assembles the Survival course as one object tree: the arena, the health bar over the player's
 * head, the score panel, the map generator and two kinds of opponent. Build runs the helpers in
 * order of need; the bar comes early because the score panel and all opponents are given a pointer
 * to it, and the generator comes before the group that refers to it. Opponents are created frozen
 * and wait for the course. Layout reads the arena's description once and keeps it for later
 * builds.
 */
#include "core/survival/SurvivalMapPrefab.h"

#include <mutex>
#include <optional>

#include "arenas/ArenaBuilder.h"
#include "arenas/ArenaCatalog.h"
#include "arenas/survival/CourseTemplates.h"
#include "arenas/survival/SurvivorMapGeneration.h"
#include "core/control/PlayerDirection.h"
#include "core/hits/Blast.h"
#include "core/match/barre.h"
#include "core/rig/Character.h"
#include "core/rig/Equilibre.h"
#include "core/rig/FighterPrefab.h"
#include "core/rig/Jambe.h"
#include "core/rig/Pied.h"
#include "core/rig/RigTuning.h"
#include "core/survival/skinad.h"
#include "core/survival/Ai_HP.h"
#include "core/survival/SurvivalMap.h"
#include "core/survival/SurvivalOpponents.h"
#include "core/survival/suiveur.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Widgets.h"

namespace vf {
namespace {

constexpr int kFighterSprites = 11; // over the scenery, with the fighters
constexpr float kOpponentRadius = 0.75f;
// The first enable adds the speed-up: opponents start at 2.5 and reach 7.5 on their eleventh return.
constexpr float kOpponentStartSpeed = 2.0f;
// Stickmen wait above the hills and drop onto the course once it exists.
constexpr float kStickmanStartY = 4;

// Sets only colour and order; the caller gives the returned sprite its shape.
SpriteRenderer* Sprite(GameObject* go, Color color, int order) {
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->color = color;
    sprite->sortingLayerOrder = kFighterSprites;
    sprite->sortingOrder = order;
    return sprite;
}

GameObject* Eyes(GameObject* body, const char* name, bool dead) {
    GameObject* eyes = GameObject::Create(name, body->transform());
    // The eyes sit one above the other at x 0.32 because the body's front is its +x side, the way
    // Ai_HP turns it.
    for (float y : {0.26f, -0.26f}) {
        GameObject* eye = GameObject::Create("eye", eyes->transform());
        eye->transform()->SetLocalPosition({0.32f, y, 0});
        if (dead) {
            // A cross for each eye.
            for (float turn : {45.0f, -45.0f}) {
                GameObject* bar = GameObject::Create("bar", eye->transform());
                bar->transform()->SetLocalEulerZ(turn);
                Sprite(bar, Palette::Ink, 3)->SetBox({0.34f, 0.09f});
            }
        } else {
            Sprite(eye, Color::White(), 2)->SetCircle(0.17f);
            GameObject* pupil = GameObject::Create("pupil", eye->transform());
            // Shifted towards +x, so the pupils look where the body is heading.
            pupil->transform()->SetLocalPosition({0.06f, 0, 0});
            Sprite(pupil, Palette::Ink, 3)->SetCircle(0.08f);
        }
    }
    return eyes;
}

GameObject* Opponent(Transform* parent, int index, barre* bar) {
    GameObject* go = GameObject::Create("Opponent " + std::to_string(index), parent);
    go->SetLayer(SurvivorMapGeneration::kOpponentLayer);
    // Spaced 13 apart from x 22: index 0 stands at 22, index 1 at 35, index 2 at 48.
    go->transform()->SetPosition({22.0f + 13.0f * static_cast<float>(index), 6, 0});
    auto* body = go->AddComponent<Rigidbody2D>();
    // Without gravity the round opponent does not fall; its steering moves this same body.
    body->SetGravityScale(0);
    body->SetConstraints(RigidbodyConstraints2D::FreezeAll); // until the course exists
    go->AddComponent<CircleCollider2D>()->SetRadius(kOpponentRadius);
    SpriteRenderer* skin = Sprite(go, Color{0.55f, 0.2f, 0.78f, 1}, 1);
    skin->SetCircle(kOpponentRadius);
    skin->outlineColor = Palette::Ink;
    skin->outlineWidth = 0.1f;
    auto* steering = go->AddComponent<PlayerDirection>();
    steering->IsHuman = false;
    steering->AiMaster = true;
    steering->PlayerOneOrTwo = true;
    steering->rb = body;
    steering->speed = kOpponentStartSpeed;
    auto* life = go->AddComponent<Ai_HP>();
    // Ai_HP switches this steering off at a knock-out and raises its speed at each return, so both
    // must belong to the same opponent.
    life->MouvementAi = steering;
    life->yeuxNormal = Eyes(go, "yeuxNormal", false);
    life->yeuxMort = Eyes(go, "yeuxMort", true);
    // Both pairs of eyes exist from the start and Ai_HP swaps which one is active; the dead pair
    // begins hidden.
    life->yeuxMort->SetActive(false);
    // The opponents share one bar, so each knock-out and each touch lands on the same score and
    // health.
    life->JoueurVIe = bar;
    return go;
}

// A stickman opponent: the fighters' rig on the opponents' side, steered by the computer's rules,
// with a skinad on every body part, and a knock-back blast of the opponents' side that its blows
// show, pushing only the player. It waits, frozen, until the course exists.
GameObject* StickmanOpponent(Transform* parent, int index, barre* bar, const RigTuning& rig) {
    FighterOptions options;
    options.playerTwo = true;
    // Index 0 starts at x 150 and index 1 at 240, well beyond the first round opponents.
    options.spawn = {150.0f + 90.0f * static_cast<float>(index), kStickmanStartY};
    Character* body = FighterPrefab::Build(rig, options);
    if (!body) return nullptr;
    GameObject* root = body->gameObject();
    root->SetName("Stickman " + std::to_string(index));
    root->transform()->SetParent(parent);
    PlayerDirection* steering = body->playerDirection;
    steering->AiMaster = true; // whoever holds the second stick, the computer steers it
    // Every jointed part has its own body, so each must be frozen; freezing one would let the
    // others drop.
    for (Rigidbody2D* part : root->GetComponentsInChildren<Rigidbody2D>(true))
        part->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    const std::vector<Equilibre*> balance = root->GetComponentsInChildren<Equilibre>(true);
    const std::vector<Pied*> feet = root->GetComponentsInChildren<Pied>(true);
    const std::vector<Jambe*> legs = root->GetComponentsInChildren<Jambe>(true);
    // Gives null for a position past the end, so a rig with fewer parts leaves the field empty
    // instead of reading outside the list.
    const auto nth = [](const auto& list, size_t i) { return i < list.size() ? list[i] : nullptr; };
    Blast::BlastLook look;
    look.layer = FighterPrefab::kSideLayer2;
    // Each layer number becomes one bit of the mask. Only the two layers of side 1 are set, so the
    // blast leaves the opponents' own side alone.
    look.pushMask = (1u << FighterPrefab::kSideLayer1) | (1u << FighterPrefab::kSecondLayer1);
    look.pushForce = skinad::kKnockBackForce;
    // One blast is built for the whole stickman, and every body part below gets the same pointer.
    GameObject* blast = Blast::Build(root->transform(), look);
    const AudioSystem& audio = AudioSystem::Of(Runtime::Current());
    for (Rigidbody2D* part : root->GetComponentsInChildren<Rigidbody2D>(true)) {
        // Bodies nested deeper, and one on the root itself, have another parent and are passed
        // over.
        if (part->transform()->parent() != root->transform()) continue; // the body parts only
        auto* skin = part->gameObject()->AddComponent<skinad>();
        skin->Player1 = true;
        skin->AiPart = true;
        skin->AIParent = root;
        skin->AIAllBody = root;
        skin->FollowPlayer1 = steering;
        skin->BoutAi = steering->gameObject();
        // Every part gets the same first and second balance, foot and leg scripts, in the order
        // the search returned them, so a hit on any part can reach the whole body.
        skin->corpsCode1 = nth(balance, 0);
        skin->corpsCode2 = nth(balance, 1);
        skin->PiedCode1 = nth(feet, 0);
        skin->PiedCode2 = nth(feet, 1);
        skin->JambeCode1 = nth(legs, 0);
        skin->JambeCode2 = nth(legs, 1);
        skin->JoueurVIe = bar;
        skin->KnockBackBlast = blast;
        skin->CoupStickman1 = audio.Clip("hit1");
        skin->CoupStickman2 = audio.Clip("hit2");
        skin->CoupStickman3 = audio.Clip("hit3");
    }
    return root;
}

// The bar over the head: a dark frame one unit wide (scaled) with the fill the health bar draws.
barre* HeadBar(GameObject* root, suiveur*& follower) {
    GameObject* holder = GameObject::Create("PlayerHP", root->transform());
    // Handed back through the reference for Build to store as PlayerHP; the bar must stay beneath
    // this object, where SurvivalMap::Bar searches.
    follower = holder->AddComponent<suiveur>();
    GameObject* frame = GameObject::Create("Frame", holder->transform());
    // The scale applies to the back and the fill alike: the 1 by 1 fill becomes 2.4 by 0.3 and the
    // back about 2.59 by 0.45, which leaves a dark rim.
    frame->transform()->SetLocalScale({2.4f, 0.3f, 1});
    SpriteRenderer* back = Sprite(frame, Palette::Ink, 20);
    back->SetBox({1.08f, 1.5f}, 0.2f);
    GameObject* fill = GameObject::Create("Fill", frame->transform());
    Sprite(fill, Palette::Blue, 21)->SetBox({1, 1});
    auto* bar = fill->AddComponent<barre>();
    bar->SurvivalModeOff = false;
    bar->playerOne = false; // it empties when fighter 1 is beaten
    return bar;
}

// The score and the best score in a panel at the top right, clear of the pause button.
void ScoreHud(barre* bar) {
    // Order 45 puts the panel below the sticks' canvas at 50 and the continue prompt at 200.
    RectTransform* canvas = Widgets::MakeCanvas("SurvivalHud", 45);
    RectTransform* panel = Widgets::MakeRect(canvas, "ScorePanel", {1, 1}, {-24, -20}, {300, 150});
    // With the pivot at the top right corner, the offset is the gap to the screen's edges: 24 at
    // the side and 20 above.
    panel->SetPivot({1, 1});
    Widgets::AddImage(panel, Palette::Panel.WithAlpha(0.85f), 24)->raycastTarget = false;
    // The offsets step down by the row heights: 8 + 76 = 84 for the label, 84 + 26 = 110 for the
    // best score, which ends at 142 within the panel's 150.
    RectTransform* score = Widgets::MakeRect(panel, "score", {0.5f, 1}, {0, -8}, {280, 76});
    bar->score = Widgets::AddTitle(score, "0", 64, Palette::Text);
    RectTransform* label = Widgets::MakeRect(panel, "scoreLabel", {0.5f, 1}, {0, -84}, {280, 26});
    Widgets::AddText(label, "KNOCKED OUT", 20, Palette::Text);
    RectTransform* best = Widgets::MakeRect(panel, "highScore", {0.5f, 1}, {0, -110}, {280, 32});
    // Left blank here; the bar holds both texts, and the best score is for it to fill in.
    bar->highScore = Widgets::AddTitle(best, "", 24, Palette::Gold);
}

GameObject* Build(Transform* parent) {
    const ArenaLayout* layout = SurvivalMapPrefab::Layout();
    // Without a layout nothing is created, and the caller gets null.
    if (!layout) return nullptr;
    GameObject* root = ArenaBuilder::Build(*layout, parent);
    root->SetName("SurvivalMap");
    auto* map = root->AddComponent<SurvivalMap>();
    suiveur* follower = nullptr;
    barre* bar = HeadBar(root, follower);
    map->PlayerHP = follower;
    ScoreHud(bar);

    GameObject* course = GameObject::Create("SurvivorMapGeneration", root->transform());
    auto* generator = course->AddComponent<SurvivorMapGeneration>();
    CourseTemplates::Assign(*generator);

    GameObject* group = GameObject::Create("Opponents", root->transform());
    auto* opponents = group->AddComponent<SurvivalOpponents>();
    opponents->course = generator;
    for (int i = 0; i < SurvivalMapPrefab::kOpponents; ++i)
        opponents->opponents.push_back(Opponent(group->transform(), i, bar));
    // If the rig cannot be loaded, the course is still returned with its round opponents; only the
    // stickmen are left out. A single stickman that fails to build is skipped in the same way.
    if (auto rig = RigTuning::Load(); rig.Ok()) {
        for (int i = 0; i < SurvivalMapPrefab::kStickmen; ++i)
            if (GameObject* stickman = StickmanOpponent(group->transform(), i, bar, *rig.Value()))
                map->stickmen.push_back(stickman->GetComponent<Character>());
    } else {
        Log::Error("Survival course: no stickman opponents: " + rig.Error());
    }
    return root;
}

} // namespace

const ArenaLayout* SurvivalMapPrefab::Layout() {
    static std::once_flag once;
    static std::optional<ArenaLayout> layout;
    // The read happens once per process, even when several threads ask together. A failure is kept
    // too: later calls return null without reading or logging again.
    std::call_once(once, [] {
        auto read = ArenaCatalog::Read(kFolder);
        if (!read.Ok()) {
            Log::Error("Survival course: " + read.Error());
            return;
        }
        if (read.Value().empty()) {
            Log::Error(std::string("Survival course: no course file in data/") + kFolder);
            return;
        }
        // Only the first layout in the folder is used, copied so that it outlives the read result.
        layout = read.Value().front();
    });
    // The pointer leads into the static copy, so callers may keep it but do not own it.
    return layout ? &*layout : nullptr;
}

// Build asks for the layout itself, so a course that could not be read shows up as a null object
// when the template is built.
Prefab SurvivalMapPrefab::Template() { return Prefab("SurvivalMap", Build); }

} // namespace vf
