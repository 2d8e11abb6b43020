// Game-wide numbers and player messages. GOKU_TOCDAI_INDEX, the position of the special face in
// the catalogue's face list, is set when the catalogue loads and after each face sort; it is per
// game thread, as headless simulations run one game per thread.
#pragma once

namespace vf {

class Constants {
public:
    static inline thread_local int GOKU_TOCDAI_INDEX = 41;
    static constexpr int MAX_AI_LEVEL = 6;
    static constexpr int TOURNAMENT_PLAYER_NUMBER = 16;
    static constexpr int TOURNAMENT_ROUND = 4;
    static constexpr const char* Message_NoVideo =
        "We're sorry, but  there are no available video to show right show, Please try again!";
    static constexpr const char* Message_NoInternet =
        "We're sorry, but there are no availabe videos to show right now.Please try again later!";
};

} // namespace vf
