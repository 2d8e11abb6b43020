// The skill cue under a health bar, beside the weapon's name: a "SKILL" tag lit while the
// fighter's weapon would fire its skill on a release and dim while it reloads or charges (it pops
// when it lights), and under it, for the weapons with a charge gauge, a small bar of how full the
// gauge is. It reads the weapon's SkillSource once per drawn frame and never writes to the
// weapon; a weapon without a skill shows neither, its name at the bar's end. Before the fight (the
// weapon held still) the tag is dim with no gauge; once the match is decided both go.
#pragma once

#include "core/match/SkillSource.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vf {

class GameObject;
class Image;
class RectTransform;
class Text;

class SkillCue final : public Component {
public:
    static constexpr float kPopSeconds = 0.25f;
    static constexpr float kPopScale = 1.3f;

    bool playerTwo = false; // whose weapon it reads
    Color side = Color::White(); // the fighter's colour, for a full gauge
    Ref<GameObject> tag;
    Ref<Image> tagFace;
    Ref<Text> tagText;
    Ref<GameObject> gauge;         // the gauge's frame
    Ref<RectTransform> gaugeFill;  // scaled along x by the gauge
    Ref<Image> gaugeFillImage;
    // The weapon's name beside the tag: moved in by nameIndent while the tag shows, at the bar's
    // end while it does not.
    Ref<RectTransform> weaponName;
    float nameIndent = 0;

    // The tag's face and lettering, lit or dim.
    static Color FaceColor(bool ready);
    static Color LetterColor(bool ready);
    // The gauge's fill: the side's colour when full, a darker shade of it while filling.
    static Color GaugeColor(float gauge, Color side);

    // What the cue shows now: the weapon's look, or none when the weapon has no skill.
    const SkillSource* Source();

    void Update() override;

private:
    Ref<Component> source_; // the component behind the SkillSource, which reads as gone with it
    const GameObject* searchedWeapon_ = nullptr;
    bool wasReady_ = false;
    float pop_ = 0;
};

} // namespace vf
