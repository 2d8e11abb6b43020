/*
 * Keeps one setup per thread, built with its defaults on first call.
 */
#include "core/match/FightSetup.h"

namespace vf {

FightSetup& FightSetup::Current() {
    thread_local FightSetup setup;
    return setup;
}

} // namespace vf
