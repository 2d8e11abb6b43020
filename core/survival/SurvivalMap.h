// The Survival course's entry point for the match: the current course (Instance) and the follower
// over fighter 1's head that carries the survival health bar (PlayerHP), which the rescue after a
// watched video refills.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class Character;
class barre;
class suiveur;

class SurvivalMap final : public Component {
public:
    static inline thread_local SurvivalMap* Instance = nullptr;

    Ref<suiveur> PlayerHP;
    // The stickman opponents, dressed in the opponents' look when the course starts.
    std::vector<Ref<Character>> stickmen;

    // The survival bar: the first under PlayerHP, inactive ones included.
    barre* Bar() const;
    void SetFullHp();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace vf
