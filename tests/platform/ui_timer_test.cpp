// Window timers on the virtual clock.
#include "ui_fixture.h"

namespace ui_timer_test {

// Collects the id of each WM_TIMER that reaches the window, so a test can tell both which timer
// fired and how often.
class UiTimers : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        window = make_window(WS_VISIBLE, {0, 0, 50, 50}, nullptr, 0,
                             [this](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
                                 if (message == WM_TIMER) ticks.push_back(wparam);
                                 return std::nullopt;
                             });
    }

    // Advances the clock in steps of `step` ms and pumps after each.
    void run(DWORD total, DWORD step) {
        // The total should be a multiple of the step, as the last step is not shortened: run(10,
        // 3) would advance 12 ms.
        for (DWORD done = 0; done < total; done += step) {
            ui::advance_clock(step);
            ui::pump();
        }
    }

    HWND window = nullptr;
    std::vector<WPARAM> ticks;
};

TEST_F(UiTimers, ATenMillisecondTimerFiresAtTenNotAtNine) {
    SetTimer(window, 5, 10, nullptr);
    run(9, 1);
    EXPECT_TRUE(ticks.empty());
    run(1, 1);
    EXPECT_EQ(ticks, (std::vector<WPARAM>{5}));
    // The second tick is due at 20, and this stops at 19.
    run(9, 1);
    EXPECT_EQ(ticks.size(), 1u);
}

TEST_F(UiTimers, ALateTimerFiresOnce) {
    SetTimer(window, 1, 10, nullptr);
    ui::advance_clock(45);  // 35 ms late
    ui::pump();
    EXPECT_EQ(ticks.size(), 1u);
    // The ticks missed at 20, 30 and 40 are not made up, and the next period counts from the late
    // delivery at 45. So nothing comes at 50 or 54, and the second tick arrives at 55.
    run(9, 1);
    EXPECT_EQ(ticks.size(), 1u);
    run(1, 1);
    EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(UiTimers, SettingTheSameIdAgainRestartsIt) {
    SetTimer(window, 1, 10, nullptr);
    run(8, 1);
    // Restarting at 8 moves the due time from 10 to 18; the run below stops at 17.
    SetTimer(window, 1, 10, nullptr);
    run(9, 1);
    EXPECT_TRUE(ticks.empty());
    run(1, 1);
    EXPECT_EQ(ticks.size(), 1u);
}

TEST_F(UiTimers, KillTimerDropsADueTick) {
    SetTimer(window, 1, 10, nullptr);
    ui::advance_clock(10);
    // The timer is already due but has not been pumped, so killing it must also take back the
    // waiting tick.
    EXPECT_TRUE(KillTimer(window, 1));
    ui::pump();
    EXPECT_TRUE(ticks.empty());
    EXPECT_FALSE(KillTimer(window, 1));
}

TEST_F(UiTimers, TimersFireInsideAModalLoopAndTheClockMovesTheTickAndTime) {
    add_template(200, "DIALOG 0 0 50 20\nSTYLE 0x80C00000\n");
    win32::set_ticks(1000);
    // The third field is the day of the week, so this is 31 December, 5 ms before midnight. A 10
    // ms step must therefore carry through to the year and leave 5 ms.
    win32::set_local_time(SYSTEMTIME{2024, 12, 2, 31, 23, 59, 59, 995});
    HWND dialog = nullptr;
    std::vector<DWORD> fired_at;
    // The steps run in order inside the modal loop. The first makes the timer due, and the second
    // ends the dialog with the number of ticks seen, so a result of 1 proves that the tick was
    // delivered between them. `dialog` is captured by reference because it is set only in
    // WM_INITDIALOG.
    ui::queue_idle_step([] { ui::advance_clock(10); });
    ui::queue_idle_step([&] { EndDialog(dialog, fired_at.size()); });
    const INT_PTR result = run_modal(200, nullptr, [&](HWND self, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_INITDIALOG) {
            dialog = self;
            SetTimer(self, 3, 10, nullptr);
        }
        if (message == WM_TIMER) fired_at.push_back(ui::clock_ms());
        return std::nullopt;
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(fired_at, (std::vector<DWORD>{10}));
    LARGE_INTEGER count;
    QueryPerformanceCounter(&count);
    // The counter moves 10,000 per millisecond from the value set above: 1000 + 100,000 = 101,000.
    EXPECT_EQ(count.QuadPart, 1000 + 10 * 10'000);
    SYSTEMTIME now;
    GetLocalTime(&now);
    EXPECT_EQ(now.wYear, 2025);
    EXPECT_EQ(now.wMonth, 1);
    EXPECT_EQ(now.wDay, 1);
    EXPECT_EQ(now.wMilliseconds, 5);
}

}  // namespace ui_timer_test
