// Fixture for the window layer's tests: a reset layer, test windows whose messages a test can
// answer and log, and dialog templates registered under a test module.
#pragma once

#include <commctrl.h>
#include <richedit.h>
#include <ui_standin.h>
#include <win32_standin.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

class UiTest : public ::testing::Test {
protected:
    // Answers a message (a value) or leaves it to the default procedure (nothing).
    using handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

    void SetUp() override {
        win32::reset();
        ui::reset();
        handlers().clear();
        WNDCLASSW window_class{};
        window_class.lpfnWndProc = window_proc;
        window_class.lpszClassName = L"TestWindow";
        RegisterClassW(&window_class);
        module_ = win32::create_module(L"ui-test");
    }

    void TearDown() override {
        ui::reset();
        handlers().clear();
        win32::release_module(module_);
        win32::reset();
    }

    static std::map<HWND, handler>& handlers() {
        static std::map<HWND, handler> all;
        return all;
    }

    HWND make_window(DWORD style, RECT rect, HWND parent = nullptr, int id = 0, handler answer = {}) {
        HWND window = CreateWindowExW(0, L"TestWindow", L"", style, rect.left, rect.top, rect.right - rect.left,
                                      rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)),
                                      nullptr, nullptr);
        if (answer) handlers()[window] = std::move(answer);
        return window;
    }

    // Registers a dialog template (the text format of the window layer) under the test module.
    void add_template(UINT id, const std::string& text) {
        texts_.push_back(text);
        const win32::resource_blob blob{L"#5", nullptr, id, texts_.back().data(), texts_.back().size()};
        win32::register_resources(module_, &blob, 1);
    }

    HWND make_dialog(UINT id, HWND parent = nullptr, handler answer = {}) {
        pending_ = std::move(answer);
        return CreateDialogParamW(module_, MAKEINTRESOURCEW(id), parent, dialog_proc, 0);
    }

    INT_PTR run_modal(UINT id, HWND parent = nullptr, handler answer = {}) {
        pending_ = std::move(answer);
        return DialogBoxParamW(module_, MAKEINTRESOURCEW(id), parent, dialog_proc, 0);
    }

    static POINT screen(HWND window, int x, int y) {
        POINT point{x, y};
        ClientToScreen(window, &point);
        return point;
    }

    HMODULE module_ = nullptr;

private:
    static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
        auto found = handlers().find(window);
        if (found != handlers().end())
            if (auto answer = found->second(window, message, wparam, lparam)) return *answer;
        return DefWindowProcW(window, message, wparam, lparam);
    }

    // The handler for a dialog is taken on its first message, before WM_INITDIALOG.
    static INT_PTR CALLBACK dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
        if (!handlers().count(dialog) && pending_) handlers()[dialog] = std::move(pending_);
        auto found = handlers().find(dialog);
        if (found == handlers().end()) return FALSE;
        auto answer = found->second(dialog, message, wparam, lparam);
        if (!answer) return FALSE;
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, *answer);
        return TRUE;
    }

    static inline handler pending_;
    std::deque<std::string> texts_;
};
