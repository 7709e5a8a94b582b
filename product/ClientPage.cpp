#include "product/ClientPage.h"

#include "product/UiTexts.h"

namespace {

struct Sizes {
    int text;
    int line;
    int heading;
    int headingLine;
};

std::wstring Px(int value) { return std::to_wstring(value) + L"px"; }

}  // namespace

std::wstring MakeClientPage(NavigateFailure failure, ClientPageLayout layout, UINT secondsToNextTry,
                            const std::wstring& retryAddress)
{
    const Sizes sizes = layout == ClientPageLayout::kGamePage ? Sizes{20, 30, 30, 42} : Sizes{15, 22, 21, 30};
    const bool certificate = failure == NavigateFailure::kCertificate;
    const std::wstring steps = std::to_wstring(secondsToNextTry);

    // The countdown is a column of numbers, one per second, that a CSS
    // animation moves up a line at a time: nothing runs in the page, and the
    // engine redraws one small box once a second.
    std::wstring column;
    for (UINT second = secondsToNextTry;; --second) {
        column += std::to_wstring(second);
        if (second == 0)
            break;
        column += L"<br>";
    }

    std::wstring page;
    page.reserve(1800 + column.size());
    page += L"<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
            L"<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\"><title>";
    page += g_strGameTitle;
    page += L"</title><style>"
            L"html,body{margin:0;height:100%;overflow:hidden;cursor:default;-ms-user-select:none;"
            L"background:#0d1016;color:#f3e4bc;font-family:\"Microsoft YaHei\",SimSun,sans-serif;font-size:";
    page += Px(sizes.text) + L";line-height:" + Px(sizes.line);
    page += L"}.box{display:table;width:100%;height:100%}"
            L".cell{display:table-cell;vertical-align:middle;text-align:center;padding:0 8%}"
            L"h1{margin:0 0 0.6em;font-weight:normal;color:#f6dc92;font-size:";
    page += Px(sizes.heading) + L";line-height:" + Px(sizes.headingLine);
    page += L"}p{margin:0 0 0.4em}.count{display:inline-block;overflow:hidden;vertical-align:top;color:#f6dc92;"
            L"height:";
    page += Px(sizes.line) + L"}.count span{display:block;animation:count " + steps + L"s steps(" + steps +
            L") forwards}@keyframes count{to{transform:translateY(-" + Px(sizes.line * static_cast<int>(secondsToNextTry)) +
            L")}}";
    page += L"a{display:inline-block;margin-top:1.2em;padding:0.3em 2em;color:#0d1016;background:#c9a04a;"
            L"border:1px solid #f6dc92;text-decoration:none}a:hover{background:#f6dc92}"
            L"</style></head><body><div class=\"box\"><div class=\"cell\"><h1>";
    page += certificate ? g_strPortalUnverified : g_strPortalUnreachable;
    page += L"</h1><p>";
    page += certificate ? g_strNoWayOn : g_strWillRetry;
    page += L"</p><p><span class=\"count\"><span>";
    page += column;
    page += L"</span></span> ";
    page += g_strSecondsToRetry;
    page += L"</p><a href=\"";
    page += retryAddress;
    page += L"\">";
    page += g_strRetryLink;
    page += L"</a></div></div></body></html>";
    return page;
}
