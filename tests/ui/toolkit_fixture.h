// A fresh window layer and application object, a test panel and a white test page on it.
#pragma once

#include "app/app_fixture.h"
#include "app/dialog_metrics.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/tab_dialog.h"

#include <ui_standin.h>

#include <cstdint>
#include <string>
#include <vector>

// The bytes of a PNG of the given size (signature and header chunk).
inline std::string png_bytes(std::uint32_t width, std::uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xFF);
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

// What the panel and the page receive, in order.
inline std::vector<std::string>& event_log() {
    static std::vector<std::string> log;
    return log;
}

// The log so far, emptied.
inline std::vector<std::string> take_log() {
    auto log = event_log();
    event_log().clear();
    return log;
}

// Answers WM_PANEL_REQUEST with code + 1 and logs the page commands it gets.
class TestPanel : public CWnd {
public:
    afx_msg LRESULT OnPanelRequest(WPARAM code, LPARAM) { return static_cast<LRESULT>(code + 1); }
    afx_msg LRESULT OnPageCommand(WPARAM code, LPARAM value) {
        event_log().push_back("panel " + std::to_string(code) + " " + std::to_string(value));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

constexpr UINT test_page_template = 19900;

class TestPage : public TabDialog {
public:
    explicit TestPage(bool white = true) : TabDialog(test_page_template, nullptr, white) {}
    UINT GetTemplateId() const override { return test_page_template; }
    void DoDataExchange(CDataExchange* exchange) override {
        if (exchange->m_bSaveAndValidate) event_log().push_back("read");
        if (exchange_hook) exchange_hook(exchange);
    }
    afx_msg LRESULT OnPageCommand(WPARAM code, LPARAM value) {
        event_log().push_back(std::to_string(code) + " " + std::to_string(value));
        if (command_hook) command_hook(code, value);
        return 0;
    }
    afx_msg LRESULT OnContainer(WPARAM id, LPARAM index);
    std::function<void(CDataExchange*)> exchange_hook;
    std::function<void(WPARAM, LPARAM)> command_hook;
    DECLARE_MESSAGE_MAP()
};

// The test page's template, registered in `module`; `panel` opened with `page` on it.
inline void open_test_page(HMODULE module, TestPanel& panel, TestPage& page) {
    static const std::string page_text = "DIALOG 0 0 400 300\nSTYLE 0x40000400\n";  // WS_CHILD | DS_CONTROL
    win32::resource_blob blob{L"#5", nullptr, test_page_template, page_text.data(), page_text.size()};
    win32::register_resources(module, &blob, 1);
    AfxSetResourceHandle(module);
    panel.CreateEx(0, nullptr, L"panel", WS_POPUP | WS_VISIBLE, 100, 100, 800, 600, nullptr, nullptr);
    ASSERT_TRUE(page.Create(test_page_template, &panel));
    page.MoveWindow(0, 0, 800, 600);
}

class ToolkitTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ui::reset();
        event_log().clear();
        use_machine_with_post(post_with_section("2.1", "Fanuc_31i"));
        ASSERT_TRUE(acquire_application(false));
        dialog_metrics().set_dpi(96);
        open_test_page(module, panel, page);
    }
    void TearDown() override {
        page.DestroyWindow();
        panel.DestroyWindow();
        destroy_application();
        dialog_metrics().set_dpi(96);
        ui::reset();
        AppFixture::TearDown();
    }
    // The screen point at (x, y) of a window's client area.
    static POINT at(const CWnd& window, int x, int y) {
        POINT p{x, y};
        ::ClientToScreen(window.m_hWnd, &p);
        return p;
    }

    TestPanel panel;
    TestPage page;
};
