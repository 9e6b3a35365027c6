/*
 * Checks the recorders behind MessageBoxW, ShellExecuteW and OutputDebugStringW. Each call is
 * stored for later inspection, and message boxes and debug output are also passed to a listener.
 * What the caller gets back comes from a script set beforehand, or from a default once no script
 * applies. The records, scripts and listeners live outside the tests, so a test that counts
 * entries needs them empty when it starts.
 */
#include "win32_fixture.h"

#include <algorithm>

namespace win32_recorders_test {

TEST_F(Win32Test, MessageBoxesAreRecordedAndAnsweredFromTheScript) {
    // The query is asked anew for each box, so changing this variable between two calls shows in
    // their records. Both lambdas refer to locals of this test and must not be called after it
    // returns.
    bool main_enabled = false;
    win32::set_main_window_state_query([&] { return main_enabled; });
    std::vector<std::wstring> heard;
    win32::set_message_box_listener([&](const win32::message_box_call& call) { heard.push_back(call.caption); });
    win32::script_message_box_answers({IDYES, IDNO});
    // An arbitrary value that is only recorded and compared, never used as a real window.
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
    // Null text and caption are recorded as empty strings, and the listener hears the empty
    // caption too.
    EXPECT_EQ(boxes[2].text, L"");
    EXPECT_EQ(boxes[2].caption, L"");
    EXPECT_EQ(heard, (std::vector<std::wstring>{L"Torvane Probing", L"Torvane Probing", L""}));

    win32::clear_message_boxes();
    EXPECT_TRUE(win32::message_boxes().empty());
}

// A box returns one of its style's buttons: a scripted answer that is none of them is refused
// with a line naming it, the box and its buttons, and the box gives its default button, as it does
// when no answer is left.
TEST_F(Win32Test, ABoxReturnsOneOfItsButtons) {
    // Each row gives a style, its buttons, the default one and the wording expected in a refusal.
    // MB_DEFBUTTON2 and MB_DEFBUTTON3 move the default to the second or third button, which is why
    // two styles differ from their first button.
    const struct {
        UINT style;
        std::vector<int> buttons;
        int preset;  // the default button
        const char* offered;
    } styles[] = {
        {MB_OK | MB_ICONERROR, {IDOK}, IDOK, "OK (1)"},
        {MB_OKCANCEL, {IDOK, IDCANCEL}, IDOK, "OK (1) and Cancel (2)"},
        {MB_OKCANCEL | MB_DEFBUTTON2, {IDOK, IDCANCEL}, IDCANCEL, "OK (1) and Cancel (2)"},
        {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}, IDABORT, "Abort (3), Retry (4) and Ignore (5)"},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, {IDYES, IDNO, IDCANCEL}, IDCANCEL, "Yes (6), No (7) and Cancel (2)"},
        {MB_YESNO | MB_ICONQUESTION, {IDYES, IDNO}, IDYES, "Yes (6) and No (7)"},
        {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDRETRY, "Retry (4) and Cancel (2)"},
        {MB_CANCELTRYCONTINUE, {IDCANCEL, IDTRYAGAIN, IDCONTINUE}, IDCANCEL,
         "Cancel (2), Try Again (10) and Continue (11)"},
    };
    for (const auto& s : styles) {
        SCOPED_TRACE(s.offered);
        // The script starts with the style's own buttons, which must be returned in order,
        // followed by answers the style lacks. For MB_OKCANCEL it becomes 1, 2, 6, 7, 99, so the
        // last three are refused.
        std::vector<int> answers = s.buttons;
        for (const int other : {IDOK, IDCANCEL, IDYES, IDNO, 99})
            if (std::find(s.buttons.begin(), s.buttons.end(), other) == s.buttons.end()) answers.push_back(other);
        win32::script_message_box_answers(answers);
        for (const int button : s.buttons) EXPECT_EQ(MessageBoxW(nullptr, L"Text", L"Caption", s.style), button);
        std::vector<std::string> expected;
        for (std::size_t i = s.buttons.size(); i < answers.size(); ++i) {
            EXPECT_EQ(MessageBoxW(nullptr, L"Text", L"Caption", s.style), s.preset);
            // Indexed by button id. Only OK, Cancel, Yes and No are named, as no other id below 8
            // can be among the refused answers; 99 is past the table and gets no name.
            const std::string names[] = {"", " (OK)", " (Cancel)", "", "", "", " (Yes)", " (No)"};
            const int a = answers[i];
            // Answers are numbered from 1 over the whole script, accepted ones included. For
            // MB_OKCANCEL the first refusal has i = 2 and reads "message box answer 3 of the
            // script, 6 (Yes), ...".
            expected.push_back("message box answer " + std::to_string(i + 1) + " of the script, " + std::to_string(a) +
                               (a < 8 ? names[a] : "") + ", is no button of the box \"Caption: Text\", whose buttons are " +
                               s.offered);
        }
        // Taking the refusals also empties the list, so the next style starts without leftovers.
        EXPECT_EQ(win32::take_refused_message_box_answers(), expected);
        EXPECT_TRUE(win32::take_refused_message_box_answers().empty());
        EXPECT_EQ(MessageBoxW(nullptr, L"Text", L"Caption", s.style), s.preset) << "no answer left";
    }
}

TEST_F(Win32Test, WithoutStateQueryTheMainWindowCountsAsEnabled) {
    EXPECT_EQ(MessageBoxW(nullptr, L"Text", L"Caption", MB_OK | MB_ICONERROR), IDOK);
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_TRUE(win32::message_boxes()[0].main_window_enabled);
}

TEST_F(Win32Test, ShellCallsAreRecordedWithTheScriptedResult) {
    HWND owner = reinterpret_cast<HWND>(0x42);
    // Without a script the result is 42. ShellExecuteW signals success with values above 32, so
    // this counts as a success and the scripted 2 below as a failure.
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
    // Null strings are recorded as empty, so a record can't tell the two apart.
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
    // A null text is dropped: it adds nothing to the output and the listener isn't called, hence
    // two entries below and not three.
    OutputDebugStringW(nullptr);
    OutputDebugStringW(L"Größe\n");
    EXPECT_EQ(win32::debug_output(), L"Initializing...\nGröße\n");
    EXPECT_EQ(heard, (std::vector<std::wstring>{L"Initializing...\n", L"Größe\n"}));
    win32::clear_debug_output();
    EXPECT_EQ(win32::debug_output(), L"");
}

}  // namespace win32_recorders_test
