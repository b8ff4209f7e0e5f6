#include "engine/core/Wire.h"
#include "foundation/progress/ProgressManager.h"
#include "platform/ads/PlaceholderAdNetwork.h"
#include "platform/net/Reachability.h"
#include "services/ads/AdsHelper.h"
#include "services/ads/CycledQueue.h"
#include "services/ads/providers/VideoProvider.h"
#include "support/EngineTest.h"

namespace Services::Ads {
namespace {

using Outcomes = std::vector<std::string>;

class FakeDisplay final : public Platform::AdDisplay {
public:
    void ShowFullScreen(FullScreenAd shown) override {
        ad = std::move(shown);
        ++shownCount;
    }
    void ShowBanner(const Platform::BannerFormat&) override { hasBanner = true; }
    void HideBanner() override { hasBanner = false; }

    FullScreenAd ad;
    int shownCount = 0;
    bool hasBanner = false;
};

// Loads for ever, unless the test says otherwise.
class SlowProvider final : public VideoProvider {
public:
    SlowProvider(AdsManager& manager, Provider kind, float weight) : VideoProvider(manager, {}, weight), kind(kind) {}

    Provider provider() const override { return kind; }
    void GiveUp() { state(AdType::Interstitial) = AdState::Failed; }

    bool isLoaded = false;

private:
    bool IsReady(AdType) override { return isLoaded; }
    void Request(AdType type) override { state(type) = AdState::Loading; }
    void Show(AdType type) override { Report(type, AdState::Finished); }

    Provider kind;
};

AdsSettings SettingsFor(Provider kind, bool preloads = true) {
    return {{{kind, 1, {"app", "", "", ""}, {}}}, true, preloads, preloads};
}

class AdsTest : public Testing::EngineTest {
protected:
    void StartWith(AdsSettings settings) {
        Wire<Platform::AdNetwork>::Connect<Platform::PlaceholderAdNetwork>([this]() -> auto& { return display; });
        ads = Spawn<AdsManager>();
        ads->settings = std::move(settings);
        Step(0.5);
    }

    // The first is always drawn.
    std::pair<SlowProvider&, SlowProvider&> StartWithSlowProviders() {
        StartWith({{}, false});
        std::vector<std::unique_ptr<AdProviderBase>> providers;
        providers.push_back(std::make_unique<SlowProvider>(*ads, Provider::AdMob, 1.0f));
        providers.push_back(std::make_unique<SlowProvider>(*ads, Provider::VantaAds, 0.0f));
        auto& drawn = dynamic_cast<SlowProvider&>(*providers[0]);
        auto& spare = dynamic_cast<SlowProvider&>(*providers[1]);
        ads->SetupCustomProviders(std::move(providers));
        ads->Init(true, true);
        Step(0.5);
        return {drawn, spare};
    }

    void Ask(AdType type) {
        ads->ShowAd(
            type, [this](bool wasWatched) { outcomes.push_back(wasWatched ? "watched" : "skipped"); },
            [this](const std::string& error) { outcomes.push_back(error); });
        StepFrames(2);
    }

    void CloseAd(bool afterItsEnd) {
        if (afterItsEnd) display.ad.onEnded();
        display.ad.onClosed();
        StepFrames(2);
    }

    FakeDisplay display;
    Handle<AdsManager> ads;
    Outcomes outcomes;
};

TEST_F(AdsTest, RewardedVideoReportsWatchedOrClosedEarly) {
    StartWith(SettingsFor(Provider::IronSource));
    for (const bool isWatched : {true, false, true}) {
        const std::size_t answered = outcomes.size();
        Ask(AdType::RewardedVideo);
        EXPECT_EQ(outcomes.size(), answered) << "answered while the video was still running";
        CloseAd(isWatched);
    }
    EXPECT_EQ(outcomes, (Outcomes{"watched", "skipped", "watched"}));
}

TEST_F(AdsTest, InterstitialCountsOnceItIsUp) {
    StartWith(SettingsFor(Provider::IronSource));
    Ask(AdType::Interstitial);
    EXPECT_EQ(outcomes, Outcomes{"watched"});
    CloseAd(false);
    EXPECT_EQ(outcomes, Outcomes{"watched"});
    EXPECT_TRUE(ads->IsReady(AdType::Interstitial));
}

TEST_F(AdsTest, ProvidersStayOnceInitialised) {
    StartWith(SettingsFor(Provider::IronSource));
    ads->SetupProviders(SettingsFor(Provider::AdMob));
    Ask(AdType::RewardedVideo);
    EXPECT_EQ(ads->currentProvider(), Provider::IronSource);
    EXPECT_EQ(display.shownCount, 1);
}

TEST_F(AdsTest, EveryPlaceholderProviderAnswersOnceWithoutAPreload) {
    for (const Provider kind : {Provider::AdMob, Provider::AdColony, Provider::VantaAds, Provider::FacebookAdNetwork}) {
        SCOPED_TRACE(ToString(kind));
        outcomes.clear();
        StartWith(SettingsFor(kind, false));
        Ask(AdType::Interstitial);
        Ask(AdType::RewardedVideo);
        Step(1);
        EXPECT_EQ(outcomes, (Outcomes{"NoAds", "watched"}));
        EXPECT_EQ(ads->currentProvider(), kind);
    }
}

TEST_F(AdsTest, WithoutAUsableProviderEveryRequestStillGetsOneAnswer) {
    AdsSettings settings = SettingsFor(Provider::IronSource);
    settings.providers[0].Android.AppID.clear();
    StartWith(settings);
    for (const AdType type : {AdType::RewardedVideo, AdType::Interstitial, AdType::Test, AdType::Banner}) Ask(type);
    EXPECT_EQ(outcomes,
              (Outcomes{"NoAds", "NoAds", "watched", "Ad Type not supported!Use ShowBannerAD() method instead!"}));
}

TEST_F(AdsTest, FailsOfflineAndStartsWhenTheConnectionReturns) {
    Platform::Reachability::SetReachable(false);
    StartWith(SettingsFor(Provider::IronSource));
    Ask(AdType::RewardedVideo);

    Platform::Reachability::SetReachable(true);
    ads->OnInternerConnection(true);
    Step(0.5);
    EXPECT_TRUE(ads->IsReady(AdType::RewardedVideo));

    Platform::Reachability::SetReachable(false);
    Ask(AdType::RewardedVideo);
    EXPECT_EQ(outcomes, (Outcomes{"NoAds", "NoAds"}));
    EXPECT_EQ(display.shownCount, 0);
}

TEST_F(AdsTest, SecondRequestTakesOverTheRunningAd) {
    StartWith(SettingsFor(Provider::IronSource));
    Ask(AdType::RewardedVideo);
    Ask(AdType::RewardedVideo);
    CloseAd(true);
    EXPECT_EQ(outcomes, (Outcomes{"Failed", "watched"}));
    EXPECT_EQ(display.shownCount, 1);
}

TEST_F(AdsTest, SlowProviderIsReplacedOnlyAfterItsTime) {
    StartWithSlowProviders().second.isLoaded = true;
    Ask(AdType::Interstitial);
    Step(5.5);
    EXPECT_TRUE(outcomes.empty());
    Step(2);
    EXPECT_EQ(outcomes, Outcomes{"watched"});
    EXPECT_EQ(ads->currentProvider(), Provider::VantaAds);
}

TEST_F(AdsTest, AWatchedAdIsAnsweredThenTheNextIsPreloadedAndOnlyThenIsItsStateRaised) {
    SlowProvider& provider = StartWithSlowProviders().first;
    provider.isLoaded = true;
    Outcomes heard;
    ads->OnInterstitialState.Add([&](AdState state) {
        heard.push_back(fmt::format("{} while {}", ToString(state), ToString(ads->GetState(AdType::Interstitial))));
    });
    ads->ShowAd(AdType::Interstitial,
                [&](bool wasWatched) {
                    heard.push_back(wasWatched ? "watched" : "skipped");
                    provider.isLoaded = false;
                },
                {});
    StepFrames(2);
    EXPECT_EQ(heard, (Outcomes{"watched", "Finished while Loading"}));
}

TEST_F(AdsTest, ProviderThatStopsLoadingFailsTheRequest) {
    SlowProvider& provider = StartWithSlowProviders().first;
    Ask(AdType::Interstitial);
    provider.GiveUp();
    Step(0.3);
    EXPECT_EQ(outcomes, Outcomes{"NoAds"});
}

TEST_F(AdsTest, BannerShowsHidesAndReturns) {
    StartWith(SettingsFor(Provider::IronSource));
    int timesShown = 0;
    for (int round = 0; round < 2; ++round) {
        ads->ShowBannerAD(BannerPositon::TOP, BannerSize::LARGE, 0, 0, [&](bool isShown) { timesShown += isShown; });
        Step(0.3);
        EXPECT_TRUE(display.hasBanner);
        ads->HideBannerAD();
        EXPECT_FALSE(display.hasBanner);
    }
    EXPECT_EQ(timesShown, 2);
}

TEST_F(AdsTest, DrawFollowsTheWeights) {
    StartWith({{}, false});
    SlowProvider common(*ads, Provider::AdMob, 0.8f), rare(*ads, Provider::VantaAds, 0.2f);
    const Utilites::RandomList<SlowProvider> list({&common, &rare});
    SlowProvider* drawn = nullptr;
    int commonCount = 0;
    for (int i = 0; i < 1000; ++i) commonCount += list.GetRandom(drawn) && drawn == &common;
    EXPECT_NEAR(commonCount, 800, 60);
    EXPECT_FALSE(Utilites::RandomList<SlowProvider>().GetRandom(drawn));
    EXPECT_EQ(drawn, nullptr);
}

TEST_F(AdsTest, ANewWeightCountsOnceTheSumsAreUpdated) {
    StartWithSlowProviders();
    ads->SetProviderProbability(Provider::VantaAds, 1000);
    ads->SetProviderProbability(Provider::IronSource, 5);  // not among them
    ads->PreLoadNextInterstitial();
    EXPECT_EQ(ads->GetProviderType(AdType::Interstitial), Provider::AdMob) << "the old sum reaches only the first";

    ads->SetProviderProbability(Provider::AdMob, 0);
    ads->UpdateProbabilities();
    ads->PreLoadNextInterstitial();
    ads->PreLoadNextRewardedVideo();
    EXPECT_EQ(ads->GetProviderType(AdType::Interstitial), Provider::VantaAds);
    EXPECT_EQ(ads->GetProviderType(AdType::RewardedVideo), Provider::VantaAds);
}

TEST(CycledQueueTest, WrapsRound) {
    Utilites::CycledQueue<int> queue({7, 8, 9});
    for (const int expected : {7, 8, 9, 7}) EXPECT_EQ(queue.Next(), expected);
    EXPECT_EQ(queue.GetCurrent(), 8);
    EXPECT_FALSE(Utilites::CycledQueue<int>({}).Next());
}

TEST_F(AdsTest, PacingRoutineGivesUpOnASilentNetwork) {
    StartWithSlowProviders();
    Golf::GameData alwaysDue;
    alwaysDue.adSetting.SHOW_AFTER_LEVEL = alwaysDue.adSetting.SHOW_PER_LEVELS = 0;
    Golf::ProgressManager::OnRemoteSucces(alwaysDue);
    auto& helper = Spawn<AdsHelper>();
    helper.manager = ads;
    const RoutineHandle routine = helper.StartCoroutine(helper.ShowInterstitialCoroutine(2));
    Step(2.4);
    EXPECT_TRUE(routine.IsRunning());
    Step(0.2);
    EXPECT_FALSE(routine.IsRunning());
}

}  // namespace
}  // namespace Services::Ads
