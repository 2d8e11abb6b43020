/*
 * Looks up the avatar on its own object once, at Awake, so IsLeft must be set by then.
 */
#include "ui/AvatarHelper.h"

#include "platform/core/GameObject.h"
#include "ui/TournamentAvatar.h"

namespace vf {

void AvatarHelper::Awake() {
    avatar = gameObject()->GetComponent<TournamentAvatar>();
    if (avatar) avatar->SetQuestionImage(IsLeft);
}

} // namespace vf
