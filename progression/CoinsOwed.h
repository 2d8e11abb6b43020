// The coins a reward owes while its coins fly to a counter. The whole sum is saved the moment the
// reward is won, and each landing moves its share into the balance, so a game killed mid-flight
// pays the rest at its next start instead of losing it.
#pragma once

namespace vf {

class CoinsOwed {
public:
    // A reward of `coins` is won; they are paid as they land.
    static void Owe(int coins);
    // `coins` of an owed reward land in the balance.
    static void Pay(int coins);
    // At start: whatever an earlier run still owed goes into the balance. Returns that amount.
    static int Settle();
};

} // namespace vf
