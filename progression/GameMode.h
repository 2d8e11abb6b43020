// The four ways to play.
#pragma once

namespace vf {

// Gives each way to play a fixed number and a readable name.
enum class GameMode { Single = 0, Versus = 1, Survival = 2, Tournament = 3 };

inline const char* GameModeName(GameMode mode) {
    switch (mode) {
    case GameMode::Single: return "Single";
    case GameMode::Versus: return "Versus";
    case GameMode::Survival: return "Survival";
    case GameMode::Tournament: return "Tournament";
    }
    // Reached only when mode holds none of the four values.
    return "Single";
}

} // namespace vf
