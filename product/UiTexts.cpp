#include "product/UiTexts.h"

const std::wstring g_strHandOverMarker = L"opclient=1";
const std::wstring g_strTitleButtonTips[4] = {
    L"\u5173\u95ED",                  // 关闭
    L"\u6700\u5C0F\u5316",            // 最小化
    L"\u8BBE\u7F6E",                  // 设置
    L"Ctrl+1 \u9690\u85CF",           // Ctrl+1 隐藏
};
const std::wstring g_strGameTitle = L"Qelmarch";
const std::wstring g_strRefreshItem = L"\u5237\u65B0\uFF08F5\uFF09";  // 刷新（F5）
const std::wstring g_strClearCacheItem = L"\u6E05\u7406\u7F13\u5B58";  // 清理缓存
const std::wstring g_strTrayTip = L"Qelmarch";
const std::wstring g_strMainWindowTitle = L"Qelmarch";
const std::wstring g_strPortalUnreachable = L"\u65E0\u6CD5\u8FDE\u63A5\u5230\u6E38\u620F\u5E73\u53F0";  // 无法连接到游戏平台
const std::wstring g_strPortalUnverified = L"\u65E0\u6CD5\u786E\u8BA4\u6E38\u620F\u5E73\u53F0\u7684\u8EAB\u4EFD";  // 无法确认游戏平台的身份
const std::wstring g_strWillRetry = L"\u5BA2\u6237\u7AEF\u4F1A\u81EA\u52A8\u91CD\u8BD5\uFF0C\u65E0\u9700\u91CD\u65B0\u542F\u52A8\u3002";  // 客户端会自动重试，无需重新启动。
const std::wstring g_strNoWayOn = L"\u4E3A\u4FDD\u62A4\u60A8\u7684\u8D26\u53F7\uFF0C\u5BA2\u6237\u7AEF\u4E0D\u4F1A\u7EE7\u7EED\u6253\u5F00\u8FD9\u4E2A\u8FDE\u63A5\uFF0C\u53EA\u4F1A\u91CD\u8BD5\u3002";  // 为保护您的账号，客户端不会继续打开这个连接，只会重试。
const std::wstring g_strSecondsToRetry = L"\u79D2\u540E\u81EA\u52A8\u91CD\u8BD5";  // 秒后自动重试
const std::wstring g_strRetryLink = L"\u91CD\u8BD5";  // 重试
