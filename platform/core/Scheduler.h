// Keeps the timed routines and the delayed/repeating calls of every component and resumes them
// at their points of the frame (see Runtime for the order). Owned by the runtime.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace vf {

class Component;

class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(const Component* owner);
    bool IsRunning(RoutineId id) const;
    size_t RoutineCount() const;

    int Invoke(Component* owner, std::function<void()> action, double dueTime, double period);
    void CancelInvoke(int id);
    void CancelInvokesOf(const Component* owner);

    // The frame's passes.
    void ResumeFixedStep();
    void RunInvokes(double now);
    void ResumeFrame(double now, double realNow, int64_t frame);
    // Frees the frames of finished and stopped routines that are not running.
    void Collect();

private:
    struct Entry {
        RoutineId id;
        Ref<Component> owner;
        RoutineTask task;
        std::coroutine_handle<Routine::promise_type> root;
        bool running = false;
        bool cancelled = false;
    };
    struct InvokeEntry {
        int id;
        Ref<Component> owner;
        std::function<void()> action;
        double due;
        double period; // <= 0: once
        bool cancelled = false;
    };
    void Resume(Entry& e);

    std::vector<std::unique_ptr<Entry>> routines_;
    std::vector<InvokeEntry> invokes_;
    RoutineId nextRoutine_ = 1;
    int nextInvoke_ = 1;
    int invokePassDepth_ = 0;
};

} // namespace vf
