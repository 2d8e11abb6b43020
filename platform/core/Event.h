// Multicast event: handlers are called in subscription order; subscribing the same function twice
// calls it twice. A raise works on the handlers present when it began: handlers added during a
// raise are first called by the next one, and a handler removed during a raise is not called
// anymore (even later in the same raise), so a destroyed subscriber is never reached.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace vf {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    int Subscribe(Handler handler) {
        int id = nextId_++;
        entries_.push_back({id, std::move(handler), false});
        return id;
    }

    void Unsubscribe(int id) {
        for (auto& e : entries_) {
            if (e.id == id && !e.removed) {
                e.removed = true;
                break;
            }
        }
        if (raising_ == 0) Compact();
    }

    bool HasSubscribers() const {
        for (const auto& e : entries_)
            if (!e.removed) return true;
        return false;
    }

    void Raise(Args... args) {
        size_t count = entries_.size();
        ++raising_;
        for (size_t i = 0; i < count && i < entries_.size(); ++i) {
            if (entries_[i].removed) continue;
            Handler handler = entries_[i].handler; // the entry may move if a handler subscribes
            handler(args...);
        }
        if (--raising_ == 0) Compact();
    }

    void Clear() {
        for (auto& e : entries_) e.removed = true;
        if (raising_ == 0) Compact();
    }

private:
    struct Entry {
        int id;
        Handler handler;
        bool removed;
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

    std::vector<Entry> entries_;
    int nextId_ = 1;
    int raising_ = 0;
};

} // namespace vf
