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
