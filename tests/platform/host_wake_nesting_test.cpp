// Which of nested event waits takes a posted wake message.
#include "ui_fixture.h"

#include <torvane/event.h>

#include <string>
#include <vector>

namespace host_wake_nesting_test {

// A window whose right-click posts the wake code 3 and then runs what the test gives (as a
// context menu's command would), whose left click posts 3 and 4 (as a panel's OK does) and
// which runs what the test gives for a posted WM_APP.
class WakeNesting : public UiTest {
protected:
    std::vector<std::string> log;
    std::function<void()> on_right_click;
    std::function<void()> on_posted;
    HWND window = nullptr;

    void SetUp() override
    {
        UiTest::SetUp();
        host::events::reset();
        window = make_window(WS_VISIBLE, {0, 0, 100, 100}, nullptr, 0,
                             [this](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
                                 if (message == WM_RBUTTONDOWN) {
                                     post(3);
                                     if (on_right_click) on_right_click();
                                 } else if (message == WM_LBUTTONDOWN) {
                                     post(3);
                                     post(4);
                                 } else if (message == WM_APP && on_posted) {
                                     on_posted();
                                 }
                                 return std::nullopt;
                             });
    }
    void TearDown() override
    {
        host::events::reset();
        UiTest::TearDown();
    }

    static void post(WPARAM value) { PostThreadMessageW(GetCurrentThreadId(), wake_message, value, 0); }

    // One wait: "wake N", "position X", "key K" or "answer N" for a non-zero answer.
    std::string wait(int mask)
    {
        TvEvent event;
        bool flag = false;
        const int answer = get_event(L"", &event, mask, 1, 1, &flag, nullptr);
        if (answer != 0) return "answer " + std::to_string(answer);
        switch (event.type) {
        case event_wake: return "wake " + std::to_string(event.value);
        case event_position: return "position " + std::to_string(static_cast<int>(event.position.x));
        case event_key: return "key " + std::to_string(event.key);
        default: return "kind " + std::to_string(event.type);
        }
    }

    // A pick-like loop: waits with mask 523 until Escape, Enter, the wake code 3 or an answer.
    void pick_loop(const std::string& name)
    {
        for (;;) {
            const std::string got = wait(event_position | event_entity | event_key | event_wake);
            log.push_back(name + ": " + got);
            if (got != "position 1" && got != "position 2" && got != "wake 4" && got != "wake 1512") return;
        }
    }

    std::vector<WPARAM> queued_wake_values()
    {
        std::vector<WPARAM> values;
        MSG msg;
        ui::take_thread_message(
            [&](const MSG& queued, std::uint64_t) {
                values.push_back(queued.message == wake_message ? queued.wParam : 0);
                return ui::thread_message_choice::keep;
            },
            msg);
        return values;
    }
};

TEST_F(WakeNesting, AWaitStartedInsideAnotherLeavesTheWakeCodePostedBeforeItStarted)
{
    on_right_click = [this] {
        PostThreadMessageW(GetCurrentThreadId(), WM_APP + 5, 0, 0);  // not a wake message
        pick_loop("pick");
        EXPECT_EQ(queued_wake_values(), std::vector<WPARAM>{3})
            << "the pick passed the panel's 3 and dropped the other thread message";
    };
    ui::click({10, 10}, ui::button::right);
    host::events::push_position(1, 0, 0);
    host::events::push_position(2, 0, 0);
    host::events::push_key(27);

    log.push_back("panel: " + wait(event_wake));
    log.push_back("panel: " + wait(event_wake));
    EXPECT_EQ(log, (std::vector<std::string>{"pick: position 1", "pick: position 2", "pick: key 27", "panel: wake 3",
                                             "panel: answer 1"}));
}

TEST_F(WakeNesting, AWakeCodePostedWhileTheNestedWaitRunsEndsItAndTheNextCodeReachesTheOuterWait)
{
    // The nested wait is ended by a second right-click (3) or by OK (3 and 4) in a window it pumps.
    struct ending {
        const char* name;
        ui::button which;
        std::vector<std::string> panel;
    };
    const ending endings[] = {
        {"right-click", ui::button::right, {"panel: wake 3", "panel: answer 1", "panel: answer 1"}},
        {"OK", ui::button::left, {"panel: wake 3", "panel: wake 4", "panel: answer 1"}},
    };
    for (const ending& end : endings) {
        SCOPED_TRACE(end.name);
        log.clear();
        int right_clicks = 0;
        on_right_click = [&] {
            if (right_clicks++ > 0) return;  // the second right-click only posts its 3
            ui::click({10, 10}, end.which);
            pick_loop("pick");
        };
        ui::click({10, 10}, ui::button::right);
        host::events::push_position(1, 0, 0);  // never reached: the pick ended first

        for (int i = 0; i < 3; ++i) log.push_back("panel: " + wait(event_wake));
        std::vector<std::string> expected{"pick: wake 3"};
        expected.insert(expected.end(), end.panel.begin(), end.panel.end());
        EXPECT_EQ(log, expected);
        EXPECT_EQ(host::events::pending(), 1u);
        host::events::reset();
    }
}

TEST_F(WakeNesting, OnceItsWaitReturnedAWakeCodeGoesToTheNextWaitAtThatDepthNotToADeeperOne)
{
    on_right_click = [this] {
        // The first nested wait gets the 3 of the idle step it runs, and leaves the 4.
        ui::queue_idle_step([] {
            post(3);
            post(4);
        });
        log.push_back("first: " + wait(event_wake));
        // The second one, at the same depth, first pumps a window that waits deeper still: that
        // wait does not take the 4 and gets its position; then the second one takes the 4.
        on_posted = [this] { log.push_back("deeper: " + wait(event_position | event_wake)); };
        PostMessageW(window, WM_APP, 0, 0);
        host::events::push_position(2, 0, 0);
        log.push_back("second: " + wait(event_wake));
    };
    ui::click({10, 10}, ui::button::right);

    log.push_back("outer: " + wait(event_wake));
    log.push_back("outer: " + wait(event_wake));
    EXPECT_EQ(log, (std::vector<std::string>{"first: wake 3", "deeper: position 2", "second: wake 4", "outer: wake 3",
                                             "outer: answer 1"}));
}

TEST_F(WakeNesting, AWaitWithoutTheWakeKindLeavesItsOwnWakeCodeForTheNextWait)
{
    on_right_click = [this] {
        host::events::push_position(1, 0, 0);
        // The second wait runs the idle step, finds its own 1512 and, without 512 in its mask,
        // leaves it (and the outer wait's 3 before it).
        ui::queue_idle_step([] { post(1512); });
        log.push_back("nested: " + wait(event_position));
        log.push_back("nested: " + wait(event_position));
        EXPECT_EQ(queued_wake_values(), (std::vector<WPARAM>{3, 1512}));
    };
    ui::click({10, 10}, ui::button::right);

    for (int i = 0; i < 3; ++i) log.push_back("outer: " + wait(event_wake));
    EXPECT_EQ(log, (std::vector<std::string>{"nested: position 1", "nested: answer 1", "outer: wake 3",
                                             "outer: wake 1512", "outer: answer 1"}));
}

TEST_F(WakeNesting, AWakeCodePostedWhileNoWaitRunsGoesToTheNextWait)
{
    post(3);
    on_right_click = [this] { log.push_back("nested: " + wait(event_wake)); };
    ui::click({10, 10}, ui::button::right);
    // Both 3s belong to the first wait: one was posted before it, the other by the right-click
    // its pump handles before the nested wait starts. The nested wait takes neither.
    log.push_back("first: " + wait(event_wake));
    log.push_back("first: " + wait(event_wake));
    EXPECT_EQ(log, (std::vector<std::string>{"nested: answer 1", "first: wake 3", "first: wake 3"}));
}

}  // namespace host_wake_nesting_test
