/*
 * Drives a simulated ad network through loading, showing and closing ads, with a runtime that the
 * tests step frame by frame. A request never answers from inside the call: its outcome arrives as
 * an event in a later tick, so the tests act, tick, and then compare the recorded events. A fake
 * presenter stands in for the screen and keeps the callbacks, which lets a test decide when a
 * reward is earned or an ad closes. Consent and initialisation go through static calls that reach
 * the network added to the runtime. The last test covers reading the settings from JSON.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AdPresenter.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/RewardedAd.h"

namespace vf {
namespace {

// Puts nothing on screen; the test says when the ad is earned or closed.
struct FakePresenter final : AdPresenter {
    std::vector<std::string> shown;
    // Held until the test calls them, as a real ad card would when the player finishes or closes
    // it. They stay set after the close, so a test can also send a late or repeated word.
    std::function<void()> earned, closed;
    float seconds = 0;

    // An interstitial has no reward, so only the close callback is stored, and earned keeps
    // whatever it held before.
    void ShowInterstitial(float s, std::function<void()> c) override {
        shown.push_back("interstitial");
        seconds = s;
        closed = std::move(c);
    }
    void ShowRewarded(float s, std::function<void()> e, std::function<void()> c) override {
        shown.push_back("rewarded");
        seconds = s;
        earned = std::move(e);
        closed = std::move(c);
    }
};

// Settings with the parts the tests vary left open: the chance of a fill and the bounds of the
// load time. Equal bounds give a fixed time, and 0, 0 lets a load finish in the next frame.
AdNetworkSettings Settings(float fillRate, float loadMin, float loadMax) {
    AdNetworkSettings s;
    s.units = {"app-a", "inter-a", "reward-a", "app-i", "inter-i", "reward-i"};
    s.fillRate = fillRate;
    s.loadSecondsMin = loadMin;
    s.loadSecondsMax = loadMax;
    s.interstitialSeconds = 4;
    // Differs from the interstitial's 4 seconds, so the length handed to the presenter shows which
    // setting was used.
    s.rewardedVideoSeconds = 7;
    // The second adapter never becomes ready. Full consent for it alone must therefore not bring
    // an ad.
    s.adapters = {{"first", true}, {"second", false}};
    return s;
}

class AdNetworkTest : public ::testing::Test {
protected:
    // Brings the network up fully: presenter set, both adapters with consent, initialisation
    // requested. Tests that need one of these steps missing build their network by hand instead.
    void Start(AdNetworkSettings settings) {
        // The runtime takes ownership; the fixture keeps only a plain pointer, valid as long as rt
        // lives.
        network = &rt.Add(std::make_unique<AdNetwork>(rt, std::move(settings)));
        network->SetPresenter(&presenter);
        AdNetwork::SetConsent("first", {true, true, true});
        AdNetwork::SetConsent("second", {true, true, true});
        AdNetwork::Initialize(nullptr);
    }

    // The events an ad raised, in order.
    template <class Ad>
    void Record(Ad& ad) {
        // The subscriptions write into the fixture's single list, so two recorded ads would mix
        // their events. Tests with two ads record just the one they ask about.
        ad.OnAdLoaded.Subscribe([this] { events.push_back("loaded"); });
        ad.OnAdFailedToLoad.Subscribe([this](const std::string& m) { events.push_back("failed: " + m); });
        ad.OnAdOpening.Subscribe([this] { events.push_back("opening"); });
        ad.OnAdClosed.Subscribe([this] { events.push_back("closed"); });
        // Decided at compile time, so the reward events are not looked up on an interstitial,
        // which would otherwise have to declare them.
        if constexpr (std::is_same_v<Ad, RewardedAd>) {
            ad.OnUserEarnedReward.Subscribe([this] { events.push_back("earned"); });
            ad.OnAdFailedToShow.Subscribe([this](const std::string& m) { events.push_back("not shown: " + m); });
        }
    }

    // Runs frames until the ad has an outcome; the unscaled time it took.
    double LoadOutcome() {
        const double start = rt.unscaledTime();
        const size_t before = events.size();
        // Stops at the first new event or after 1000 frames, which is 10 seconds of simulated
        // time. The limit turns a load that never ends into a failed check instead of a hang.
        for (int i = 0; i < 1000 && events.size() == before; ++i) rt.Tick(0.01);
        EXPECT_GT(events.size(), before) << "a load always ends";
        return rt.unscaledTime() - start;
    }

    // A fixed seed makes the random load times the same in each run.
    Runtime rt{7};
    AdNetwork* network = nullptr;
    FakePresenter presenter;
    std::vector<std::string> events;
};

TEST_F(AdNetworkTest, ALoadTakesATimeBetweenTheBoundsAndComesInALaterFrame) {
    Start(Settings(1, 0.5f, 1.5f));
    auto ad = InterstitialAd::Create("inter-a");
    Record(*ad);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        events.clear();
        ad->LoadAd({});
        EXPECT_TRUE(events.empty()) << "never from inside the call";
        const double took = LoadOutcome();
        EXPECT_GE(took, 0.5 - 1e-6);
        // The outcome is seen only at the end of a frame, so it may come up to one step of 0.01
        // after the upper bound; the remaining 0.001 absorbs rounding.
        EXPECT_LE(took, 1.5 + 0.011);
        ASSERT_EQ(events, std::vector<std::string>{"loaded"});
        EXPECT_TRUE(ad->IsLoaded());
    }
}

TEST_F(AdNetworkTest, TheFillRateDecidesTheShareOfLoadsThatBringAnAdAndASeedRepeatsThem) {
    // Builds a fresh runtime for each call, so that the seed alone decides the result, and returns
    // one letter per load: L for an ad, F for none.
    auto outcomes = [](uint64_t seed) {
        Runtime runtime{seed};
        auto& net = runtime.Add(std::make_unique<AdNetwork>(runtime, Settings(0.3f, 0, 0)));
        AdNetwork::SetConsent("first", {true, true, true});
        AdNetwork::Initialize(nullptr);
        (void)net;
        auto ad = RewardedAd::Create("reward-a");
        std::string seen;
        ad->OnAdLoaded.Subscribe([&] { seen += 'L'; });
        ad->OnAdFailedToLoad.Subscribe([&](const std::string&) { seen += 'F'; });
        for (int i = 0; i < 400; ++i) {
            ad->LoadAd({});
            // Two frames give each load time to finish before the next begins. An overlap would
            // drop an outcome, and the length check for 400 letters would catch it.
            runtime.Tick(0.01);
            runtime.Tick(0.01);
        }
        return seen;
    };
    const std::string a = outcomes(3);
    ASSERT_EQ(a.size(), 400u);
    const double filled = static_cast<double>(std::count(a.begin(), a.end(), 'L')) / 400;
    // With 400 draws at 0.3 the standard deviation is about 0.023, so 0.08 leaves roughly three
    // and a half of them on either side.
    EXPECT_NEAR(filled, 0.3, 0.08);
    EXPECT_EQ(outcomes(3), a) << "the same seed, the same fills";
    EXPECT_NE(outcomes(4), a);
}

// Each case breaks one condition for serving an ad. The load time is 0 and the fill rate 1, so
// neither delay nor chance can explain the failure.
TEST_F(AdNetworkTest, LoadsThatCannotBeServedFailInTheNextFrameNamingWhy) {
    struct Case {
        const char* what;
        bool initialize;
        AdapterConsent consent;
        const char* unit;
        const char* message;
    };
    const Case cases[] = {
        {"before the network is initialised", false, {true, true, true}, "inter-a", "not initialized"},
        {"a unit the settings do not list", true, {true, true, true}, "inter-x", "\"inter-x\" is not an interstitial unit"},
        {"a rewarded unit asked for an interstitial", true, {true, true, true}, "reward-a", "is not an interstitial unit"},
        {"no ready adapter with the player's consent", true, {false, true, true}, "inter-a", "No fill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new runtime and network per case, so an initialisation from an earlier case cannot
        // carry over into this one.
        Runtime runtime;
        runtime.Add(std::make_unique<AdNetwork>(runtime, Settings(1, 0, 0)));
        AdNetwork::SetConsent("first", c.consent);
        // The second adapter never gets ready, so its consent does not serve.
        AdNetwork::SetConsent("second", {true, true, true});
        if (c.initialize) AdNetwork::Initialize(nullptr);
        auto ad = InterstitialAd::Create(c.unit);
        std::vector<std::string> seen;
        ad->OnAdLoaded.Subscribe([&] { seen.push_back("loaded"); });
        ad->OnAdFailedToLoad.Subscribe([&](const std::string& m) { seen.push_back(m); });
        ad->LoadAd({});
        EXPECT_TRUE(seen.empty());
        runtime.Tick(0.01);
        // Exactly one event: a failure must not be reported twice, nor be followed by a load.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_NE(seen[0].find(c.message), std::string::npos) << seen[0];
        EXPECT_FALSE(ad->IsLoaded());
    }
}

TEST_F(AdNetworkTest, InitialisationReportsEachAdapterInTheNextFrame) {
    // Set up without Start, because Start initialises with no callback and the report is what this
    // test is about.
    network = &rt.Add(std::make_unique<AdNetwork>(rt, Settings(1, 0, 0)));
    std::vector<AdapterStatus> reported;
    bool called = false;
    AdNetwork::Initialize([&](const std::vector<AdapterStatus>& states) {
        reported = states;
        called = true;
    });
    EXPECT_FALSE(called);
    rt.Tick(0.01);
    ASSERT_TRUE(called);
    // The adapter that is not ready is listed as well, marked as such, and the order is that of
    // the settings.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].name, "first");
    EXPECT_TRUE(reported[0].initialized);
    EXPECT_EQ(reported[1].name, "second");
    EXPECT_FALSE(reported[1].initialized);
}

TEST_F(AdNetworkTest, AReloadOrADestroyDropsTheOutcomeOfTheLoadBefore) {
    Start(Settings(1, 0.2f, 0.2f));
    auto ad = InterstitialAd::Create("inter-a");
    Record(*ad);
    ad->LoadAd({});
    // Half of the 0.2 second load time, so the first load is still pending when the second one
    // starts.
    rt.RunFor(0.1, 0.01);
    ad->LoadAd({}); // starts over: only this one completes
    // Long enough for both loads to have finished. A single "loaded" shows that the first was
    // dropped and not merely delayed.
    rt.RunFor(0.5, 0.01);
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});

    events.clear();
    ad->LoadAd({});
    ad->Destroy();
    rt.RunFor(0.5, 0.01);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ad->IsLoaded());

    // An ad its owner drops takes its pending load with it.
    auto dropped = InterstitialAd::Create("inter-a");
    Record(*dropped);
    dropped->LoadAd({});
    // The handle goes while its load is pending. A completion that still fired would reach the
    // recorder and show up as an event.
    dropped.reset();
    rt.RunFor(0.5, 0.01);
    EXPECT_TRUE(events.empty());
}

TEST_F(AdNetworkTest, ARewardedVideoWatchedToTheEndIsEarnedBeforeItClosesAndGameTimeWaitsForIt) {
    Start(Settings(1, 0, 0));
    auto ad = RewardedAd::Create("reward-a");
    Record(*ad);
    ad->LoadAd({});
    rt.Tick(0.01);
    ASSERT_TRUE(ad->IsLoaded());
    // Removes the "loaded" entry, so that the comparisons below start from the moment the ad is
    // shown.
    events.clear();

    ad->Show();
    ASSERT_EQ(presenter.shown, std::vector<std::string>{"rewarded"});
    EXPECT_FLOAT_EQ(presenter.seconds, 7);
    EXPECT_FALSE(ad->IsLoaded()) << "a shown ad is used up";
    EXPECT_TRUE(AdNetwork::IsShowingAd());
    // Taken while the ad is up. The next line runs a full second of frames, during which this
    // clock must not move.
    const double gameTime = rt.time();
    rt.RunFor(1, 0.01);
    EXPECT_DOUBLE_EQ(rt.time(), gameTime) << "game time stands still under the ad";
    EXPECT_EQ(events, std::vector<std::string>{"opening"});

    // The card's words are only noted here; the events follow in the next tick, with the reward
    // before the close.
    presenter.earned();
    presenter.closed();
    presenter.closed(); // a second word from the card changes nothing
    EXPECT_TRUE(AdNetwork::IsShowingAd()) << "until the close is delivered";
    rt.Tick(0.01);
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "earned", "closed"}));
    EXPECT_FALSE(AdNetwork::IsShowingAd());
    // Checked one frame after the close was delivered, when the hold on game time has been lifted.
    rt.Tick(0.01);
    EXPECT_GT(rt.time(), gameTime);
}

TEST_F(AdNetworkTest, AnAdThatCannotBeShownSaysSoAndShowsNothing) {
    Start(Settings(1, 0, 0));
    auto first = RewardedAd::Create("reward-a");
    auto second = RewardedAd::Create("reward-a");
    Record(*second);
    // Shown without ever being loaded. The refusal arrives as an event in the next tick, like
    // other outcomes.
    second->Show();
    rt.Tick(0.01);
    EXPECT_EQ(events, std::vector<std::string>{"not shown: it is not loaded"});

    first->LoadAd({});
    second->LoadAd({});
    rt.Tick(0.01);
    events.clear();
    // The first ad takes the screen and the second is refused. Only the second is recorded, so the
    // refusal is the single event expected.
    first->Show();
    second->Show();
    rt.Tick(0.01);
    EXPECT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(events, std::vector<std::string>{"not shown: another ad is on screen"});
    EXPECT_TRUE(second->IsLoaded()) << "the refused one stays ready";
}

TEST_F(AdNetworkTest, TakingThePresenterAwayClosesTheAdItShows) {
    Start(Settings(1, 0, 0));
    auto ad = InterstitialAd::Create("inter-a");
    Record(*ad);
    ad->LoadAd({});
    rt.Tick(0.01);
    ad->Show();
    // Happens while the ad is on screen. No card is left that could report the close, so the
    // network has to end the ad itself, or game time would stay held.
    network->SetPresenter(nullptr);
    rt.Tick(0.01);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "closed"}));
    EXPECT_FALSE(AdNetwork::IsShowingAd());
    EXPECT_FALSE(rt.gameTimeHeld());
    presenter.closed(); // the old card's late word is ignored
    rt.Tick(0.01);
    // Still the three events from before: the close must not be delivered a second time.
    EXPECT_EQ(events.size(), 3u);
}

TEST(AdNetworkSettingsTest, TheFileIsReadStrictlyNamingTheField) {
    const nlohmann::json good = nlohmann::json::parse(R"({
        "units": {"appID_Android": "a", "instertitial_Android": "b", "reward_Android": "c",
                  "appID_IOS": "d", "instertitial_IOS": "e", "reward_IOS": "f"},
        "network": {"fillRate": 0.5, "loadSecondsMin": 1, "loadSecondsMax": 2, "interstitialSeconds": 5,
                    "rewardedVideoSeconds": 8, "adapters": [{"name": "one"}, {"name": "two", "ready": false}]}})");
    Result<AdNetworkSettings> read = AdNetworkSettings::FromJson(good, "Ads.json");
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_FLOAT_EQ(read->fillRate, 0.5f);
    EXPECT_EQ(read->units.reward_IOS, "f");
    ASSERT_EQ(read->adapters.size(), 2u);
    // The first adapter has no "ready" field in the JSON, so this also fixes the default as true.
    EXPECT_TRUE(read->adapters[0].ready);
    EXPECT_FALSE(read->adapters[1].ready);

    struct Case {
        const char* pointer; // the value changed
        nlohmann::json value;
        const char* error;   // part of the message
    };
    // Each entry spoils one value of the valid file. Some are wrong only beside another field:
    // loadSecondsMax 0.5 is below the minimum of 1, and "b" is already the Android interstitial
    // unit.
    const Case cases[] = {
        {"/network/fillRate", 1.5, "fillRate"},
        {"/network/loadSecondsMax", 0.5, "loadSecondsMax"},
        {"/network/interstitialSeconds", 0, "interstitialSeconds"},
        {"/network/adapters", nlohmann::json::array(), "at least one mediation adapter"},
        {"/network/adapters/1/name", "one", "listed twice"},
        {"/units/reward_Android", "b", "must differ"},
        {"/units/appID_IOS", "has blank", "without blanks"},
        {"/network/speed", 3, "speed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        // A fresh copy each time, so the cases do not pile up and the error can come only from the
        // one change.
        nlohmann::json bad = good;
        // The pointer overwrites an existing value, or creates the member if there is none. That
        // is how "/network/speed" adds an unknown field.
        bad[nlohmann::json::json_pointer(c.pointer)] = c.value;
        Result<AdNetworkSettings> refused = AdNetworkSettings::FromJson(bad, "Ads.json");
        ASSERT_FALSE(refused.Ok());
        EXPECT_NE(refused.Error().find("Ads.json"), std::string::npos) << refused.Error();
        EXPECT_NE(refused.Error().find(c.error), std::string::npos) << refused.Error();
    }
}

} // namespace
} // namespace vf
