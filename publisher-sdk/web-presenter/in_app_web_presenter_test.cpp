/*
 * Installs the module as an application would and drives the presenter through its view, using
 * UserClose and FailLoad in place of a user and a network. Results are read from the view's
 * recorded state, the list of raised events and the captured log. One last test starts the whole
 * SDK to check that this presenter stays the bound one.
 */
#include "publisher-sdk/web-presenter/in_app_web_presenter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/screen.h"
#include "engine/core/url_opener.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/web-presenter/web_presenter_installer.h"

namespace QuenloSDK::Module::WebPresenter {
namespace {

using ::QuenloSDK::Module::Core::IWebPresenter;
using ::QuenloSDK::Module::Core::IWebView;
using ::QuenloSDK::Module::Core::Quenlo;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Starts from the current profile so that its other values stay, and drops the safe area, which
// belonged to the former size.
void SetScreen(int width, int height) {
    ::Engine::DeviceProfile profile = ::Engine::Device::profile();
    profile.width = width;
    profile.height = height;
    profile.safeArea.reset();
    ::Engine::Device::SetProfile(profile);
}

class InAppWebPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The refusal and load error messages are written at Info level, and the tests read them
        // from the log.
        Quenlo::Logger()->SetLogLevel(::QuenloSDK::Module::Core::LogLevel::Info);
        // The size is set before the presenter exists, so its first full-screen frame is 1080 by
        // 1920.
        SetScreen(1080, 1920);
        ::Engine::Step(0.02);
        // Adds the component to the root object at once; the step after it lets Start subscribe to
        // size changes, which the rotation test needs.
        WebPresenterConfiguration::Configure();
        ::Engine::Step(0.02);  // the presenter starts
        presenter = Quenlo::Instance()->RootObject()->GetComponent<InAppWebPresenter>();
        ASSERT_TRUE(presenter);
        auto view = Quenlo::ServiceLocator()->Resolve<IWebView>();
        ASSERT_TRUE(view);
        ::Engine::Debug::ClearCaptured();
        // Listens through the resolved IWebView while the tests call the component, which also
        // proves that both are the same object.
        view->OnShowed().Add([this] { events.push_back("showed"); });
        view->OnClosed().Add([this] { events.push_back("closed"); });
    }
    static std::vector<std::string> Infos() {
        return ::Engine::Debug::CapturedMessages(::Engine::LogType::Log);
    }
    ::Engine::Ref<InAppWebPresenter> presenter;
    std::vector<std::string> events;
};

TEST_F(InAppWebPresenterTest, ShowOpensOneFullScreenViewWithTheToolbar) {
    // Goes through the SDK's own accessor, so the binding is covered as well as the component.
    Quenlo::WebPresenter()->Show("https://example.org/privacy");
    auto view = presenter->View();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Url(), "https://example.org/privacy");
    EXPECT_TRUE(view->IsShown());
    EXPECT_EQ(view->TransitionSeconds(), 0.4f);
    EXPECT_EQ(view->Frame(), ::Engine::Rect(0, 0, 1080, 1920));
    EXPECT_TRUE(view->GetToolbar().shown && view->GetToolbar().navigationButtons);
    EXPECT_EQ(view->GetToolbar().doneButtonText, "CLOSE");
    EXPECT_EQ(view->GetToolbar().backgroundColor, ::Engine::Color(1, 1, 1, 1));
    EXPECT_EQ(view->GetToolbar().titleColor, ::Engine::Color(0, 0, 0, 1));
    EXPECT_TRUE(view->ZoomEnabled());
    EXPECT_THAT(events, ElementsAre("showed"));
    EXPECT_THAT(::Engine::UrlOpener::OpenedUrls(), IsEmpty());  // not the browser
}

TEST_F(InAppWebPresenterTest, ASecondShowIsRefusedAndTheOpenPageStays) {
    presenter->Show("https://example.org/privacy");
    presenter->Show("https://example.org/terms");
    EXPECT_THAT(events, ElementsAre("showed"));
    EXPECT_EQ(presenter->Url(), "https://example.org/privacy");
    // Counts components on the root object, because a second view could exist there without the
    // presenter pointing to it.
    EXPECT_EQ(Quenlo::Instance()->RootObject()->GetComponents<EmbeddedWebView>().size(), 1u);
    EXPECT_THAT(
        Infos(),
        ElementsAre(
            "Quenlo:I: Can't open url 'https://example.org/terms', cause web view already displayed!"));
}

TEST_F(InAppWebPresenterTest, ClosingForgetsTheViewAndAllowsANewOne) {
    presenter->Show("https://example.org/privacy");
    // A copy of the reference, since the presenter drops its own during the close.
    auto first = presenter->View();
    first->UserClose();
    // The closed event is raised inside UserClose, before the engine has removed the view in the
    // next step.
    EXPECT_THAT(events, ElementsAre("showed", "closed"));
    EXPECT_FALSE(presenter->IsWebViewActive());
    EXPECT_EQ(presenter->Url(), "");
    ::Engine::Step(0.02);
    EXPECT_FALSE(first);  // destroyed
    presenter->Show("https://example.org/terms");
    ASSERT_TRUE(presenter->View());
    EXPECT_EQ(presenter->View()->Url(), "https://example.org/terms");
    EXPECT_THAT(events, ElementsAre("showed", "closed", "showed"));
}

TEST_F(InAppWebPresenterTest, LoadErrorsAreLoggedAndTheViewStaysOpen) {
    presenter->Show("https://example.org/privacy");
    presenter->View()->FailLoad(404, "not found");
    EXPECT_THAT(
        Infos(),
        ElementsAre(
            "Quenlo:I: URL 'https://example.org/privacy' load failed with status '404', error: 'not found'"));
    EXPECT_TRUE(presenter->IsWebViewActive());
}

TEST_F(InAppWebPresenterTest, RotatingTheDeviceRefitsTheOpenView) {
    presenter->Show("https://example.org/privacy");
    // Swaps width and height; the new size reaches the view through the orientation service within
    // the following frames.
    SetScreen(1920, 1080);
    ::Engine::StepFrames(2, 0.02);
    EXPECT_EQ(presenter->View()->Frame(), ::Engine::Rect(0, 0, 1920, 1080));
}

TEST_F(InAppWebPresenterTest, TheSdkStartKeepsTheModulesPresenter) {
    Quenlo::Initialize();
    // Waits at most ten frames and stops early once the SDK is ready, so a start that hangs fails
    // the assertion instead of looping forever.
    for (int i = 0; i < 10 && !Quenlo::IsInitialized(); ++i) ::Engine::Step(0.02);
    ASSERT_TRUE(Quenlo::IsInitialized());
    // The cast matters: with several base classes the IWebPresenter part may lie at another
    // address than the component itself.
    EXPECT_EQ(Quenlo::WebPresenter().get(), static_cast<IWebPresenter*>(presenter.Get()));
    EXPECT_FALSE(
        Quenlo::Instance()->RootObject()->GetComponent<::QuenloSDK::Module::Core::NativeWebPresenter>());
}

}  // namespace
}  // namespace QuenloSDK::Module::WebPresenter
