// A test page on its panel, the host's main window owning the menus, and a receiver window that logs the messages posted to it, for the
// small dialogs that report to the window their owner names.
#pragma once

#include "toolkit_fixture.h"

#include "utility/json.h"

#include <afx_standin.h>
#include <torvane/function_panel.h>
#include <ui_driver.h>
#include <json/value.h>
#include <win32_standin.h>

#include <string>
#include <utility>
#include <vector>

class MessageReceiver : public CWnd {
public:
    std::vector<std::pair<UINT, std::pair<WPARAM, LPARAM>>> received;
    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override
    {
        if (message >= WM_USER)
            received.push_back({message, {wparam, lparam}});
        return CWnd::WindowProc(message, wparam, lparam);
    }
};

class ListDialogTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        afx::set_main_window(host::ui::main_window());  // the window that owns the menus
        receiver.CreateEx(0, nullptr, L"receiver", WS_CHILD, 0, 0, 10, 10, page.m_hWnd, nullptr);
        win32::clear_message_boxes();
    }
    void TearDown() override
    {
        receiver.DestroyWindow();
        ToolkitTest::TearDown();
    }
    // The messages posted to the receiver since the last call, after the queue ran.
    std::vector<std::pair<UINT, std::pair<WPARAM, LPARAM>>> take_received()
    {
        ui::driver::pump();
        return std::exchange(receiver.received, {});
    }
    static std::pair<UINT, std::pair<WPARAM, LPARAM>> reply(UINT message)
    {
        return {message, {static_cast<WPARAM>(-1), -1}};
    }

    MessageReceiver receiver;
};

// One of the small dialogs, created hidden on the test page and reporting to the receiver.
template <class Modal>
class SmallDialogTest : public ListDialogTest {
protected:
    void SetUp() override
    {
        ListDialogTest::SetUp();
        ASSERT_TRUE(modal.Create(Modal::template_id, &page));
        modal.SetNotifyWindow(&receiver);
        modal.ShowWindow(SW_HIDE);
    }
    void TearDown() override
    {
        modal.DestroyWindow();
        ListDialogTest::TearDown();
    }
    static Json::Value parse(const std::string& text)
    {
        Json::Value value;
        utility::parse_json(text, value);
        return value;
    }
    bool shown() const { return modal.IsWindowVisible() != FALSE; }

    Modal modal;
};
