#include "core/match/SkillCue.h"

#include <algorithm>

#include "core/match/GameBegin.h"
#include "core/rig/Character.h"
#include "core/rig/CharacterWeapon.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Widgets.h"

namespace vf {
namespace {

// The weapon the fighter holds this match: its holder's child at the weapon's catalogue index.
GameObject* HeldWeapon(bool playerTwo) {
    GameBegin* match = GameBegin::Instance;
    if (!match) return nullptr;
    Character* fighter = playerTwo ? match->Character2.Get() : match->Character1.Get();
    if (!fighter || !fighter->characterWeapon || !fighter->characterWeapon->weaponHolder) return nullptr;
    Transform* weapon =
        fighter->characterWeapon->weaponHolder->GetChild(playerTwo ? match->weaponIndex2 : match->weaponIndex1);
    return weapon ? weapon->gameObject() : nullptr;
}

} // namespace

Color SkillCue::FaceColor(bool ready) { return ready ? Palette::Gold : Palette::Ink.WithAlpha(0.7f); }

Color SkillCue::LetterColor(bool ready) { return ready ? Palette::Ink : Palette::Muted.WithAlpha(0.55f); }

Color SkillCue::GaugeColor(float gauge, Color side) {
    return gauge >= 1 ? side : Color::Lerp(side, Palette::Ink, 0.45f);
}

const SkillSource* SkillCue::Source() {
    GameObject* weapon = HeldWeapon(playerTwo);
    if (weapon != searchedWeapon_) {
        // Searched once per weapon: a weapon without a skill is not searched every frame.
        searchedWeapon_ = weapon;
        auto* found = weapon ? weapon->GetComponentInChildren<SkillSource>(true) : nullptr;
        source_ = dynamic_cast<Component*>(found);
    }
    return dynamic_cast<const SkillSource*>(source_.Get());
}

void SkillCue::Update() {
    const SkillSource* source = Source();
    // Once the match is decided the result has the screen.
    const bool over = GameBegin::Instance && GameBegin::Instance->STOP;
    const bool tagged = source && !over;
    if (tag) tag->SetActive(tagged);
    if (weaponName) {
        const Vector2 at = weaponName->anchoredPosition();
        const float x = tagged ? (playerTwo ? -nameIndent : nameIndent) : 0;
        if (at.x != x) weaponName->SetAnchoredPosition({x, at.y});
    }
    if (!source || over) {
        if (gauge) gauge->SetActive(false);
        return;
    }
    // Held still until the fight starts, a weapon has not set its counters up yet: dim, no gauge.
    const bool running = source_->isActiveAndEnabled();
    const SkillLook look = running ? source->Skill() : SkillLook{};
    if (gauge) gauge->SetActive(look.hasGauge());

    if (look.ready && !wasReady_) pop_ = kPopSeconds;
    wasReady_ = look.ready;
    pop_ = std::max(0.0f, pop_ - Time::unscaledDeltaTime());
    if (tag) {
        const float scale = 1 + (kPopScale - 1) * (pop_ / kPopSeconds);
        tag->transform()->SetLocalScale({scale, scale, 1});
    }
    if (tagFace) tagFace->color = FaceColor(look.ready);
    if (tagText) tagText->color = LetterColor(look.ready);
    if (look.hasGauge()) {
        if (gaugeFill) gaugeFill->transform()->SetLocalScale({look.gauge, 1, 1});
        if (gaugeFillImage) gaugeFillImage->color = GaugeColor(look.gauge, side);
    }
}

} // namespace vf
