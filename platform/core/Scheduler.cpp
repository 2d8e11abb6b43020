/*
 * Holds coroutines and delayed calls in two lists, each entry tied to an owning component, and
 * advances those that are due when the frame's passes are called. Stopping or cancelling only sets
 * a flag; Collect and the end of RunInvokes remove the entries later, so code that is still
 * executing is not freed under itself.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace vf {

void Routine::promise_type::unhandled_exception() {
    // A failing routine must not take the game down: it ends here with a log line.
    try {
        // Throws the exception in flight again, only to sort it by type in the handlers below.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Timed routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Timed routine failed with an unknown error");
    }
}

Scheduler::~Scheduler() {
    for (auto& e : routines_)
        if (e->root) e->root.destroy();
}

// Runs the routine up to its first wait before returning, so it may already be finished when the
// caller gets the id. An empty routine gives 0, which is no valid id as they start at 1.
RoutineId Scheduler::Start(Component* owner, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = nextRoutine_++;
    entry->owner = owner;
    entry->root = handle;
    entry->task.current = handle;
    handle.promise().task = &entry->task;
    // The entry lives on the heap, so this reference and the promise's task pointer survive when
    // the routine starts others and the vector grows.
    Entry& e = *entry;
    routines_.push_back(std::move(entry));
    Resume(e);
    return e.id;
}

void Scheduler::Resume(Entry& e) {
    e.task.wait = WaitKind::None;
    // Keeps Collect from destroying the coroutine frame while it executes.
    e.running = true;
    e.task.current.resume();
    e.running = false;
}

void Scheduler::Stop(RoutineId id) {
    for (auto& e : routines_)
        if (e->id == id) e->cancelled = true;
}

void Scheduler::StopAllOf(const Component* owner) {
    // Routines whose owner no longer exists are cancelled along the way.
    for (auto& e : routines_)
        if (e->owner.Get() == owner || !e->owner) e->cancelled = true;
}

bool Scheduler::IsRunning(RoutineId id) const {
    for (const auto& e : routines_)
        if (e->id == id) return !e->cancelled && !e->task.done;
    return false;
}

size_t Scheduler::RoutineCount() const {
    size_t n = 0;
    for (const auto& e : routines_)
        if (!e->cancelled && !e->task.done) ++n;
    return n;
}

void Scheduler::ResumeFixedStep() {
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *routines_[i];
        if (e.cancelled || e.task.done || e.task.wait != WaitKind::FixedStep) continue;
        if (!e.owner) {
            e.cancelled = true;
            continue;
        }
        Resume(e);
    }
}

void Scheduler::ResumeFrame(double now, double realNow, int64_t frame) {
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *routines_[i];
        if (e.cancelled || e.task.done) continue;
        if (!e.owner) {
            e.cancelled = true;
            continue;
        }
        const RoutineTask& t = e.task;
        if (t.wait == WaitKind::FixedStep || t.wait == WaitKind::None) continue;
        // No wait ends in the frame it began: with suspendFrame 10, even a wait already due
        // resumes in frame 11 at the earliest.
        if (frame <= t.suspendFrame) continue;
        bool ready = false;
        switch (t.wait) {
        // Measured in scaled time, so this wait stands still at a time scale of 0 while
        // RealSeconds goes on.
        case WaitKind::Seconds: ready = now >= t.wakeTime; break;
        case WaitKind::RealSeconds: ready = realNow >= t.wakeTime; break;
        case WaitKind::Frames: ready = frame >= t.wakeFrame; break;
        case WaitKind::Until: ready = t.until(); break;
        default: break;
        }
        if (ready) Resume(e);
    }
    Collect();
}

void Scheduler::Collect() {
    std::erase_if(routines_, [](const std::unique_ptr<Entry>& e) {
        // A routine that stops itself is still executing, so its frame is left for a later call.
        if (e->running) return false;
        if (!(e->cancelled || e->task.done)) return false;
        e->root.destroy();
        return true;
    });
}

int Scheduler::Invoke(Component* owner, std::function<void()> action, double dueTime, double period) {
    int id = nextInvoke_++;
    invokes_.push_back({id, Ref<Component>(owner), std::move(action), dueTime, period});
    return id;
}

void Scheduler::CancelInvoke(int id) {
    for (auto& inv : invokes_)
        if (inv.id == id) inv.cancelled = true;
}

void Scheduler::CancelInvokesOf(const Component* owner) {
    for (auto& inv : invokes_)
        if (inv.owner.Get() == owner) inv.cancelled = true;
}

void Scheduler::RunInvokes(double now) {
    ++invokePassDepth_;
    size_t count = invokes_.size();
    for (size_t i = 0; i < count; ++i) {
        // Index access: an action may schedule new calls and grow the vector.
        while (!invokes_[i].cancelled && invokes_[i].owner && invokes_[i].due <= now) {
            // A copy, because growth of the vector would destroy the stored function while it
            // runs.
            std::function<void()> action = invokes_[i].action;
            // Counts on from the due time, not from now, so late frames do not shift the rhythm.
            // Either change is made before the call, so a nested pass does not run the same one
            // again.
            if (invokes_[i].period > 0) invokes_[i].due += invokes_[i].period;
            else invokes_[i].cancelled = true;
            action();
        }
    }
    // Only the outermost pass erases, which keeps the indexes of the passes around it valid.
    if (--invokePassDepth_ == 0)
        std::erase_if(invokes_, [](const InvokeEntry& inv) { return inv.cancelled || !inv.owner; });
}

} // namespace vf
