// One state of a weapon skill's cycle (normal, waiting for the release, active), owned by its
// WeaponSkill, which calls OnUpdate once per physics step and OnEnter / OnExit on every change.
#pragma once

#include <string>

namespace vf {

class WeaponSkill;

class SkillStateBase {
public:
    SkillStateBase(WeaponSkill* weapon, std::string typeName) : Weapon(weapon), typeName_(std::move(typeName)) {}
    virtual ~SkillStateBase() = default;
    SkillStateBase(const SkillStateBase&) = delete;
    SkillStateBase& operator=(const SkillStateBase&) = delete;

    WeaponSkill* Weapon;
    int TimeLifeTick = 0; // steps since the state was entered

    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate() {}

    // The state's type name, for the log.
    const std::string& StateName() const { return typeName_; }

private:
    std::string typeName_;
};

} // namespace vf
