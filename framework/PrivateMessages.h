// The private message numbers of the framework and of the rooms built on it
// (pictures, sound, web, translucent), all in one table so that no two of
// them can ever meet in one window: a class's numbers reach the windows of
// every class derived from it, the product's included.
//
// They come from the WM_APP range, which the product's own messages
// (product/UserMessages.h, from the WM_USER range) stay out of. Each is
// posted by its class to its own window only. Any program on the desktop
// can post a number of this range to a window it finds; a message that must
// mean the same to every window that might receive it is registered by name
// instead (RegisterWindowMessageW).
#pragma once

#include <windows.h>

// To a render device watch's message-only window (sound/RenderDeviceWatch),
// from the audio system's thread: a render device to look at, its endpoint
// id in wParam (CRenderDeviceNotices::TakeDeviceId).
constexpr UINT WM_APP_RENDER_DEVICE_NOTICE = WM_APP + 1;

// To a browser control (web/HtmlCtrl) from itself: show the client's own
// page in place of the portal's page that failed.
constexpr UINT WM_APP_SHOW_OWN_PAGE = WM_APP + 0x20;

// To a browser control (web/HtmlCtrl) from itself: try the page again now.
constexpr UINT WM_APP_RETRY_PAGE = WM_APP + 0x21;
