// The first-match hints: one short line at a time under the health bars, naming the next thing a
// newcomer has not done yet (swing, jump, shield, skill), until fighter 1's player has done each
// once. What was done is remembered in the saved HINTS_DONE bits, so the hints do not come back
// in later matches; the settings dialog can clear them. It only watches the fight: the sticks,
// fighter 1's charge bar and shield, and the skills counted for the match.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class GameObject;
class Text;

class FirstMatchHints final : public Component {
public:
    enum Hint { Swing = 1, Jump = 2, Shield = 4, Skill = 8 };
    static constexpr int kAll = Swing | Jump | Shield | Skill;
    // Steps of steering (stick pushed past a fifth of its reach) that count as having swung.
    static constexpr int kSwingFrames = 25;

    Ref<GameObject> panel;
    Ref<Text> line;

    // The hint shown for a set of done bits (the first one not done), or 0 when all are done.
    static int Next(int done);
    static std::string Wording(int hint);

    void Start() override;
    void Update() override;

private:
    void Show(int hint);

    int shown_ = -1;
    int swingFrames_ = 0;
    int done_ = 0;
};

} // namespace vf
