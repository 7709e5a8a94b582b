// The boss key and the client's sound: the real login window and game window
// in this process, streams of this process on every active render device of
// an audio server (a PulseAudio null sink, started by pulse-fixture), and
// what hiding, showing and every way out do to their session's mute.
#include "login/LoginWindowTesting.h"
#include "support/KeyInput.h"

#include "framework/Handles.h"
#include "framework/SessionMute.h"

#include <audioclient.h>
#include <audiopolicy.h>
#include <mmdeviceapi.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Wine 8 gives every stream opened in the default session (GUID_NULL) a new
// session of its own, so there nobody else can reach a stream's default
// session. The tests then put their streams and the client into this one;
// where the default session is shared, as on Windows, they use that one, as
// the client itself does.
const GUID kTestSession = {0x5b0f4c1e, 0x7d2a, 0x4e61, {0x9c, 0x3b, 0x21, 0x8e, 0x44, 0x6a, 0x0d, 0x57}};

ComPtr<IMMDeviceEnumerator> DeviceEnumerator()
{
    ComPtr<IMMDeviceEnumerator> enumerator;
    ::CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_INPROC_SERVER, __uuidof(IMMDeviceEnumerator),
                       reinterpret_cast<void**>(enumerator.put()));
    return enumerator;
}

std::vector<ComPtr<IMMDevice>> ActiveRenderDevices()
{
    std::vector<ComPtr<IMMDevice>> result;
    ComPtr<IMMDeviceEnumerator> enumerator = DeviceEnumerator();
    ComPtr<IMMDeviceCollection> devices;
    UINT count = 0;
    if (!enumerator || FAILED(enumerator->EnumAudioEndpoints(eRender, DEVICE_STATE_ACTIVE, devices.put())) ||
        FAILED(devices->GetCount(&count)))
        return result;
    for (UINT i = 0; i < count; ++i) {
        ComPtr<IMMDevice> device;
        if (SUCCEEDED(devices->Item(i, device.put())))
            result.push_back(device);
    }
    return result;
}

// A playing shared-mode stream of this process on one render device; what
// the player hears of it follows its session's mute.
class SessionStream {
public:
    SessionStream(IMMDevice* pDevice, const GUID& session)
    {
        WAVEFORMATEX* pFormat = nullptr;
        const REFERENCE_TIME oneSecond = 10000000;
        if (FAILED(pDevice->Activate(__uuidof(IAudioClient), CLSCTX_INPROC_SERVER, nullptr,
                                     reinterpret_cast<void**>(m_client.put()))) ||
            FAILED(m_client->GetMixFormat(&pFormat)))
            return;
        const HRESULT hr = m_client->Initialize(AUDCLNT_SHAREMODE_SHARED, 0, oneSecond, 0, pFormat, &session);
        ::CoTaskMemFree(pFormat);
        if (FAILED(hr) || FAILED(m_client->GetService(__uuidof(ISimpleAudioVolume),
                                                      reinterpret_cast<void**>(m_volume.put()))))
            m_volume.reset();
        else
            m_client->Start();
    }
    ~SessionStream()
    {
        if (m_volume)
            m_client->Stop();
    }
    SessionStream(const SessionStream&) = delete;
    SessionStream& operator=(const SessionStream&) = delete;

    bool IsOpen() const { return static_cast<bool>(m_volume); }
    bool Muted() const
    {
        BOOL muted = FALSE;
        return m_volume && SUCCEEDED(m_volume->GetMute(&muted)) && muted;
    }
    // What the player does in the system's volume mixer.
    void PlayerSetsMute(bool muted) { m_volume->SetMute(muted ? TRUE : FALSE, nullptr); }

private:
    ComPtr<IAudioClient> m_client;
    ComPtr<ISimpleAudioVolume> m_volume;
};

using Streams = std::vector<std::unique_ptr<SessionStream>>;

// One stream in the session on every active render device.
Streams OpenStreams(const GUID& session)
{
    Streams streams;
    for (const ComPtr<IMMDevice>& device : ActiveRenderDevices())
        streams.push_back(std::make_unique<SessionStream>(device.get(), session));
    return streams;
}

std::vector<bool> MuteStates(const Streams& streams)
{
    std::vector<bool> states;
    for (const auto& stream : streams)
        states.push_back(stream->Muted());
    return states;
}

bool DefaultSessionIsShared()
{
    ComPtr<IMMDeviceEnumerator> enumerator = DeviceEnumerator();
    ComPtr<IMMDevice> device;
    ComPtr<IAudioSessionManager> manager;
    ComPtr<ISimpleAudioVolume> volume;
    if (!enumerator || FAILED(enumerator->GetDefaultAudioEndpoint(eRender, eConsole, device.put())) ||
        FAILED(device->Activate(__uuidof(IAudioSessionManager), CLSCTX_INPROC_SERVER, nullptr,
                                reinterpret_cast<void**>(manager.put()))) ||
        FAILED(manager->GetSimpleAudioVolume(&GUID_NULL, FALSE, volume.put())))
        return false;
    SessionStream stream(device.get(), GUID_NULL);
    BOOL before = FALSE;
    volume->GetMute(&before);
    volume->SetMute(!before, nullptr);
    const bool shared = stream.IsOpen() && stream.Muted() == !before;
    volume->SetMute(before, nullptr);
    return shared;
}

// A way of the player's to toggle the client.
struct Toggle {
    const char* name;
    std::function<void(TestLoginDlg&)> press;
};

const Toggle kCtrlOne = {"Ctrl+1", [](TestLoginDlg&) { PressCtrlOne(); }};
const Toggle kTrayIcon = {"tray icon", [](TestLoginDlg& login) {
                              login.SendMessage(WM_TRAY_NOTIFY, 200, WM_LBUTTONDOWN);
                          }};
const Toggle kTrayMenu = {"tray menu", [](TestLoginDlg& login) {
                              login.SendMessage(WM_COMMAND, ID_TRAY_TOGGLE, 0);
                          }};
const Toggle kHideButton = {"game window's hide button", [](TestLoginDlg& login) {
                                auto* pGame = static_cast<CGameDlg*>(login.m_pGameDlg);
                                const RECT& rc = pGame->Painter().m_rcHide;
                                const LPARAM at = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
                                pGame->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
                                pGame->SendMessage(WM_LBUTTONUP, 0, at);
                            }};

// The client as the application shows it, with the ways to toggle it and to
// hand the player over.
class ClientTest : public LoginWindowTest {
protected:
    void SetUp() override
    {
        LoginWindowTest::SetUp();
        OpenClient();
    }

    virtual void OpenClient()
    {
        CreateLoginWindow();
        dlg->ShowWindow(SW_SHOW);
        PumpPending();
    }

    void CloseClient()
    {
        if (dlg->IsWindow())
            dlg->DestroyWindow();
        PumpPending();
        TakeQuitMessage();
        delete dlg;
        dlg = nullptr;
    }

    // What the login page posts when the player has logged in.
    void HandOver()
    {
        dlg->SendMessage(WM_GAME_HANDOVER, reinterpret_cast<WPARAM>(new std::wstring(L"about:blank")), 0);
        ASSERT_NE(nullptr, dlg->m_pGameDlg);
        ASSERT_TRUE(dlg->m_pGameDlg->IsWindowVisible());
        auto* pGame = static_cast<CGameDlg*>(dlg->m_pGameDlg);
        ASSERT_TRUE(PumpUntil([&] { return !::IsRectEmpty(&pGame->Painter().m_rcHide); }, 3000));
    }

    // The window the toggle acts on.
    CWnd& Target() { return dlg->m_bLoggedIn ? *dlg->m_pGameDlg : *dlg; }

    void ToggleWith(const Toggle& toggle, bool visibleAfter)
    {
        toggle.press(*dlg);
        ASSERT_TRUE(PumpUntil([&] { return (Target().IsWindowVisible() != FALSE) == visibleAfter; }, 3000))
            << toggle.name;
    }
};

class SessionMuteTest : public ClientTest {
protected:
    void SetUp() override
    {
        session = DefaultSessionIsShared() ? GUID_NULL : kTestSession;
        ClientTest::SetUp();
    }

    // The client silences the tests' session.
    void OpenClient() override
    {
        ClientTest::OpenClient();
        dlg->m_sessionMute.SetSession(session);
    }

    Streams OpenStreamsChecked()
    {
        Streams streams = OpenStreams(session);
        EXPECT_FALSE(streams.empty()) << "no active render device: is the null sink's server up (PULSE_SERVER)?";
        for (const auto& stream : streams)
            EXPECT_TRUE(stream->IsOpen());
        return streams;
    }

    GUID session = GUID_NULL;
};

TEST_F(SessionMuteTest, EveryWayToHideSilencesTheClientAndShowingGivesItsSoundBack)
{
    const Streams streams = OpenStreamsChecked();
    const std::vector<bool> silent(streams.size(), true), sounding(streams.size(), false);
    ASSERT_EQ(sounding, MuteStates(streams));

    for (const Toggle* toggle : {&kCtrlOne, &kTrayIcon, &kTrayMenu}) {
        SCOPED_TRACE(toggle->name);
        ToggleWith(*toggle, false);
        EXPECT_FALSE(dlg->Companion()->IsWindowVisible());
        EXPECT_EQ(silent, MuteStates(streams));
        ToggleWith(*toggle, true);
        EXPECT_EQ(sounding, MuteStates(streams));
    }

    HandOver();
    // The game window is shown again from the tray: its hide button is gone with it.
    const std::pair<const Toggle*, const Toggle*> hideThenShow[] = {
        {&kCtrlOne, &kCtrlOne}, {&kTrayIcon, &kTrayIcon}, {&kTrayMenu, &kTrayMenu}, {&kHideButton, &kTrayIcon}};
    for (const auto& [hide, show] : hideThenShow) {
        SCOPED_TRACE(hide->name);
        ToggleWith(*hide, false);
        EXPECT_EQ(silent, MuteStates(streams));
        ToggleWith(*show, true);
        EXPECT_EQ(sounding, MuteStates(streams));
    }
}

TEST_F(SessionMuteTest, ThePlayersOwnMuteAndChangesWhileHiddenAreKept)
{
    const Streams streams = OpenStreamsChecked();
    ASSERT_FALSE(streams.empty());
    // The player acts on the first device's session; the others are the client's to give back.
    struct Case {
        const char* name;
        std::function<void(SessionStream&)> beforeHiding, whileHidden;
        bool firstMutedAfterShowing;
    };
    const auto nothing = [](SessionStream&) {};
    const auto mute = [](SessionStream& stream) { stream.PlayerSetsMute(true); };
    const auto unmute = [](SessionStream& stream) { stream.PlayerSetsMute(false); };
    const Case cases[] = {
        {"muted before hiding", mute, nothing, true},
        {"unmuted while hidden", nothing, unmute, false},
        {"muted before hiding, unmuted while hidden", mute, unmute, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.beforeHiding(*streams[0]);
        ToggleWith(kCtrlOne, false);
        EXPECT_EQ(std::vector<bool>(streams.size(), true), MuteStates(streams));
        c.whileHidden(*streams[0]);
        ToggleWith(kCtrlOne, true);
        std::vector<bool> expected(streams.size(), false);
        expected[0] = c.firstMutedAfterShowing;
        EXPECT_EQ(expected, MuteStates(streams));
        // Each case starts from sound everywhere, whatever the one before left.
        for (const auto& stream : streams)
            stream->PlayerSetsMute(false);
    }

    // What was given back is forgotten: a mute the player makes after
    // showing is not the client's to undo at the next show.
    ToggleWith(kCtrlOne, false);
    ToggleWith(kCtrlOne, true);
    streams[0]->PlayerSetsMute(true);
    ToggleWith(kTrayIcon, false);
    ToggleWith(kTrayIcon, true);
    EXPECT_TRUE(streams[0]->Muted());
}

TEST_F(SessionMuteTest, AStreamStartedWhileHiddenIsSilentUntilTheClientShows)
{
    ToggleWith(kCtrlOne, false);
    const Streams streams = OpenStreamsChecked();
    EXPECT_EQ(std::vector<bool>(streams.size(), true), MuteStates(streams));
    ToggleWith(kCtrlOne, true);
    EXPECT_EQ(std::vector<bool>(streams.size(), false), MuteStates(streams));
}

TEST_F(SessionMuteTest, AHandOverWhileHiddenShowsTheGameWithItsSound)
{
    const Streams streams = OpenStreamsChecked();
    ToggleWith(kTrayIcon, false);
    ASSERT_EQ(std::vector<bool>(streams.size(), true), MuteStates(streams));
    HandOver();
    EXPECT_EQ(std::vector<bool>(streams.size(), false), MuteStates(streams));
    EXPECT_FALSE(dlg->IsWindowVisible());

    ToggleWith(kCtrlOne, false);
    EXPECT_EQ(std::vector<bool>(streams.size(), true), MuteStates(streams));
    ToggleWith(kCtrlOne, true);
    EXPECT_EQ(std::vector<bool>(streams.size(), false), MuteStates(streams));
}

TEST_F(SessionMuteTest, MinimisingSilencesNothing)
{
    const Streams streams = OpenStreamsChecked();
    const std::vector<bool> sounding(streams.size(), false);
    dlg->SendMessage(WM_COMMAND, IDC_MINIMIZE, 0);
    ASSERT_TRUE(::IsIconic(dlg->m_hWnd));
    EXPECT_EQ(sounding, MuteStates(streams));
    dlg->ShowWindow(SW_RESTORE);

    HandOver();
    dlg->m_pGameDlg->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(::IsIconic(dlg->m_pGameDlg->m_hWnd));
    EXPECT_EQ(sounding, MuteStates(streams));
}

TEST_F(SessionMuteTest, EveryWayOutWhileHiddenGivesTheSoundBack)
{
    struct WayOut {
        const char* name;
        bool afterHandOver;
        std::function<void(TestLoginDlg&)> leave;
    };
    const WayOut waysOut[] = {
        {"close button", false, [](TestLoginDlg& login) { login.SendMessage(WM_COMMAND, IDC_CLOSE, 0); }},
        {"tray menu's exit", false, [](TestLoginDlg& login) { login.SendMessage(WM_COMMAND, ID_TRAY_EXIT, 0); }},
        {"game window's close", true, [](TestLoginDlg& login) { login.m_pGameDlg->SendMessage(WM_CLOSE, 0, 0); }},
        {"game window's OK", true, [](TestLoginDlg& login) { login.m_pGameDlg->SendMessage(WM_COMMAND, IDOK, 0); }},
        // The process ends after this without its windows being destroyed.
        {"end of the user's session", true, [](TestLoginDlg& login) {
             if (login.SendMessage(WM_QUERYENDSESSION, 0, 0))
                 login.SendMessage(WM_ENDSESSION, TRUE, 0);
         }},
    };
    for (const WayOut& wayOut : waysOut) {
        SCOPED_TRACE(wayOut.name);
        if (!dlg)
            OpenClient();
        if (wayOut.afterHandOver)
            HandOver();
        const Streams streams = OpenStreamsChecked();
        // The session outlives the client: a way out that failed before leaves nothing behind.
        for (const auto& stream : streams)
            stream->PlayerSetsMute(false);
        ToggleWith(kTrayMenu, false);
        ASSERT_EQ(std::vector<bool>(streams.size(), true), MuteStates(streams));
        wayOut.leave(*dlg);
        EXPECT_EQ(std::vector<bool>(streams.size(), false), MuteStates(streams));
        CloseClient();
    }
}

// Without an audio server, device or service, the client hides, shows and
// leaves as it always did, silencing its default session as it ships (the
// same test runs once with the audio server out of reach and once with no
// audio driver at all).
using WithoutSoundTest = ClientTest;

TEST_F(WithoutSoundTest, TogglesAndTheWayOutWorkAsBefore)
{
    ASSERT_TRUE(ActiveRenderDevices().empty()) << "a render device without an audio server";
    CWnd* companion = dlg->Companion();
    for (const Toggle* toggle : {&kCtrlOne, &kTrayIcon, &kTrayMenu}) {
        SCOPED_TRACE(toggle->name);
        ToggleWith(*toggle, false);
        EXPECT_FALSE(companion->IsWindowVisible());
        ToggleWith(*toggle, true);
        EXPECT_TRUE(companion->IsWindowVisible());
    }

    HandOver();
    ToggleWith(kHideButton, false);
    ToggleWith(kTrayMenu, true);
    ToggleWith(kCtrlOne, false);
    EXPECT_TRUE(dlg->SendMessage(WM_QUERYENDSESSION, 0, 0));
    dlg->SendMessage(WM_ENDSESSION, TRUE, 0);
    const HWND hLogin = dlg->m_hWnd;
    dlg->SendMessage(WM_COMMAND, ID_TRAY_EXIT, 0);
    EXPECT_FALSE(::IsWindow(hLogin));
    EXPECT_TRUE(TakeQuitMessage());
    EXPECT_TRUE(CtrlOneIsFree());
}

}  // namespace
