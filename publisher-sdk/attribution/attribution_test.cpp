#include "publisher-sdk/attribution/attribution.h"

#include <gmock/gmock.h>

#include "engine/core/game_object.h"
#include "engine/core/network_reachability.h"
#include "engine/core/transform.h"
#include "engine/storage/stored_settings.h"
#include "publisher-sdk/analytics/analytics_test_support.h"
#include "publisher-sdk/privacy/privacy_test_support.h"

namespace QuenloSDK::Module::Analytics::Attribution {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Entries are set one by one in the order listed. That order matters to the combining test, whose
// expected list follows it instead of sorting by key.
StringProperties Map(std::initializer_list<std::pair<std::string, std::string>> pairs) {
    StringProperties m;
    for (const auto& [k, v] : pairs) m.Set(k, v);
    return m;
}

class AttributionTest : public Testing::AnalyticsFixture {
protected:
    // Subscribes a handler that flattens each report to text, for example "A=1;b=2;", and appends
    // it to _reports. Call it before the first OnConversion, since the handler only sees reports
    // raised after it is added. It captures the fixture, so the source must not raise events once
    // the fixture is gone.
    std::vector<std::string> Reports(AttributionConversionSource& source) {
        std::vector<std::string> out;
        source.OnConversionDataReceived().Add([this](IConversionSource&, const Properties& p) {
            std::string text;
            for (const auto& [k, v] : p) text += k + "=" + v.ToString() + ";";
            _reports.push_back(text);
        });
        return out;
    }
    std::vector<std::string> _reports;
};

// Four conversions give two reports. The second differs from the first only in is_first_launch,
// which does not make it a new attribution. The third has a new idfa, so it is reported although
// the idfa itself is stripped from the text. The fourth is made up of advertising ids alone and
// yields no report; its upper-case IDFA shows that key case does not matter for the stripping.
TEST_F(AttributionTest, ConversionDataIsReportedOncePerAttributionWithoutAdvertisingIds) {
    AttributionConversionSource source;
    Reports(source);
    source.OnConversion(Map({{"b", "2"}, {"A", "1"}, {"idfa", "X"}, {"is_first_launch", "true"}}));
    source.OnConversion(
        Map({{"b", "2"}, {"A", "1"}, {"idfa", "X"}, {"is_first_launch", "false"}}));  // same attribution
    source.OnConversion(
        Map({{"b", "2"}, {"A", "1"}, {"idfa", "Y"}, {"is_first_launch", "false"}}));  // idfa counts
    source.OnConversion(Map({{"IDFA", "Z"}, {"advertising_id", "W"}}));               // nothing left
    // A comes before b although b was set first, so a report does not keep the insertion order.
    EXPECT_THAT(_reports, ElementsAre("A=1;b=2;is_first_launch=true;", "A=1;b=2;is_first_launch=false;"));
}

TEST_F(AttributionTest, DeepLinkAndConversionCombineWhenTheDeepLinkComesFirst) {
    auto& hub = AttributionEvents::Instance();
    std::vector<std::string> combined;
    // The callback is registered before any data exists and fires once both halves are in. It
    // writes to a local by reference, so it must not run after this test body ends.
    hub.RegisterCombinedDeepLinkDataCallback([&](const CombinedDeepLinkData& d) {
        for (const auto& [k, v] : d.CombinedDeepLink) combined.push_back(k + "=" + v);
    });
    hub.ConversionDataSuccess.Add([](const StringProperties&) {});
    hub.HandleDeepLink({DeepLinkStatus::Found, Map({{"a", ""}, {"b", "x"}})});
    hub.HandleConversion(R"({"a": "1", "b": "y", "c": "z", "af_status": "non-organic"})");
    // The deep link wins where both sides have a value, so b is x and not y. Its empty value for a
    // counts as missing and is filled with 1 from the conversion. Keys found only in the
    // conversion, c and af_status, are carried over.
    EXPECT_THAT(combined, ElementsAre("a=1", "b=x", "c=z", "af_status=non-organic"));
    // The status match is case-sensitive: "non-organic" gives false here, while "Non-organic"
    // gives true in the adapter test further down.
    EXPECT_EQ(hub.Combined().IsNonOrganicInstall, false);
    const auto& record = hub.Combined();
    EXPECT_EQ(record["c"], "z");
    EXPECT_EQ(record.GetDeepLinkValue("b"), "x");
    EXPECT_EQ(record.GetConversionValue("b"), "y");
    // The per-source getters read one side only. A key that only the conversion has gives nullopt
    // for the deep link, even though the combined record contains it.
    EXPECT_EQ(record.GetDeepLinkValue("c"), std::nullopt);
    EXPECT_EQ(
        record.ToString(),
        R"(IsFirstLaunch: False; IsNonOrganicInstall: False; CombinedDeepLink: {"a":"1","b":"x","c":"z","af_status":"non-organic"})");
    // Ready: later callers get it at once.
    int late = 0;
    hub.RegisterCombinedDeepLinkDataCallback([&](const CombinedDeepLinkData&) { ++late; });
    EXPECT_EQ(late, 1);
}

// Order decides the outcome: data is combined only when the deep link is already there as the
// conversion arrives. A deep link that comes second does not trigger the callback, even though the
// callback was registered before it.
TEST_F(AttributionTest, ADeepLinkAfterTheConversionNeverCombines) {
    auto& hub = AttributionEvents::Instance();
    hub.ConversionDataSuccess.Add([](const StringProperties&) {});
    hub.HandleConversion(R"({"a": "1"})");
    int calls = 0;
    hub.RegisterCombinedDeepLinkDataCallback([&](const CombinedDeepLinkData&) { ++calls; });
    hub.HandleDeepLink({DeepLinkStatus::Found, Map({{"a", "2"}})});
    EXPECT_EQ(calls, 0);
}

TEST_F(AttributionTest, OutsideInputIsReadDefensivelyAndNotLogged) {
    struct Case {
        std::string text;
        bool read;
    };
    // Only a flat JSON object is read; strings, numbers, booleans and null are all fine as values.
    // An array at the root, a nested object, a string one character over MaxTextLength and plain
    // text each give an empty result. The message is cut to 40 characters so the oversized case
    // does not flood the output.
    for (const auto& c :
         std::vector<Case>{{R"({"a": "1", "n": 3, "t": true, "z": null})", true},
                           {"[1]", false},
                           {R"({"nested": {"x": "1"}})", false},
                           {"{\"a\": \"" + std::string(MaxTextLength + 1, 'q') + "\"}", false},
                           {"not json", false}})
        EXPECT_EQ(ParseConversion(c.text).has_value(), c.read) << c.text.substr(0, 40);

    // A deep link needs the Found status, at least one entry and no empty key. The three rejected
    // cases each break exactly one of these rules.
    EXPECT_TRUE(IsDeepLinkAcceptable({DeepLinkStatus::Found, Map({{"level", "3"}})}));
    EXPECT_FALSE(IsDeepLinkAcceptable({DeepLinkStatus::Error, Map({{"level", "3"}})}));
    EXPECT_FALSE(IsDeepLinkAcceptable({DeepLinkStatus::Found, {}}));
    EXPECT_FALSE(IsDeepLinkAcceptable({DeepLinkStatus::Found, Map({{"", "3"}})}));

    auto& hub = AttributionEvents::Instance();
    hub.ConversionDataSuccess.Add([](const StringProperties&) {});
    // The same address goes in as a plain value, inside an array and through a deep link. The
    // payload must not show up in the Log or Error lines on any of these routes, because it may
    // hold personal data.
    hub.HandleConversion(R"({"email": "someone@example.org"})");
    hub.HandleConversion(R"({"email": ["someone@example.org"]})");
    hub.HandleDeepLink({DeepLinkStatus::Found, Map({{"email", "someone@example.org"}})});
    for (auto type : {::Engine::LogType::Log, ::Engine::LogType::Error})
        for (const auto& line : Logs(type)) EXPECT_EQ(line.find("someone@"), std::string::npos) << line;
}

// A module that writes down what the adapter asks of it.
class RecordingModule final : public AbstractAttributionModule {
public:
    // Keeps a reference to the caller's vector, so that vector must outlive every call made on the
    // module.
    explicit RecordingModule(std::vector<std::string>& log) : _log(log) {}
    void Install() override { _log.push_back("install"); }
    // Records whether the base class already holds a listener, which proves that the adapter hands
    // it over before Init and not after.
    void Init() override { _log.push_back(std::string("init listener=") + (_listener ? "yes" : "no")); }
    void Start() override { _log.push_back("start"); }
    void SetDebug(bool isDebug) override { _log.push_back(isDebug ? "debug on" : "debug off"); }

private:
    std::vector<std::string>& _log;
};

// Stands for a factory that fails to produce a listener. Its type name is fixed text because the
// adapter's error message quotes it.
class NoListenerFactory final : public IAttributionListenerFactory {
public:
    std::shared_ptr<IAttributionListener> CreateListener() override { return nullptr; }
    std::string FullTypeName() const override { return "Tests.NoListenerFactory"; }
};

class AttributionAdapterTest : public Testing::AnalyticsFixture {
protected:
    // Boots the service in the order the bindings need. beforeStart runs after RegisterTypes and
    // before Configure, so a test's own bindings are in place when the service is built. The ten
    // frames give deferred work, such as SDK callbacks, time to arrive. The ASSERT macros need a
    // void function, and on failure they leave this helper only.
    void Start(const std::function<void()>& beforeStart = {}) {
        AttributionAnalyticsConfiguration::RegisterTypes();
        if (beforeStart) beforeStart();
        AttributionAnalyticsConfiguration::Configure();
        BindAdSettings();
        StartSdk(true);
        Frames(10);
        _manager = Core::Quenlo::ServiceLocator()->Resolve<IAnalyticsManager>();
        ASSERT_TRUE(_manager);
        _service = _manager->GetService<AttributionAnalyticsService>();
        ASSERT_TRUE(_service);
    }
    // Gives one text per event: the name, then " key=value" for each parameter, as in "custom
    // f=1.5 n=2". An event without parameters is just its name.
    static std::vector<std::string> Sent() {
        std::vector<std::string> out;
        for (const auto& e : LocalAttributionSdk::Instance().Events) {
            std::string text = e.Name;
            for (const auto& [k, v] : e.Parameters) text += " " + k + "=" + v;
            out.push_back(text);
        }
        return out;
    }
    // Both pointers stay null until Start has run, so a test that skips Start can use only static
    // functions and singletons.
    std::shared_ptr<IAnalyticsManager> _manager;
    std::shared_ptr<AttributionAnalyticsService> _service;
};

TEST_F(AttributionAdapterTest, StartsTheSdkWithTheCallbackObjectModulesAndConsentAndDeliversOnALaterFrame) {
    auto& sdk = LocalAttributionSdk::Instance();
    // The local SDK delivers these while it starts up, so they must be set before Start.
    sdk.ConversionText = R"({"af_status": "Non-organic", "campaign": "c1"})";
    sdk.DeepLink = DeepLinkResult{DeepLinkStatus::Found, Map({{"level", "3"}})};
    std::vector<std::string> log;
    int inits = 0, starts = 0;
    auto& hub = AttributionEvents::Instance();
    // Subscribed before Start because both events fire during it and drop their subscribers
    // afterwards; a later subscription would miss them.
    hub.SdkInitCalled.Add([&] { ++inits; });
    hub.SdkStartCalled.Add([&] { ++starts; });
    Start([&] {
        auto module = std::make_shared<RecordingModule>(log);
        Core::Quenlo::ServiceLocator()->Bind<IAttributionModule>()->FromInstance(module);
    });
    // With no consent manager bound, the SDK is told that the user is not subject to GDPR. The
    // exact list also fixes the order: debug and init come first, and consent is settled before
    // start.
    EXPECT_THAT(sdk.Calls, ElementsAre("debug true", "init no-key  callback", "notSubjectToGDPR", "start"));
    EXPECT_THAT(log, ElementsAre("install", "debug on", "init listener=yes", "start"));
    // The adapter's own module takes the first place and the bound one is added to it instead of
    // replacing it.
    ASSERT_EQ(_service->Modules().size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<MainAttributionModule>(_service->Modules()[0]));
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(starts, 1);
    hub.NotifySdkStartCalled();  // subscribers were dropped when it fired
    EXPECT_EQ(starts, 1);

    EXPECT_EQ(hub.Combined().IsNonOrganicInstall, true);
    // level comes from the deep link and campaign from the conversion, so finding both here shows
    // that the two halves were combined.
    EXPECT_EQ(hub.Combined().GetCombinedDeepLinkValue("level"), "3");
    EXPECT_EQ(hub.Combined().GetCombinedDeepLinkValue("campaign"), "c1");
    auto listener = Core::Quenlo::ServiceLocator()->Resolve<IAttributionListener>();
    ASSERT_TRUE(listener && listener->Component());
    EXPECT_EQ(listener->Component()->gameObject()->name(), "AttributionListener");
    // The callback object sits below the analytics manager's persistent object.
    EXPECT_EQ(listener->Component()->transform()->parent()->gameObject()->name(), "AnalyticsManager");
}

// Binding a consent manager switches the consent call: the SDK collects the TCF data itself, and
// the call that declares GDPR not applicable must not be made as well.
TEST_F(AttributionAdapterTest, ABoundConsentManagerLetsTheSdkCollectTheConsentData) {
    Start([] {
        Core::Quenlo::ServiceLocator()
            ->Bind<::QuenloSDK::Module::PrivacyPolicy::IConsentManager>()
            ->FromInstance(std::make_shared<::QuenloSDK::Module::PrivacyPolicy::Testing::FakeConsentManager>(
                true, false));
    });
    EXPECT_THAT(LocalAttributionSdk::Instance().Calls, ::testing::Contains("enableTCFDataCollection"));
    EXPECT_THAT(LocalAttributionSdk::Instance().Calls,
                ::testing::Not(::testing::Contains("notSubjectToGDPR")));
}

TEST_F(AttributionAdapterTest, AFactoryWithoutAListenerLeavesTheAdapterRunningWithoutCallbacks) {
    LocalAttributionSdk::Instance().ConversionText = R"({"a": "1"})";
    Start([] {
        Core::Quenlo::ServiceLocator()->Bind<IAttributionListenerFactory>()->FromInstance(
            std::make_shared<NoListenerFactory>());
    });
    // A null listener is reported twice, by the code that used the factory and by the hub that was
    // given the null. The superset match tolerates further errors.
    EXPECT_THAT(Logs(::Engine::LogType::Error),
                ::testing::IsSupersetOf(
                    {"Quenlo:E: AttributionListener must be non-null. Not valid factory was provided: "
                     "Tests.NoListenerFactory",
                     "Quenlo:E: AttributionEvents: AttributionListener cannot be null"}));
    EXPECT_THAT(LocalAttributionSdk::Instance().Calls, ::testing::Contains("init no-key  no-callback"));
    // The SDK had a conversion text to deliver, but without a callback object it never reaches the
    // hub. The service itself stays available.
    EXPECT_FALSE(AttributionEvents::Instance().Combined().Conversion.has_value());
    EXPECT_TRUE(_manager->GetService<AttributionAnalyticsService>());
}

TEST_F(AttributionAdapterTest, CallbacksByNameReachTheHubAndItsLinkEvents) {
    Start();
    auto listener = _service->Listener();
    ASSERT_TRUE(listener && listener->Component());
    auto& hub = AttributionEvents::Instance();
    std::vector<std::string> raised;
    hub.InviteLinkGenerated.Add([&](const std::string& l) { raised.push_back("invite " + l); });
    hub.InviteLinkGeneratedFailure.Add([&](const std::string& e) { raised.push_back("invite failed " + e); });
    hub.CrossPromoLinkGenerated.Add([&](const std::string& l) { raised.push_back("crosspromo " + l); });
    ::Engine::Debug::ClearCaptured();
    // Only non-blank links and the invite failure raise one of the three events. A blank link,
    // whether a space or empty, gives a warning instead. The app-open callbacks and the unknown
    // name raise none of these events and log no warning.
    const std::pair<const char*, const char*> calls[] = {{"onInviteLinkGenerated", "https://x/i"},
                                                         {"onInviteLinkGenerated", " "},
                                                         {"onInviteLinkGeneratedFailure", "timeout"},
                                                         {"onOpenStoreLinkGenerated", "https://x/s"},
                                                         {"onOpenStoreLinkGenerated", ""},
                                                         {"onAppOpenAttribution", "{}"},
                                                         {"onAppOpenAttributionFailure", "e"},
                                                         {"unknown", "u"}};
    for (const auto& [method, argument] : calls) listener->Component()->OnSdkMessage(method, argument);
    EXPECT_THAT(raised, ElementsAre("invite https://x/i", "invite failed timeout", "crosspromo https://x/s"));
    // The rejected link is appended to the message, so the first line ends in two spaces and the
    // second in one.
    EXPECT_THAT(Logs(::Engine::LogType::Warning),
                ElementsAre("Quenlo:W: AttributionEvents: Empty Invite link generated:  ",
                            "Quenlo:W: AttributionEvents: Empty CrossPromo link generated: "));
    // A second listener is refused.
    hub.SetAttributionListener(std::make_shared<AttributionCallbacks>(::Engine::Ref<AttributionListener>{}));
    // The two blank-link warnings are still captured, so this looks for one line instead of
    // matching the whole log.
    EXPECT_THAT(Logs(::Engine::LogType::Warning),
                ::testing::Contains(
                    "Quenlo:W: AttributionEvents: AttributionListener is already set. Setting ignored"));
    // A destroyed component drops its subscribers and reports no component.
    ::Engine::Object::DestroyImmediate(listener->Component()->gameObject().Get());
    EXPECT_FALSE(listener->Component());
    EXPECT_TRUE(listener->InviteLinkGenerated().IsEmpty());
}

TEST_F(AttributionAdapterTest, EventsGoOutAsTextAndAdsReportMilestonesAndRevenueOfEveryType) {
    ::Engine::Testing::WriteFile(_content / "resources/AnalyticsEventsOverrideSettings.asset.json",
                                 R"({"$type": "QuenloSDK.Module.Analytics.AnalyticsEventsOverrideSettings",
                                     "ModulesToOverride": "Attribution",
                                     "_overridableModulesData": [{"AnalyticsModule": "Attribution",
                                         "RewardedEventsOverride": [3, 7]}]})");
    Start();
    // Startup sends its own calls, so both records are emptied to leave only what this test
    // causes.
    LocalAttributionSdk::Instance().Events.clear();
    LocalAttributionSdk::Instance().Calls.clear();
    Properties p;
    p.Set("f", ::Engine::Boxed::From(1.5));
    p.Set("n", ::Engine::Boxed::From(2));
    _service->SendEvent("custom", &p, false);

    auto ads = _manager->AnalyticsMediationAdsService();
    Testing::TestAdParams ad;
    ad.Type = AdType::RewardedVideo;
    // Eight rewarded views pass the overridden marks 3 and 7, so exactly two events go out; the
    // views in between send none.
    for (int i = 0; i < 8; ++i) ads->SendAdFullyWatched(ad);
    ad.Type = AdType::Interstitial;
    for (int i = 0; i < 5; ++i)
        ads->SendAdFullyWatched(ad);  // the override's interstitial counts stay 5, 10, 15
    ::Engine::Debug::ClearCaptured();
    // A banner has no watched milestone and only causes a warning, yet its revenue is still passed
    // on below. The two paths filter ad types differently.
    ad.Type = AdType::Banner;
    ads->SendAdFullyWatched(ad);
    EXPECT_THAT(Logs(::Engine::LogType::Warning),
                ElementsAre("Quenlo:W: AttributionAnalyticsMediationAds: Not supported AdType (Banner)"));
    ads->SendAdImpressionReceived(ad);
    ad.Type = AdType::Interstitial;
    ad.Mediation = "Editor";
    ads->SendAdImpressionReceived(ad);
    EXPECT_THAT(Sent(),
                ElementsAre("custom f=1.5 n=2", "af_ad_reward3", "af_ad_reward7", "af_ad_interstitial5"));
    // The network code follows the mediation name: the test ad's default gives 3, and switching to
    // Editor gives 13.
    EXPECT_THAT(LocalAttributionSdk::Instance().Calls,
                ElementsAre("adRevenue net 3 USD 0.5", "adRevenue net 13 USD 0.5"));
    EXPECT_THAT(Logs(::Engine::LogType::Error), ::testing::IsEmpty());
}

TEST_F(AttributionAdapterTest, MediationNamesMapToTheSdksNetworkCodes) {
    // Editor and Other share code 13, but only Other logs an error. Editor is a known name, while
    // 13 is also the fallback for names that are not.
    const std::pair<const char*, int> cases[] = {
        {"LocalMediation", 3}, {"AltMediation", 2}, {"Editor", 13}, {"Other", 13}};
    for (const auto& [name, code] : cases)
        EXPECT_EQ(AttributionAnalyticsMediationAds::ConvertMediationNameToMediationNetwork(name), code)
            << name;
    EXPECT_THAT(Logs(::Engine::LogType::Error), ElementsAre("Quenlo:E: Not supported mediation: Other."));
}

// Each win sends af_level_achieved with its level, and level 5 adds the thinned event
// af_level_achieved5. The lost level 7 sends nothing. Winning level 5 again repeats the numbered
// event but not the thinned one.
TEST_F(AttributionAdapterTest, WinsAreReportedThinnedAndForEveryLevelWithItsNumber) {
    Start();
    LocalAttributionSdk::Instance().Events.clear();
    auto game = _manager->AnalyticsGameService();
    for (int level = 4; level <= 6; ++level) {
        game->NotifyLevelStart(level, "", nullptr);
        game->NotifyLevelCompleted(level, "", true, nullptr);
    }
    game->NotifyLevelCompleted(7, "", false, nullptr);
    game->NotifyLevelCompleted(5, "", true, nullptr);  // below the highest reported win
    EXPECT_THAT(Sent(), ElementsAre("af_level_achieved af_level=4", "af_level_achieved5",
                                    "af_level_achieved af_level=5", "af_level_achieved af_level=6",
                                    "af_level_achieved af_level=5"));
}

TEST_F(AttributionAdapterTest, CrossPromotionImpressionsAndClicksAreAttributed) {
    LocalAttributionSdk::Instance().StoreLink = "https://store/link";
    Start();
    auto& sdk = LocalAttributionSdk::Instance();
    sdk.Calls.clear();
    Testing::TestCrossPromoParams p;
    _manager->AnalyticsCrossPromoAdsService()->SendAdImpressionReceived(p);
    p.Type = AdType::InGameAds;
    _manager->AnalyticsCrossPromoAdsService()->SendAdImpressionReceived(p);
    auto processor = Core::Quenlo::ServiceLocator()->Resolve<Core::ICrossPromoClickProcessor>();
    ASSERT_TRUE(processor);
    // Resolving twice must give the same object, so clicks from different callers go through one
    // processor.
    EXPECT_EQ(processor, Core::Quenlo::ServiceLocator()->Resolve<Core::ICrossPromoClickProcessor>());
    processor->OnClick(p);
    ::Engine::Network::set_internetReachability(::Engine::NetworkReachability::NotReachable);
    // The second click runs offline to compare both paths. Reachability is global state and is set
    // back right after, or later tests would run offline too.
    processor->OnClick(p);
    ::Engine::Network::set_internetReachability(::Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    const std::string impression =
        R"({"af_adset":"crosspromo_banner","af_ad":"hero video","af_ad_id":"cr7","af_siteid":"RopeGunGame"})";
    // The click data carries af_campaign, which the impression data leaves out; both calls also
    // pass the campaign as a separate argument.
    const std::string click =
        R"({"af_adset":"crosspromo_banner","af_ad":"hero video","af_ad_id":"cr7","af_campaign":"spring&sale","af_siteid":"RopeGunGame"})";
    EXPECT_THAT(sdk.Calls, ElementsAre("crossPromoImpression com.example.other spring&sale " + impression,
                                       "crossPromoImpression com.example.other spring&sale " + impression,
                                       "attributeAndOpenStore com.example.other spring&sale " + click,
                                       "attributeAndOpenStore com.example.other spring&sale " + click));
    // Both clicks reach the SDK, but only one of them opens a URL. Values are percent-encoded: the
    // & in "spring&sale" becomes %26, as it would otherwise start a new query parameter.
    EXPECT_THAT(
        AttributionCrossPromoClickProcessor::OpenedUrls(),
        ElementsAre("https://app.attribution.example/com.example.other?af_adset=crosspromo_banner&"
                    "af_ad=hero%20video&af_ad_id=cr7&af_campaign=spring%26sale&af_siteid=RopeGunGame"));
    // The store link arrives through a deferred callback, so some frames must pass before it is
    // logged.
    Frames(2);
    EXPECT_THAT(Logs(), ::testing::Contains("Quenlo:I: CrossPromo link: https://store/link"));
}

TEST_F(AttributionAdapterTest, TheUserIdIsRelayedAtStartAndWhenItChangesEveryThirtySeconds) {
    auto receiver = std::make_shared<Testing::RecordingReceiver>();
    LocalAttributionSdk::Instance().UserId = "A";
    Start(
        [&] { Core::Quenlo::ServiceLocator()->Bind<Testing::RecordingReceiver>()->FromInstance(receiver); });
    EXPECT_THAT(receiver->AttributionIds, ElementsAre("A"));
    LocalAttributionSdk::Instance().UserId = "B";
    // At 0.02 s a frame, 1000 frames stay short of the 30 s check, so the new id is not seen yet.
    // The next 600 bring the total to about 32 s and pass it.
    Frames(1000);  // 20 s
    EXPECT_THAT(receiver->AttributionIds, ElementsAre("A"));
    Frames(600);
    EXPECT_THAT(receiver->AttributionIds, ElementsAre("A", "B"));
    // Another 32 s covers at least one more check, which shows that ids are compared and not
    // simply sent again.
    Frames(1600);  // unchanged: not passed on again
    EXPECT_THAT(receiver->AttributionIds, ElementsAre("A", "B"));
}

}  // namespace
}  // namespace QuenloSDK::Module::Analytics::Attribution
