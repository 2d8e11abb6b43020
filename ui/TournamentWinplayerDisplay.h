// The champion panel of the bracket screen: the winner's badge large, in its colour with its face
// and weapon, over a dimmed bracket.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class GameObject;
class Image;
class RectTransform;
class Text;
struct TournamentCharacter;

class TournamentWinplayerDisplay final : public Component {
public:
    Ref<GameObject> winTournamentBackground;
    Ref<Image> winTournamentPlayer;
    Ref<Image> wintournamentWeapon;
    Ref<Image> wintournamentFace;
    Ref<GameObject> gokuWin;
    // "YOU ARE THE CHAMPION" or the champion's slot.
    Ref<Text> caption;

    static TournamentWinplayerDisplay* Build(RectTransform* canvas);

    void Show(bool isShow);
    void SetPlayer(const TournamentCharacter& character);
};

} // namespace vf
