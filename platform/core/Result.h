// A value or an error message, returned by the data-file and settings APIs instead of throwing.
// Callers check Ok() and either use Value() or print Error(), which already names the file at fault
// (one line per error when there are several).
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vf {

// The failed side of a Result; Fail("...") builds one that converts to any Result<T>.
struct Failure {
    std::string message;
};

inline Failure Fail(std::string message) { return Failure{std::move(message)}; }
// Several errors reported together, one per line.
inline Failure Fail(const std::vector<std::string>& messages) {
    std::string text;
    for (const std::string& message : messages) text += (text.empty() ? "" : "\n") + message;
    return Failure{std::move(text)};
}

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    // Only valid when Ok().
    T& Value() & {
        assert(Ok());
        return std::get<0>(state_);
    }
    const T& Value() const& {
        assert(Ok());
        return std::get<0>(state_);
    }
    T&& Value() && {
        assert(Ok());
        return std::get<0>(std::move(state_));
    }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }

    // Empty when Ok().
    const std::string& Error() const {
        static const std::string none;
        return Ok() ? none : std::get<1>(state_).message;
    }

    T ValueOr(T fallback) const& { return Ok() ? std::get<0>(state_) : std::move(fallback); }

private:
    std::variant<T, Failure> state_;
};

} // namespace vf
