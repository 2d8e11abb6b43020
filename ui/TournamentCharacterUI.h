// One bracket slot's path: its avatar at each place it can reach (index 0 its first-round place,
// index k its place after k wins, index 4 the champion's place) and the link from place k to
// place k + 1, lit when the fighter won its match k.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/TournamentAvatar.h"

namespace vf {

class GameObject;

class TournamentCharacterUI final : public Component {
public:
    std::vector<Ref<TournamentAvatar>> avatars;
    std::vector<Ref<GameObject>> links;
};

} // namespace vf
