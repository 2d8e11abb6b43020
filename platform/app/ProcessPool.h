// Runs numbered jobs on worker processes forked from this one, for work that scales with cores but
// shares nothing, as the match simulator's matches do. Worker processes rather than threads: each
// has its own copy of every process-wide counter a library keeps (the physics engine's statistics
// are written by every thread many times a step and would serialise them), and a worker inherits
// what the parent loaded before the fork, so content is read once.
//
// Jobs are handed out one at a time from a shared counter, so a slow job never holds up the others;
// each job's text result comes back through a pipe and is delivered to the parent in job order.
#pragma once

#include <functional>
#include <string>

namespace vf::ProcessPool {

// Runs job(0) .. job(count - 1) on `workers` processes (in this process when workers is 1) and
// calls deliver(i, result) in the parent for i = 0, 1, ... as soon as every job before i has
// delivered. False, with error naming the job, when a worker died or could not be started; the
// results delivered so far stand.
bool Run(int count, int workers, const std::function<std::string(int)>& job,
         const std::function<void(int, const std::string&)>& deliver, std::string& error);

} // namespace vf::ProcessPool
