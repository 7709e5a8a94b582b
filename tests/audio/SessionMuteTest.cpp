// The boss key and the client's sound: the real login window and game window
// in this process, streams of this process on every active render device of
// an audio server (a PulseAudio null sink, started by pulse-fixture), and
// what hiding, showing and every way out do to their session's mute and to
// the record of it on disk; what the next start does with a record that a
// run ending while hidden left; and devices that appear while hidden.
#include "login/LoginWindowTesting.h"
#include "support/DebugOutputCapture.h"
#include "support/FileTesting.h"
#include "support/HostSide.h"
#include "support/KeyInput.h"
#include "support/SideProcess.h"

#include "framework/Handles.h"
#include "sound/MuteRecord.h"
#include "sound/SessionMute.h"

#include <audioclient.h>
#include <audiopolicy.h>
#include <mmdeviceapi.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Wine 8 gives every stream opened in the default session (GUID_NULL) a new
// session of its own, so there nobody else can reach a stream's default
// session. The tests then put their streams and the client into this one;
// where the default session is shared, as on Windows, they use that one, as
// the client itself does.
const GUID kTestSession = {0x5b0f4c1e, 0x7d2a, 0x4e61, {0x9c, 0x3b, 0x21, 0x8e, 0x44, 0x6a, 0x0d, 0x57}};
// Another session of this process, which the client has no business with.
const GUID kOtherSession = {0x0c8d2e95, 0x31f4, 0x4b7a, {0xa6, 0x02, 0x5e, 0x19, 0xd7, 0x83, 0x4c, 0xb1}};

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

std::wstring IdOf(IMMDevice* pDevice)
{
    LPWSTR pId = nullptr;
    if (FAILED(pDevice->GetId(&pId)) || !pId)
        return {};
    std::wstring id(pId);
    ::CoTaskMemFree(pId);
    return id;
}

// What the client does with the audio system, seen from the test: the
// listeners it registers, each mute it sets, and devices kept out of its
// sight until the test "plugs them in" by telling its listener.
struct AudioSpy {
    std::vector<ComPtr<IMMNotificationClient>> listeners;
    std::vector<std::wstring> unplugged;
    std::function<void(const std::wstring& device, BOOL mute)> onSetMute;

    ComPtr<IMMDeviceEnumerator> Enumerator();
};

// Forwards an interface of the system's, counted on its own.
template <typename I>
class Forwarder : public I {
public:
    Forwarder(ComPtr<I> inner, AudioSpy& spy) : m_inner(std::move(inner)), m_spy(spy) {}
    virtual ~Forwarder() = default;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppObject) override
    {
        if (riid == __uuidof(IUnknown) || riid == __uuidof(I)) {
            *ppObject = static_cast<I*>(this);
            this->AddRef();
            return S_OK;
        }
        return m_inner->QueryInterface(riid, ppObject);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(::InterlockedIncrement(&m_nRefs)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = ::InterlockedDecrement(&m_nRefs);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

protected:
    ComPtr<I> m_inner;
    AudioSpy& m_spy;

private:
    LONG m_nRefs = 1;
};

class SpyVolume : public Forwarder<ISimpleAudioVolume> {
public:
    SpyVolume(ComPtr<ISimpleAudioVolume> inner, AudioSpy& spy, std::wstring device)
        : Forwarder(std::move(inner), spy), m_device(std::move(device))
    {
    }
    HRESULT STDMETHODCALLTYPE SetMasterVolume(float level, LPCGUID context) override
    {
        return m_inner->SetMasterVolume(level, context);
    }
    HRESULT STDMETHODCALLTYPE GetMasterVolume(float* pLevel) override { return m_inner->GetMasterVolume(pLevel); }
    HRESULT STDMETHODCALLTYPE SetMute(BOOL mute, LPCGUID context) override
    {
        if (m_spy.onSetMute)
            m_spy.onSetMute(m_device, mute);
        return m_inner->SetMute(mute, context);
    }
    HRESULT STDMETHODCALLTYPE GetMute(BOOL* pMuted) override { return m_inner->GetMute(pMuted); }

private:
    std::wstring m_device;
};

class SpySessionManager : public Forwarder<IAudioSessionManager> {
public:
    SpySessionManager(ComPtr<IAudioSessionManager> inner, AudioSpy& spy, std::wstring device)
        : Forwarder(std::move(inner), spy), m_device(std::move(device))
    {
    }
    HRESULT STDMETHODCALLTYPE GetAudioSessionControl(LPCGUID session, DWORD flags,
                                                     IAudioSessionControl** ppControl) override
    {
        return m_inner->GetAudioSessionControl(session, flags, ppControl);
    }
    HRESULT STDMETHODCALLTYPE GetSimpleAudioVolume(LPCGUID session, DWORD flags,
                                                   ISimpleAudioVolume** ppVolume) override
    {
        ComPtr<ISimpleAudioVolume> volume;
        const HRESULT hr = m_inner->GetSimpleAudioVolume(session, flags, volume.put());
        *ppVolume = SUCCEEDED(hr) ? new SpyVolume(volume, m_spy, m_device) : nullptr;
        return hr;
    }

private:
    std::wstring m_device;
};

class SpyDevice : public Forwarder<IMMDevice> {
public:
    using Forwarder::Forwarder;
    HRESULT STDMETHODCALLTYPE Activate(REFIID riid, DWORD context, PROPVARIANT* pParams, void** ppObject) override
    {
        const HRESULT hr = m_inner->Activate(riid, context, pParams, ppObject);
        if (SUCCEEDED(hr) && riid == __uuidof(IAudioSessionManager))
            *ppObject = static_cast<IAudioSessionManager*>(new SpySessionManager(
                ComPtr<IAudioSessionManager>(static_cast<IAudioSessionManager*>(*ppObject)), m_spy,
                IdOf(m_inner.get())));
        return hr;
    }
    HRESULT STDMETHODCALLTYPE OpenPropertyStore(DWORD access, IPropertyStore** ppStore) override
    {
        return m_inner->OpenPropertyStore(access, ppStore);
    }
    HRESULT STDMETHODCALLTYPE GetId(LPWSTR* ppId) override { return m_inner->GetId(ppId); }
    HRESULT STDMETHODCALLTYPE GetState(DWORD* pState) override { return m_inner->GetState(pState); }
};

IMMDevice* Spied(ComPtr<IMMDevice> device, AudioSpy& spy) { return new SpyDevice(std::move(device), spy); }

class SpyCollection : public Forwarder<IMMDeviceCollection> {
public:
    SpyCollection(ComPtr<IMMDeviceCollection> inner, AudioSpy& spy) : Forwarder(std::move(inner), spy)
    {
        UINT count = 0;
        m_inner->GetCount(&count);
        for (UINT i = 0; i < count; ++i) {
            ComPtr<IMMDevice> device;
            if (SUCCEEDED(m_inner->Item(i, device.put())) &&
                std::count(spy.unplugged.begin(), spy.unplugged.end(), IdOf(device.get())) == 0)
                m_devices.push_back(device);
        }
    }
    HRESULT STDMETHODCALLTYPE GetCount(UINT* pCount) override
    {
        *pCount = static_cast<UINT>(m_devices.size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Item(UINT index, IMMDevice** ppDevice) override
    {
        *ppDevice = index < m_devices.size() ? Spied(m_devices[index], m_spy) : nullptr;
        return *ppDevice ? S_OK : E_INVALIDARG;
    }

private:
    std::vector<ComPtr<IMMDevice>> m_devices;
};

class SpyEnumerator : public Forwarder<IMMDeviceEnumerator> {
public:
    using Forwarder::Forwarder;
    HRESULT STDMETHODCALLTYPE EnumAudioEndpoints(EDataFlow flow, DWORD mask, IMMDeviceCollection** ppDevices) override
    {
        ComPtr<IMMDeviceCollection> devices;
        const HRESULT hr = m_inner->EnumAudioEndpoints(flow, mask, devices.put());
        *ppDevices = SUCCEEDED(hr) ? new SpyCollection(devices, m_spy) : nullptr;
        return hr;
    }
    HRESULT STDMETHODCALLTYPE GetDefaultAudioEndpoint(EDataFlow flow, ERole role, IMMDevice** ppDevice) override
    {
        ComPtr<IMMDevice> device;
        const HRESULT hr = m_inner->GetDefaultAudioEndpoint(flow, role, device.put());
        *ppDevice = SUCCEEDED(hr) ? Spied(device, m_spy) : nullptr;
        return hr;
    }
    HRESULT STDMETHODCALLTYPE GetDevice(LPCWSTR pId, IMMDevice** ppDevice) override
    {
        ComPtr<IMMDevice> device;
        const HRESULT hr = m_inner->GetDevice(pId, device.put());
        *ppDevice = SUCCEEDED(hr) ? Spied(device, m_spy) : nullptr;
        return hr;
    }
    HRESULT STDMETHODCALLTYPE RegisterEndpointNotificationCallback(IMMNotificationClient* pClient) override
    {
        pClient->AddRef();
        m_spy.listeners.emplace_back(pClient);
        return m_inner->RegisterEndpointNotificationCallback(pClient);
    }
    HRESULT STDMETHODCALLTYPE UnregisterEndpointNotificationCallback(IMMNotificationClient* pClient) override
    {
        auto& listeners = m_spy.listeners;
        listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                       [&](const ComPtr<IMMNotificationClient>& p) { return p.get() == pClient; }),
                        listeners.end());
        return m_inner->UnregisterEndpointNotificationCallback(pClient);
    }
};

ComPtr<IMMDeviceEnumerator> AudioSpy::Enumerator()
{
    ComPtr<IMMDeviceEnumerator> real = DeviceEnumerator();
    return real ? ComPtr<IMMDeviceEnumerator>(new SpyEnumerator(real, *this)) : real;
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
                                auto* pGame = static_cast<CGameDlg*>(login.session.GameWindow());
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
        ASSERT_TRUE(PostText(dlg->m_hWnd, WM_GAME_HANDOVER, L"about:blank"));
        ASSERT_TRUE(PumpUntil([&] { return dlg->session.GameWindow() != nullptr; }, 3000));
        ASSERT_TRUE(dlg->session.GameWindow()->IsWindowVisible());
        auto* pGame = static_cast<CGameDlg*>(dlg->session.GameWindow());
        ASSERT_TRUE(PumpUntil([&] { return !::IsRectEmpty(&pGame->Painter().m_rcHide); }, 3000));
    }

    // The window the toggle acts on.
    CWnd& Target() { return dlg->session.IsLoggedIn() ? *dlg->session.GameWindow() : *dlg; }

    void ToggleWith(const Toggle& toggle, bool visibleAfter)
    {
        toggle.press(*dlg);
        ASSERT_TRUE(PumpUntil([&] { return (Target().IsWindowVisible() != FALSE) == visibleAfter; }, 3000))
            << toggle.name;
    }
};

const wchar_t kRecordFolder[] = L"QelmarchSoundTest";
const wchar_t kRecordName[] = L"muted-sound.txt";
const char kOutsideText[] = "not the client's";

bool Exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::wstring InTemporaryFolder(const wchar_t* name)
{
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + name;
}

// Whatever stands at path goes, links and all, without following one: under
// Wine the host removes it (a removal through Wine would reach a link's target).
void ClearAway(const std::wstring& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    if (RunningUnderWine()) {
        EXPECT_TRUE(OnTheHost(L"/bin/rm -rf " + Widen(HostPath(path)), [&] { return !Exists(path); }));
        return;
    }
    ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        ::DeleteFileW(path.c_str());
        return;
    }
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        WIN32_FIND_DATAW found{};
        const HANDLE hFind = ::FindFirstFileW((path + L"\\*").c_str(), &found);
        if (hFind != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = found.cFileName;
                if (name != L"." && name != L"..")
                    ClearAway(path + L"\\" + name);
            } while (::FindNextFileW(hFind, &found));
            ::FindClose(hFind);
        }
    }
    ::RemoveDirectoryW(path.c_str());
}

const wchar_t kHiddenRunSignal[] = L"QELMARCH_HIDDEN_RUN_SIGNAL";

// Runs this test program once more as a client that hides (HiddenRun, below)
// and kills it once it is hidden and silent, as "End task" or a crash would
// end it. The id of that run; 0 when it did not get that far.
DWORD KillARunWhileHidden()
{
    static int s_runs = 0;
    const std::wstring signalName =
        L"QelmarchHiddenRun-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(++s_runs);
    const HANDLE hSignal = ::CreateEventW(nullptr, TRUE, FALSE, signalName.c_str());
    wchar_t program[MAX_PATH] = {};
    if (!hSignal || !::GetModuleFileNameW(nullptr, program, MAX_PATH)) {
        ADD_FAILURE() << "no signal or no program";
        return 0;
    }
    std::wstring command = L"\"" + std::wstring(program) + L"\" --gtest_filter=HiddenRun.HidesAndWaitsToBeKilled";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    ::SetEnvironmentVariableW(kHiddenRunSignal, signalName.c_str());
    const BOOL started =
        ::CreateProcessW(program, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
    ::SetEnvironmentVariableW(kHiddenRunSignal, nullptr);
    DWORD killed = 0;
    if (started) {
        const HANDLE ends[] = {hSignal, process.hProcess};
        PumpUntil([&] { return ::WaitForMultipleObjects(2, ends, FALSE, 0) != WAIT_TIMEOUT; }, 60000);
        if (::WaitForSingleObject(hSignal, 0) == WAIT_OBJECT_0)
            killed = process.dwProcessId;
        DWORD exitCode = 0;
        ::GetExitCodeProcess(process.hProcess, &exitCode);
        ::TerminateProcess(process.hProcess, 1);
        ::WaitForSingleObject(process.hProcess, 10000);
        EXPECT_NE(0u, killed) << "the run ended before it was hidden and silent, exit code " << exitCode;
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    } else {
        ADD_FAILURE() << "the run could not start, error " << ::GetLastError();
    }
    ::CloseHandle(hSignal);
    return killed;
}

class SessionMuteTest : public ClientTest {
protected:
    void SetUp() override
    {
        session = DefaultSessionIsShared() ? GUID_NULL : kTestSession;
        ClearRecords();
        // Every mute the client sets, whatever the test: the record is on
        // the disk first, and nothing is muted anew behind a restore.
        spy.onSetMute = [this](const std::wstring& device, BOOL mute) {
            if (mute) {
                CMuteRecord::Contents contents;
                EXPECT_TRUE(RecordNaming(::GetCurrentProcessId(), &contents) &&
                            std::count(contents.devices.begin(), contents.devices.end(), device))
                    << "a session muted before the record of it was on the disk";
            } else {
                EXPECT_TRUE(RecordNaming(0)) << "the record went before the sound was given back";
                EXPECT_TRUE(spy.listeners.empty()) << "still listening for devices while giving the sound back";
            }
        };
        ClientTest::SetUp();
    }

    void TearDown() override
    {
        ClientTest::TearDown();
        ClearRecords();
    }

    // The client silences the tests' session, keeps its record where the
    // tests look, and finds the audio devices through the spy.
    void OpenClient() override
    {
        ClientTest::OpenClient();
        dlg->session.SessionMute().SetSession(session);
        dlg->session.SessionMute().SetRecord(CMuteRecord::InLocalAppData(kRecordFolder, kRecordName));
        dlg->session.SessionMute().SetEnumeratorSource([this] { return spy.Enumerator(); });
    }

    Streams OpenStreamsChecked()
    {
        Streams streams = OpenStreams(session);
        EXPECT_FALSE(streams.empty()) << "no active render device: is the null sink's server up (PULSE_SERVER)?";
        for (const auto& stream : streams)
            EXPECT_TRUE(stream->IsOpen());
        return streams;
    }

    bool RecordOnDisk() const { return Exists(record.Path()); }
    std::wstring RecordFolder() const { return record.Path().substr(0, record.Path().rfind(L'\\')); }
    // Where a record goes that cannot go in RecordFolder.
    std::wstring FallbackFolder() const { return InTemporaryFolder(kRecordFolder); }
    std::wstring OutsideFolder() const { return InTemporaryFolder(L"QelmarchSoundTestOutside"); }

    void ClearRecords()
    {
        for (const std::wstring& folder : {RecordFolder(), FallbackFolder(), OutsideFolder()})
            ClearAway(folder);
    }

    // Every file that carries a record's name: the record's own, and every
    // writer's own beside it or in the fallback folder.
    std::vector<std::wstring> RecordFilesOnDisk() const
    {
        std::vector<std::wstring> files;
        for (const std::wstring& folder : {RecordFolder(), FallbackFolder()}) {
            WIN32_FIND_DATAW found{};
            const HANDLE hFind = ::FindFirstFileW((folder + L"\\muted-sound*.txt").c_str(), &found);
            if (hFind == INVALID_HANDLE_VALUE)
                continue;
            do {
                if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                    files.push_back(folder + L"\\" + found.cFileName);
            } while (::FindNextFileW(hFind, &found));
            ::FindClose(hFind);
        }
        return files;
    }

    // Whether a record on the disk names the process as its writer; any
    // record at all for 0.
    bool RecordNaming(DWORD writer, CMuteRecord::Contents* pContents = nullptr) const
    {
        for (const std::wstring& path : RecordFilesOnDisk()) {
            CMuteRecord::Contents contents;
            if (CMuteRecord(path).Read(&contents) == CMuteRecord::Found::kRecord &&
                (writer == 0 || contents.writer.id == writer)) {
                if (pContents)
                    *pContents = contents;
                return true;
            }
        }
        return false;
    }

    GUID session = GUID_NULL;
    const CMuteRecord record = CMuteRecord::InLocalAppData(kRecordFolder, kRecordName);
    AudioSpy spy;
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
        EXPECT_TRUE(RecordOnDisk());
        ToggleWith(*toggle, true);
        EXPECT_EQ(sounding, MuteStates(streams));
        EXPECT_FALSE(RecordOnDisk());
        EXPECT_FALSE(Exists(RecordFolder())) << "an empty folder left behind";
    }

    HandOver();
    // The game window is shown again from the tray: its hide button is gone with it.
    const std::pair<const Toggle*, const Toggle*> hideThenShow[] = {
        {&kCtrlOne, &kCtrlOne}, {&kTrayIcon, &kTrayIcon}, {&kTrayMenu, &kTrayMenu}, {&kHideButton, &kTrayIcon}};
    for (const auto& [hide, show] : hideThenShow) {
        SCOPED_TRACE(hide->name);
        ToggleWith(*hide, false);
        EXPECT_EQ(silent, MuteStates(streams));
        EXPECT_TRUE(RecordOnDisk());
        ToggleWith(*show, true);
        EXPECT_EQ(sounding, MuteStates(streams));
        EXPECT_FALSE(RecordOnDisk());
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
    EXPECT_FALSE(RecordOnDisk());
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
    dlg->session.GameWindow()->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(::IsIconic(dlg->session.GameWindow()->m_hWnd));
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
        {"game window's close", true, [](TestLoginDlg& login) { login.session.GameWindow()->SendMessage(WM_CLOSE, 0, 0); }},
        {"game window's OK", true, [](TestLoginDlg& login) { login.session.GameWindow()->SendMessage(WM_COMMAND, IDOK, 0); }},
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
        ASSERT_TRUE(RecordOnDisk());
        wayOut.leave(*dlg);
        EXPECT_EQ(std::vector<bool>(streams.size(), false), MuteStates(streams));
        EXPECT_FALSE(RecordOnDisk());
        CloseClient();
    }
}

TEST_F(SessionMuteTest, TheNextStartGivesBackOnlyWhatARunThatEndedWhileHiddenLeftMuted)
{
    // Wine keeps no mute beyond its process: the streams here are muted as
    // the platform would keep them for the next run, and the record is the
    // one that run would leave.
    const Streams streams = OpenStreamsChecked();
    const std::vector<ComPtr<IMMDevice>> devices = ActiveRenderDevices();
    ASSERT_EQ(streams.size(), devices.size());
    ASSERT_FALSE(devices.empty());
    SessionStream bystander(devices[0].get(), kOtherSession);
    ASSERT_TRUE(bystander.IsOpen());

    SideProcess ended, running;
    ASSERT_TRUE(ended.Started() && running.Started());
    ended.End();
    const auto recordBy = [&](DWORD id, ULONGLONG startTime) {
        return [&, id, startTime] {
            CMuteRecord::Contents contents;
            contents.writer = {id, startTime};
            contents.session = session;
            // Only the first device: whatever else is muted was not the client's.
            contents.devices = {IdOf(devices[0].get())};
            ASSERT_TRUE(record.Write(contents));
        };
    };
    struct Case {
        const char* name;
        std::function<void()> leave;
        bool givenBack;
        bool recordStays;
    };
    const Case cases[] = {
        {"a run that ended while hidden", recordBy(ended.Id(), ended.StartTime()), true, false},
        {"its process id taken by a later program", recordBy(running.Id(), running.StartTime() + 1), true, false},
        {"a client that still runs", recordBy(running.Id(), running.StartTime()), false, true},
        {"a record that cannot be read",
         [&] {
             ::CreateDirectoryW(RecordFolder().c_str(), nullptr);
             const HANDLE hFile = ::CreateFileW(record.Path().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                                FILE_ATTRIBUTE_NORMAL, nullptr);
             ASSERT_NE(INVALID_HANDLE_VALUE, hFile);
             DWORD written = 0;
             ::WriteFile(hFile, "\0\0\0\0muted", 9, &written, nullptr);
             ::CloseHandle(hFile);
         },
         false, false},
        {"no record, no folder", [] {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record.Remove();
        for (const auto& stream : streams)
            stream->PlayerSetsMute(true);
        bystander.PlayerSetsMute(true);
        c.leave();

        dlg->session.SessionMute().TakeBackLeftBehind();

        std::vector<bool> expected(streams.size(), true);
        expected[0] = !c.givenBack;
        EXPECT_EQ(expected, MuteStates(streams));
        EXPECT_TRUE(bystander.Muted()) << "another session of the process";
        EXPECT_EQ(c.recordStays, RecordOnDisk());
        EXPECT_EQ(c.recordStays, Exists(RecordFolder()));
    }
}

TEST_F(SessionMuteTest, AHideBeforeTheStartHasGivenBackWhatAnEndedRunLeftTakesItOver)
{
    const Streams streams = OpenStreamsChecked();
    const std::vector<ComPtr<IMMDevice>> devices = ActiveRenderDevices();
    ASSERT_EQ(streams.size(), devices.size());
    ASSERT_FALSE(devices.empty());
    SideProcess ended;
    ASSERT_TRUE(ended.Started());
    ended.End();
    CMuteRecord::Contents left;
    left.writer = {ended.Id(), ended.StartTime()};
    left.session = session;
    left.devices = {IdOf(devices[0].get())};
    ASSERT_TRUE(record.Write(left));
    for (const auto& stream : streams)
        stream->PlayerSetsMute(false);
    streams[0]->PlayerSetsMute(true);

    // The player hides the client before its first idle moment.
    ToggleWith(kCtrlOne, false);
    EXPECT_EQ(std::vector<bool>(streams.size(), true), MuteStates(streams));
    CMuteRecord::Contents now;
    ASSERT_EQ(CMuteRecord::Found::kRecord, record.Read(&now));
    EXPECT_EQ(::GetCurrentProcessId(), now.writer.id);
    dlg->session.SessionMute().TakeBackLeftBehind();
    EXPECT_EQ(std::vector<bool>(streams.size(), true), MuteStates(streams)) << "this run's record taken back";

    ToggleWith(kCtrlOne, true);
    EXPECT_EQ(std::vector<bool>(streams.size(), false), MuteStates(streams));
    EXPECT_FALSE(RecordOnDisk());
}

TEST_F(SessionMuteTest, ARunKilledWhileHiddenLeavesARecordWhateverBlocksItsOwnAndTheNextStartGivesItBack)
{
    // The run that is killed is this program once more, on the same audio
    // server: it mutes its own streams' session. Wine keeps no mute beyond
    // its process, so this process's streams are then muted as the platform
    // would have kept that run's, for the next start to give back.
    const Streams streams = OpenStreamsChecked();
    const std::vector<ComPtr<IMMDevice>> devices = ActiveRenderDevices();
    ASSERT_EQ(streams.size(), devices.size());
    ASSERT_FALSE(devices.empty());
    SessionStream bystander(devices[0].get(), kOtherSession);
    ASSERT_TRUE(bystander.IsOpen());
    SideProcess running;
    ASSERT_TRUE(running.Started());

    std::unique_ptr<HeldFile> held;
    const std::wstring outside = OutsideFolder() + L"\\outside.txt";
    const auto inRecordFolder = [&](const std::function<void()>& plant) {
        return [&, plant] {
            ASSERT_TRUE(::CreateDirectoryW(RecordFolder().c_str(), nullptr));
            plant();
        };
    };
    struct Case {
        const char* name;
        std::function<void()> block;
    };
    const Case cases[] = {
        {"the record's name is a folder", inRecordFolder([&] {
             ASSERT_TRUE(::CreateDirectoryW(record.Path().c_str(), nullptr));
             WriteText(record.Path() + L"\\kept.txt", "kept");
         })},
        {"the record is read-only and cannot be read", inRecordFolder([&] {
             WriteText(record.Path(), std::string("\0\0\0\0muted", 9));
             ASSERT_TRUE(::SetFileAttributesW(record.Path().c_str(), FILE_ATTRIBUTE_READONLY));
         })},
        {"the record is a client's that still runs", [&] {
             CMuteRecord::Contents contents;
             contents.writer = {running.Id(), running.StartTime()};
             contents.session = session;
             ASSERT_TRUE(record.Write(contents));
         }},
        {"the record is held by a program that shares no reading", inRecordFolder([&] {
             WriteText(record.Path(), "muted");
             held = std::make_unique<HeldFile>(record.Path(), 0);
             ASSERT_TRUE(held->IsHeld());
         })},
        {"the temporary name is a folder", inRecordFolder([&] {
             ASSERT_TRUE(::CreateDirectoryW((record.Path() + L".new").c_str(), nullptr));
             WriteText(record.Path() + L".new\\kept.txt", "kept");
         })},
        {"the client's folder is a file", [&] { WriteText(RecordFolder(), "not a folder"); }},
        {"the temporary name is a link to a file outside", inRecordFolder([&] {
             ASSERT_TRUE(::CreateDirectoryW(OutsideFolder().c_str(), nullptr));
             WriteText(outside, kOutsideText);
             if (!RunningUnderWine())
                 GTEST_SKIP() << "the link is planted from the host under Wine";
             const std::wstring link = record.Path() + L".new";
             ASSERT_TRUE(OnTheHost(L"/bin/ln -s " + Widen(HostPath(outside)) + L" " + Widen(HostPath(link)),
                                   [&] { return Exists(link); }));
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecords();
        c.block();
        if (HasFatalFailure() || IsSkipped())
            return;
        const bool outsidePlanted = Exists(outside);

        const DWORD killed = KillARunWhileHidden();
        ASSERT_NE(0u, killed);
        CMuteRecord::Contents left;
        EXPECT_TRUE(RecordNaming(killed, &left)) << "muted without a record";
        EXPECT_EQ(devices.size(), left.devices.size());
        for (const auto& stream : streams)
            stream->PlayerSetsMute(true);
        bystander.PlayerSetsMute(true);

        dlg->session.SessionMute().TakeBackLeftBehind();

        EXPECT_EQ(std::vector<bool>(streams.size(), false), MuteStates(streams));
        EXPECT_TRUE(bystander.Muted()) << "another session of the process";
        EXPECT_FALSE(RecordNaming(killed)) << "the killed run's record stays";
        if (outsidePlanted) {
            EXPECT_EQ(kOutsideText, ReadText(outside)) << "written, moved or removed through the link";
        }
        held.reset();
    }
}

TEST_F(SessionMuteTest, WhereNoRecordCanBeWrittenTheBossKeyHidesWithoutMuting)
{
    const Streams streams = OpenStreamsChecked();
    const std::vector<bool> sounding(streams.size(), false);
    // Neither the client's folder nor the fallback folder can be made.
    WriteText(RecordFolder(), "not a folder");
    WriteText(FallbackFolder(), "not a folder either");
    DebugOutputCapture debugger;

    ToggleWith(kCtrlOne, false);
    EXPECT_FALSE(dlg->Companion()->IsWindowVisible());
    EXPECT_EQ(sounding, MuteStates(streams));
    EXPECT_TRUE(debugger.Traced({L"Qelmarch: ", L"no record of the mute"}));
    ToggleWith(kCtrlOne, true);
    EXPECT_EQ(sounding, MuteStates(streams));
    EXPECT_TRUE(dlg->Companion()->IsWindowVisible());
}

TEST_F(SessionMuteTest, AStaleRecordIsGivenBackOnceAndRemovedAsSoonAsItCanBe)
{
    const Streams streams = OpenStreamsChecked();
    const std::vector<ComPtr<IMMDevice>> devices = ActiveRenderDevices();
    ASSERT_EQ(streams.size(), devices.size());
    ASSERT_FALSE(devices.empty());
    SideProcess ended;
    ASSERT_TRUE(ended.Started());
    ended.End();
    constexpr DWORD kNotHeld = 0xFFFFFFFF;
    struct Case {
        const char* name;
        DWORD attributes;
        // The sharing of a handle another program holds on it until the last start.
        DWORD heldWithSharing;
        // At the first start, or only once it is no longer held.
        bool givenBackAtOnce;
    };
    const Case cases[] = {
        {"read-only", FILE_ATTRIBUTE_READONLY, kNotHeld, true},
        {"read-only and hidden", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN, kNotHeld, true},
        {"held, sharing reading only", FILE_ATTRIBUTE_NORMAL, FILE_SHARE_READ, true},
        {"held, sharing nothing", FILE_ATTRIBUTE_NORMAL, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecords();
        for (const auto& stream : streams)
            stream->PlayerSetsMute(false);
        CMuteRecord::Contents left;
        left.writer = {ended.Id(), ended.StartTime()};
        left.session = session;
        left.devices = {IdOf(devices[0].get())};
        ASSERT_TRUE(record.Write(left));
        ASSERT_TRUE(::SetFileAttributesW(record.Path().c_str(), c.attributes));
        streams[0]->PlayerSetsMute(true);
        std::unique_ptr<HeldFile> held;
        if (c.heldWithSharing != kNotHeld) {
            held = std::make_unique<HeldFile>(record.Path(), c.heldWithSharing);
            ASSERT_TRUE(held->IsHeld());
        }
        const bool removable = !held;

        dlg->session.SessionMute().TakeBackLeftBehind();
        EXPECT_EQ(!c.givenBackAtOnce, streams[0]->Muted());
        EXPECT_EQ(!removable, RecordOnDisk());
        EXPECT_EQ(!removable, Exists(RecordFolder()));

        // The player mutes the client now: a later start leaves that alone.
        streams[0]->PlayerSetsMute(true);
        dlg->session.SessionMute().TakeBackLeftBehind();
        EXPECT_TRUE(streams[0]->Muted()) << "given back a second time";

        held.reset();
        dlg->session.SessionMute().TakeBackLeftBehind();
        EXPECT_EQ(c.givenBackAtOnce, streams[0]->Muted());
        EXPECT_FALSE(RecordOnDisk());
        EXPECT_FALSE(Exists(RecordFolder())) << "a note or the folder left behind";
        EXPECT_TRUE(std::all_of(streams.begin() + 1, streams.end(), [](const auto& s) { return !s->Muted(); }));
    }
}

TEST_F(SessionMuteTest, ADeviceThatAppearsWhileHiddenIsSilencedAndGivenBackOnShowing)
{
    // Wine 8 tells no listener of a device, and sees none that the audio
    // server gains after the process first asked: the device the test
    // "plugs in" is one the client was kept from seeing at the hiding, and
    // the test tells the client's listener of it from a thread of its own, as
    // the system would.
    const Streams streams = OpenStreamsChecked();
    const std::vector<ComPtr<IMMDevice>> devices = ActiveRenderDevices();
    ASSERT_EQ(streams.size(), devices.size());
    ASSERT_FALSE(devices.empty());
    const size_t late = devices.size() - 1;
    const std::wstring lateId = IdOf(devices[late].get());
    for (const auto& stream : streams)
        stream->PlayerSetsMute(false);
    EXPECT_TRUE(spy.listeners.empty()) << "listening before anything was muted";

    using Notice = std::function<void(IMMNotificationClient&)>;
    struct Case {
        const char* name;
        Notice tell;
        bool silences;
    };
    const Case cases[] = {
        {"added", [&](IMMNotificationClient& c) { c.OnDeviceAdded(lateId.c_str()); }, true},
        {"now active",
         [&](IMMNotificationClient& c) { c.OnDeviceStateChanged(lateId.c_str(), DEVICE_STATE_ACTIVE); }, true},
        {"the new default",
         [&](IMMNotificationClient& c) { c.OnDefaultDeviceChanged(eRender, eMultimedia, lateId.c_str()); }, true},
        {"unplugged",
         [&](IMMNotificationClient& c) { c.OnDeviceStateChanged(lateId.c_str(), DEVICE_STATE_UNPLUGGED); }, false},
        {"the new default for recording",
         [&](IMMNotificationClient& c) { c.OnDefaultDeviceChanged(eCapture, eConsole, lateId.c_str()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spy.unplugged = {lateId};
        ToggleWith(kCtrlOne, false);
        ASSERT_EQ(1u, spy.listeners.size());
        std::vector<bool> expected(streams.size(), true);
        expected[late] = false;
        EXPECT_EQ(expected, MuteStates(streams));

        spy.unplugged.clear();
        const ComPtr<IMMNotificationClient> listener = spy.listeners.front();
        std::thread([&] { c.tell(*listener.get()); }).join();
        EXPECT_FALSE(streams[late]->Muted()) << "touched from the system's thread";
        if (c.silences) {
            EXPECT_TRUE(PumpUntil([&] { return streams[late]->Muted(); }, 3000));
        } else {
            PumpFor(300);
            EXPECT_FALSE(streams[late]->Muted());
        }

        ToggleWith(kCtrlOne, true);
        EXPECT_TRUE(spy.listeners.empty());
        EXPECT_EQ(std::vector<bool>(streams.size(), false), MuteStates(streams));
        EXPECT_FALSE(RecordOnDisk());
        // A notice the system sent before it let go of the listener arrives late.
        std::thread([&] { c.tell(*listener.get()); }).join();
        PumpFor(300);
        EXPECT_FALSE(streams[late]->Muted()) << "muted after showing";
    }
}

// In a process of its own, started by KillARunWhileHidden: the client, its
// record where the tests keep it, hidden from the tray menu (Ctrl+1 is held
// by the test that started it) with streams of its own on every device;
// once they are silent it says so and waits to be killed.
class HiddenRun : public ClientTest {
protected:
    void OpenClient() override
    {
        ClientTest::OpenClient();
        session = DefaultSessionIsShared() ? GUID_NULL : kTestSession;
        dlg->session.SessionMute().SetSession(session);
        dlg->session.SessionMute().SetRecord(CMuteRecord::InLocalAppData(kRecordFolder, kRecordName));
    }

    GUID session = GUID_NULL;
};

TEST_F(HiddenRun, HidesAndWaitsToBeKilled)
{
    wchar_t signal[128] = {};
    if (!::GetEnvironmentVariableW(kHiddenRunSignal, signal, ARRAYSIZE(signal)))
        GTEST_SKIP() << "a run that SessionMuteTest starts and kills";
    const Streams streams = OpenStreams(session);
    ASSERT_FALSE(streams.empty());
    ToggleWith(kTrayMenu, false);
    ASSERT_EQ(std::vector<bool>(streams.size(), true), MuteStates(streams));
    const HANDLE hSignal = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, signal);
    ASSERT_TRUE(hSignal && ::SetEvent(hSignal));
    ::CloseHandle(hSignal);
    PumpFor(120000);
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
