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

} // namespace

void barre::SetAlphaHP(float alpha) {
    ImageExtension::SetAlpha(TexteVert, alpha);
    ImageExtension::SetAlpha(TexteRouge, alpha);
    if (lagImage) ImageExtension::SetAlpha(lagImage, alpha);
}

void barre::Redraw() {
    transform()->SetLocalPosition({(Hp - 1) * 0.5f, 0, transform()->localPosition().z});
    transform()->SetLocalScale({Hp, HeightBarre, 1});
}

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
    if (!lagImage) return;
    Transform* t = lagImage->transform();
    t->SetLocalPosition({(lagHp_ - 1) * 0.5f, 0, t->localPosition().z});
    t->SetLocalScale({lagHp_, HeightBarre, 1});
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
