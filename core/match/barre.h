// A fighter's health (1 = full, 0 = beaten), drawn as a bar that shrinks toward its left end. With
// health bars switched off it shows for 100 steps after each change and hides again. When it
// empties it ends the match (once: the match controller's STOP flag). The survival player's bar
// also keeps the survival score. The health just lost lingers behind the fill (lagImage, a
// sibling drawn under it) and drains after it: drawing only, on real time, in Update. The health-bar setting is read once and then followed through its
// change event, so a step never asks the settings store.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class GameObject;
class Image;
class Text;

class barre final : public Component {
public:
    float Hp = 1;
    float HpMemo = 1;
    float HeightBarre = 1;
    Ref<GameObject> EndMessage;
    int chanceAds = 0;
    Ref<Text> score;
    Ref<Text> highScore;
    float TimeRecord = 0;
    bool SurvivalModeOff = true;
    Ref<barre> AutreJoueurVie;
    bool playerOne = false;
    int TimeDisappeair = 100;
    Ref<Image> TexteVert;
    Ref<Image> TexteRouge;
    bool RewardActif = false;
    Ref<Text> scoreText;
    Ref<Text> bestScoreText;
    Ref<Component> survivalSystem;
    Ref<GameObject> character2Tete;
    Ref<Image> lagImage;
    // How long the lost part waits before it drains, and how fast it drains (health per second).
    static constexpr float kLagLingerSeconds = 0.45f;
    static constexpr float kLagDrainPerSecond = 0.7f;
    // The health the lingering part shows.
    float lagHp() const { return lagHp_; }

    void SetAlphaHP(float alpha);
    void HpToZero();
    void HpToFull();

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Redraw();
    void RedrawLag();

    bool showHealthBar_ = true;
    float lagHp_ = 1;
    float lagWait_ = 0;
    float lastSeenHp_ = 1;
    int showHealthBarSubscription_ = 0;
};

} // namespace vf
