// Checks on what a translucent dialog pushed to its window.
#pragma once

#include "translucent/TranslucentDialog.h"

#include <gtest/gtest.h>

#include <vector>

// What a whole render of the dialog as it stands gives: the background and
// every visible control composed on a fresh, cleared surface. Top row first.
inline std::vector<DWORD> FullRender(CTranslucentDialog& dlg, int, int) { return dlg.Renderer().ComposeWhole(); }

// The pushed surface is, pixel for pixel, what a whole render would push.
inline ::testing::AssertionResult PushedAsAWholeRender(CTranslucentDialog& dlg, int width, int height)
{
    const std::vector<DWORD> expected = FullRender(dlg, width, height);
    const std::vector<DWORD> pushed = dlg.Renderer().Pixels();
    if (expected.size() != static_cast<size_t>(width) * height || pushed.size() != expected.size())
        return ::testing::AssertionFailure() << "pushed " << pushed.size() << " pixels, expected "
                                             << static_cast<size_t>(width) * height;
    for (size_t i = 0; i < expected.size(); ++i) {
        if (pushed[i] != expected[i]) {
            char text[96];
            wsprintfA(text, "at (%d, %d): pushed %08X, a whole render gives %08X", static_cast<int>(i % width),
                      static_cast<int>(i / width), pushed[i], expected[i]);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

