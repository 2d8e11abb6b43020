/*
 * Creates the record on a thread's first call and returns that same one afterwards.
 */
#include "core/match/MatchStats.h"

namespace vf {

MatchStats& MatchStats::Current() {
    thread_local MatchStats stats;
    return stats;
}

} // namespace vf
