#include "win32_fixture.h"

namespace win32_recorders_test {

TEST_F(Win32Test, MessageBoxesAreRecordedAndAnsweredFromTheScript) {
    bool main_enabled = false;
    win32::set_main_window_state_query([&] { return main_enabled; });
    std::vector<std::wstring> heard;
    win32::set_message_box_listener([&](const win32::message_box_call& call) { heard.push_back(call.caption); });
    win32::script_message_box_answers({IDYES, IDNO});
    HWND owner = reinterpret_cast<HWND>(0x1234);

    EXPECT_EQ(MessageBoxW(owner, L"Save?", L"Torvane Probing", MB_YESNO | MB_ICONQUESTION), IDYES);
    main_enabled = true;
    EXPECT_EQ(MessageBoxW(nullptr, L"Again?", L"Torvane Probing", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(MessageBoxW(nullptr, nullptr, nullptr, MB_OK), IDOK);  // script used up

    const auto& boxes = win32::message_boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].owner, owner);
    EXPECT_EQ(boxes[0].text, L"Save?");
    EXPECT_EQ(boxes[0].caption, L"Torvane Probing");
    EXPECT_EQ(boxes[0].style, MB_YESNO | MB_ICONQUESTION);
    EXPECT_FALSE(boxes[0].main_window_enabled);
    EXPECT_TRUE(boxes[1].main_window_enabled);
    EXPECT_EQ(boxes[2].text, L"");
    EXPECT_EQ(boxes[2].caption, L"");
    EXPECT_EQ(heard, (std::vector<std::wstring>{L"Torvane Probing", L"Torvane Probing", L""}));

    win32::clear_message_boxes();
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(Win32Test, WithoutStateQueryTheMainWindowCountsAsEnabled) {
    EXPECT_EQ(MessageBoxW(nullptr, L"Text", L"Caption", MB_OK | MB_ICONERROR), IDOK);
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_TRUE(win32::message_boxes()[0].main_window_enabled);
}

TEST_F(Win32Test, ShellCallsAreRecordedWithTheScriptedResult) {
    HWND owner = reinterpret_cast<HWND>(0x42);
    EXPECT_EQ(ShellExecuteW(owner, L"open", L"/help/index.html", L"--page 2", L"/help", SW_SHOWNORMAL),
              reinterpret_cast<HINSTANCE>(42));
    win32::script_shell_result(2);
    EXPECT_EQ(ShellExecuteW(nullptr, nullptr, L"notes.txt", nullptr, nullptr, SW_SHOW), reinterpret_cast<HINSTANCE>(2));

    const auto& calls = win32::shell_calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].owner, owner);
    EXPECT_EQ(calls[0].verb, L"open");
    EXPECT_EQ(calls[0].file, L"/help/index.html");
    EXPECT_EQ(calls[0].parameters, L"--page 2");
    EXPECT_EQ(calls[0].folder, L"/help");
    EXPECT_EQ(calls[0].show, SW_SHOWNORMAL);
    EXPECT_EQ(calls[1].verb, L"");
    EXPECT_EQ(calls[1].parameters, L"");
    EXPECT_EQ(calls[1].folder, L"");
    EXPECT_EQ(calls[1].show, SW_SHOW);

    win32::clear_shell_calls();
    EXPECT_TRUE(win32::shell_calls().empty());
}

TEST_F(Win32Test, DebugOutputIsCapturedAndHandedToTheListener) {
    std::vector<std::wstring> heard;
    win32::set_debug_listener([&](const std::wstring& text) { heard.push_back(text); });
    OutputDebugStringW(L"Initializing...\n");
    OutputDebugStringW(nullptr);
    OutputDebugStringW(L"Größe\n");
    EXPECT_EQ(win32::debug_output(), L"Initializing...\nGröße\n");
    EXPECT_EQ(heard, (std::vector<std::wstring>{L"Initializing...\n", L"Größe\n"}));
    win32::clear_debug_output();
    EXPECT_EQ(win32::debug_output(), L"");
}

}  // namespace win32_recorders_test
