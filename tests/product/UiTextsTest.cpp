// The built-in texts, code point by code point.
#include "product/UiTexts.h"

#include <gtest/gtest.h>

namespace {

// Characters outside ASCII are given as numeric code units, so the expected values do not depend
// on the encoding in which this source is read.
TEST(UiTextsTest, TextsHoldTheirExactCodePoints)
{
    struct Case {
        const std::wstring& text;
        // A braced list becomes one wchar_t per element: {0x5173, 0x95ED} is a string of length 2,
        // compared by length and content.
        std::wstring expected;
    } cases[] = {
        {g_strHandOverMarker, L"opclient=1"},
        {g_strTitleButtonTips[0], {0x5173, 0x95ED}},
        {g_strTitleButtonTips[1], {0x6700, 0x5C0F, 0x5316}},
        {g_strTitleButtonTips[2], {0x8BBE, 0x7F6E}},
        {g_strTitleButtonTips[3], {L'C', L't', L'r', L'l', L'+', L'1', 0x0020, 0x9690, 0x85CF}},
        {g_strRefreshItem, {0x5237, 0x65B0, 0xFF08, L'F', L'5', 0xFF09}},
        {g_strClearCacheItem, {0x6E05, 0x7406, 0x7F13, 0x5B58}},
        {g_strGameTitle, L"Qelmarch"},
        {g_strTrayTip, L"Qelmarch"},
        {g_strMainWindowTitle, L"Qelmarch"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.text) << "expected " << c.expected.size() << " code points";
}

}  // namespace
