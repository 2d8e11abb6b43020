// The best Survival result, kept in two saved values: the whole number the results dialog shows
// (BEST_SURVIVAL_SCORE) and the number the survival health bar shows as "Best Score" ("HighScore").
// Every write is committed at once, so the best survives a restart and a killed process.
#pragma once

namespace vf::HighScore {

int Best();
// Keeps the larger of the saved best and `score`, saving it when the score is larger; returns it.
int Submit(int score);

} // namespace vf::HighScore
