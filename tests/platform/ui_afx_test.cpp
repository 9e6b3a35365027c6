#include <afx_standin.h>
#include <win32_standin.h>

#include <gtest/gtest.h>

namespace ui_afx_test {

HINSTANCE fake_handle(std::uintptr_t value) { return reinterpret_cast<HINSTANCE>(value); }

// The result tells the state before the call, not whether the call succeeded, so enabling an
// enabled window gives FALSE.
TEST(UiWindow, EnableWindowAnswersWhetherItWasDisabled) {
    CWnd window;
    EXPECT_TRUE(window.IsWindowEnabled());
    EXPECT_FALSE(window.EnableWindow(FALSE));  // was enabled
    EXPECT_FALSE(window.IsWindowEnabled());
    EXPECT_TRUE(window.EnableWindow(FALSE));   // was already disabled
    EXPECT_TRUE(window.EnableWindow(TRUE));
    EXPECT_TRUE(window.IsWindowEnabled());
    EXPECT_FALSE(window.EnableWindow(TRUE));
}

TEST(UiExtensionModule, InitFailsForNullAndRecordsTheModule) {
    AFX_EXTENSION_MODULE state;
    EXPECT_FALSE(AfxInitExtensionModule(state, nullptr));
    EXPECT_FALSE(state.bInitialized);

    const HMODULE module = fake_handle(0x1234);
    EXPECT_TRUE(AfxInitExtensionModule(state, module));
    EXPECT_TRUE(state.bInitialized);
    EXPECT_EQ(state.hModule, module);
    EXPECT_EQ(state.hResource, module);

    AfxTermExtensionModule(state);
    EXPECT_FALSE(state.bInitialized);
    EXPECT_EQ(state.hModule, nullptr);
}

TEST(UiExtensionModule, FreeLibraryRecordsReleasesInOrder) {
    afx::clear_freed_libraries();
    EXPECT_TRUE(AfxFreeLibrary(fake_handle(0x10)));
    EXPECT_TRUE(AfxFreeLibrary(fake_handle(0x20)));
    EXPECT_EQ(afx::freed_libraries(), (std::vector<HINSTANCE>{fake_handle(0x10), fake_handle(0x20)}));
    afx::clear_freed_libraries();
    EXPECT_TRUE(afx::freed_libraries().empty());
}

TEST(UiResourceHandle, IsOneGlobalNullAtStart) {
    EXPECT_EQ(AfxGetResourceHandle(), nullptr);
    AfxSetResourceHandle(fake_handle(0x40));
    EXPECT_EQ(AfxGetResourceHandle(), fake_handle(0x40));
    // The null must be put back, since a test that expects it at the start would otherwise depend
    // on the order of the tests.
    AfxSetResourceHandle(nullptr);
    EXPECT_EQ(AfxGetResourceHandle(), nullptr);
}

TEST(UiMainWindow, MessageBoxRecorderSeesTheMainWindowState) {
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    CWnd main;
    afx::set_main_window(&main);
    EXPECT_EQ(AfxGetMainWnd(), &main);
    win32::clear_message_boxes();

    main.EnableWindow(FALSE);
    MessageBoxW(nullptr, L"disabled", L"Caption", MB_OK);
    main.EnableWindow(TRUE);
    MessageBoxW(nullptr, L"enabled", L"Caption", MB_OK);

    // Taken back while the local window still exists, so the global never points to a destroyed
    // object.
    afx::set_main_window(nullptr);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    main.EnableWindow(FALSE);  // no longer the main window
    MessageBoxW(nullptr, L"none", L"Caption", MB_OK);

    const auto& boxes = win32::message_boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, L"disabled");
    EXPECT_FALSE(boxes[0].main_window_enabled);
    EXPECT_TRUE(boxes[1].main_window_enabled);
    // With no main window the recorder notes "enabled", even though this CWnd was disabled just
    // before the call.
    EXPECT_TRUE(boxes[2].main_window_enabled);
    win32::clear_message_boxes();
}

}  // namespace ui_afx_test
