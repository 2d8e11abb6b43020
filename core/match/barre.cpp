#include "core/match/barre.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/match/GameBegin.h"
#include "core/rig/Character.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/PrefKey.h"
#include "progression/SaveGameData.h"
#include "services/AlphaExtensions.h"

namespace vf {
namespace {

std::string WholeNumber(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
}

// A part of the bar sized to a share of its width and kept at the bar's outer end. It is placed
// through its interface rect: a move of the bare Transform is read by the interface as a move
// on top of its own placement, and with the picture placing it every frame as well the part
// drifts off its bar.
void PlaceShare(Transform* part, float share, float height) {
    if (auto* rect = part->gameObject()->GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition({(share - 1) * 0.5f, 0});
    } else {
        part->SetLocalPosition({(share - 1) * 0.5f, 0, part->localPosition().z});
    }
    part->SetLocalScale({share, height, 1});
}

} // namespace

void barre::SetAlphaHP(float alpha) {
    ImageExtension::SetAlpha(TexteVert, alpha);
    ImageExtension::SetAlpha(TexteRouge, alpha);
    if (lagImage) ImageExtension::SetAlpha(lagImage, alpha);
}

void barre::Redraw() { PlaceShare(transform(), Hp, HeightBarre); }

void barre::HpToZero() {
    Log::Info("HP TO ZERO");
    Hp = HpMemo = 0;
    Redraw();
}

void barre::HpToFull() {
    Log::Info("HP TO Full");
    Hp = HpMemo = 1;
    lagHp_ = 1;
    Redraw();
    RedrawLag();
}

void barre::RedrawLag() {
    if (lagImage) PlaceShare(lagImage->transform(), lagHp_, HeightBarre);
}

void barre::Update() {
    const float dt = Time::unscaledDeltaTime();
    // Each new loss restarts the wait, so a flurry of hits lingers as one block.
    if (Hp < lastSeenHp_) lagWait_ = 0;
    lastSeenHp_ = Hp;
    // Written so that a health that is not a number reads as empty instead of spreading into the bar.
    const float shown = Hp > 0 ? std::min(Hp, 1.0f) : 0.0f;
    if (shown >= lagHp_) lagHp_ = shown;
    else if (lagWait_ < kLagLingerSeconds) lagWait_ += dt;
    else lagHp_ = std::max(shown, lagHp_ - kLagDrainPerSecond * dt);
    RedrawLag();
}

void barre::Start() {
    showHealthBar_ = SaveGameData::IsShowHealthBar().Value();
    showHealthBarSubscription_ =
        SaveGameData::IsShowHealthBar().OnValueChange.Subscribe([this](bool shown) { showHealthBar_ = shown; });
    if (!SurvivalModeOff && highScore)
        highScore->text = "Best Score : " + WholeNumber(PlayerPrefs::GetFloat(PrefKey::HighScore));
    TimeDisappeair = 100;
    HeightBarre = transform()->localScale().y;
    if (GameBegin* match = GameBegin::Instance) {
        EndMessage = match->EndMessager;
        if (match->Character2 && match->Character2->rib) character2Tete = match->Character2->rib->gameObject();
    }
}

void barre::OnDestroy() {
    if (showHealthBarSubscription_) SaveGameData::IsShowHealthBar().OnValueChange.Unsubscribe(showHealthBarSubscription_);
}

void barre::FixedUpdate() {
    if (Hp != HpMemo) TimeDisappeair = 100;
    HpMemo = Hp;

    if (!showHealthBar_) {
        if (TimeDisappeair > 0) {
            --TimeDisappeair;
            if (TexteRouge && TexteRouge->color.a < 1) SetAlphaHP(1);
        } else if (TexteRouge && TexteRouge->color.a > 0) {
            SetAlphaHP(0);
        }
    }

    GameBegin* match = GameBegin::Instance;
    if (Hp <= 0 && match && !match->STOP) {
        match->STOP = true;
        Hp = 0;
        match->endedByHealth = true;
        match->OnGameEnd(playerOne);
    }

    if (!SurvivalModeOff) {
        int rounded = Mathf::RoundToInt(TimeRecord);
        if (score) score->text = std::to_string(rounded);
        if (match) match->survialeScore = rounded;
    }
    if (Hp < 0) Hp = 0;
    Redraw();
}

} // namespace vf
