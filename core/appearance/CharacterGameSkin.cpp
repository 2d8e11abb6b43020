/*
 * Gives the body and joint sprites one colour and the outlines another, and remembers the outline
 * colour so that a change of the saved setting can redraw the outlines without a new SetSkin.
 * Sprites gathered by LoadOutline are tinted only by a later call, so it belongs before SetSkin.
 */
#include "core/appearance/CharacterGameSkin.h"

#include "core/rig/Articulation.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/SpriteRenderer.h"
#include "progression/SaveGameData.h"

namespace vf {

void CharacterGameSkin::Awake() {
    outlineSubscription_ = SaveGameData::Outline().OnValueChange.Subscribe([this](bool on) { Outline_OnValueChange(on); });
}

void CharacterGameSkin::OnDestroy() {
    // A zero id means nothing was subscribed; otherwise the callback captures this object and must
    // not outlive it.
    if (outlineSubscription_) SaveGameData::Outline().OnValueChange.Unsubscribe(outlineSubscription_);
}

void CharacterGameSkin::SetSkin(Color bodyColor, Color _outlineColor) {
    for (SpriteRenderer* s : bodys)
        if (s) s->color = bodyColor;
    for (SpriteRenderer* s : couplings)
        if (s) s->color = bodyColor;
    TurnOnOutline(SaveGameData::Outline().Value(), _outlineColor);
    outlineColor = _outlineColor;
}

void CharacterGameSkin::TurnOnOutline(bool isOutline, Color _outlineColor) {
    for (SpriteRenderer* s : outlines) {
        if (!s) continue;
        s->color = _outlineColor;
        s->gameObject()->SetActive(isOutline);
    }
}

void CharacterGameSkin::Outline_OnValueChange(bool outline) { TurnOnOutline(outline, outlineColor); }

void CharacterGameSkin::LoadOutline() {
    outlines.clear();
    for (Articulation* marker : gameObject()->GetComponentsInChildren<Articulation>(true))
        if (auto* sprite = marker->GetComponent<SpriteRenderer>()) outlines.push_back(sprite);
}

} // namespace vf
