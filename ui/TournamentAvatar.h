// One place of the tournament bracket: a fighter's badge (a disc in its body colour with its face,
// its weapon beside it), a question mark while the place is undecided, and a defeat mark where the
// fighter fell. The question mark's pointer faces the bracket's middle.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vf {

class GameObject;
class Image;
class RectTransform;
struct TournamentCharacter;

class TournamentAvatar final : public Component {
public:
    enum class State { Lose = 0, Win = 1, Ask = 2 };

    Ref<Image> avatarImage;
    Ref<Image> weaponIcon;
    Ref<GameObject> askImage;   // first child: the pointer, mirrored on the right half
    Ref<GameObject> loseImage;
    Ref<GameObject> faceHolder; // first child: the face picture
    Ref<GameObject> gokuTocDai; // the special face's crown

    // A place of `size` at `position` (from the parent's centre) on the left or right half.
    static TournamentAvatar* Build(RectTransform* parent, const std::string& name, Vector2 position, float size,
                                   bool isLeft);

    // Hides everything, then Ask shows the question mark, Win the fighter, Lose the fighter marked
    // beaten. `character` may be null for Ask.
    void SetCharacterData(const TournamentCharacter* character, State state);
    void LoadCharacter(const TournamentCharacter& character);
    void SetQuestionImage(bool isLeft);
    // Shows nothing at all: another fighter stands on this place.
    void HideAll();

    State state() const { return state_; }

private:
    State state_ = State::Ask;
};

} // namespace vf
