// Every value the game saves, each with its key and default. They are created together, in this
// order, the first time any of them is touched on a game thread, and live until the thread ends.
#pragma once

#include <memory>

#include "progression/MBool.h"
#include "progression/MClass.h"
#include "progression/MInt.h"
#include "progression/TournamentCharacterList.h"

namespace vf {

class SaveGameData {
private:
    struct Values {
        MBool sound;
        MBool isJoyStickLeft;
        MBool isShowHealthBar;
        MBool outline;
        MInt coin;
        MInt tournamentSaveState;
        MClass<TournamentCharacterList> tournamentCharacterList;
        MInt tournamentSaveMode;
        MBool tournamentSecondChanged;
        MInt bestSurvivalScore;
        MBool rateButtonClicked;
        MInt playGameCountPerDay;
        MInt playGameCount;
        MInt dayID;
        MInt playDayCount;
        MBool calmEffects;
        MInt hintsDone;
        MBool showInterstitials;
        MInt coinOwed;
        Values();
    };


public:
    static MBool& Sound() { return Get().sound; }
    static MBool& IsJoyStickLeft() { return Get().isJoyStickLeft; }
    static MBool& IsShowHealthBar() { return Get().isShowHealthBar; }
    static MBool& Outline() { return Get().outline; }
    static MInt& Coin() { return Get().coin; }
    static MInt& TournamentSaveState() { return Get().tournamentSaveState; }
    static MClass<TournamentCharacterList>& tournamentCharacterList() { return Get().tournamentCharacterList; }
    static MInt& TournamentSaveMode() { return Get().tournamentSaveMode; }
    static MBool& TournamentSecondChanged() { return Get().tournamentSecondChanged; }
    static MInt& BestSurvivalScore() { return Get().bestSurvivalScore; }
    static MBool& RateButtonClicked() { return Get().rateButtonClicked; }
    static MInt& PlayGameCountPerDay() { return Get().playGameCountPerDay; }
    static MInt& PlayGameCount() { return Get().playGameCount; }
    static MInt& DayID() { return Get().dayID; }
    static MInt& PlayDayCount() { return Get().playDayCount; }
    static MBool& CalmEffects() { return Get().calmEffects; }
    static MInt& HintsDone() { return Get().hintsDone; }
    static MBool& ShowInterstitials() { return Get().showInterstitials; }
    static MInt& CoinOwed() { return Get().coinOwed; }

    // Asks the store to write pending changes to storage at once.
    static void Save();

private:
    static Values& Get();
};

} // namespace vf
