/*
 * Switches the gust object on and off with the skill, doing nothing without one.
 */
#include "weapons/gadgets/PaperFan.h"

#include "platform/core/GameObject.h"

namespace vf {

void PaperFan::ActiveSkill() {
    if (windEfect) windEfect->SetActive(true);
}

void PaperFan::DeActiveSkill() {
    if (windEfect) windEfect->SetActive(false);
}

} // namespace vf
