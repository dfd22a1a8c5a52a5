// The answer of a modal dialog or message box.
#ifndef CORVANE_UI_PLATFORM_MODAL_RESULT_H_
#define CORVANE_UI_PLATFORM_MODAL_RESULT_H_

#include <cstdint>

using TModalResult = int32_t;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

#endif  // CORVANE_UI_PLATFORM_MODAL_RESULT_H_
