// The audio system's notices reach the watch through one interface, and the
// object answers no other.
#include "framework/Handles.h"
#include "sound/RenderDeviceNotices.h"
#include "support/InterfaceAnswers.h"

#include <gtest/gtest.h>

#include <audiopolicy.h>

#include <new>

namespace {

TEST(RenderDeviceNotices, AnswersOnlyTheDeviceNotifications)
{
    ComPtr<CRenderDeviceNotices> notices(new (std::nothrow) CRenderDeviceNotices(nullptr, WM_NULL));
    ASSERT_TRUE(notices);
    const void* const client = static_cast<IMMNotificationClient*>(notices.get());
    ExpectInterfaceAnswers(notices.get(), {
                                              {&IID_IUnknown, "IUnknown", client},
                                              {&__uuidof(IMMNotificationClient), "IMMNotificationClient", client},
                                              {&__uuidof(IAudioSessionEvents), "IAudioSessionEvents", nullptr},
                                              {&IID_IDispatch, "IDispatch", nullptr},
                                          });
}

}  // namespace
