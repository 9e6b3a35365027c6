/*
 * Checks the order in which controls talk to their owner: the page reads its data with
 * UpdateData(TRUE) first, and the notice with the control's tag follows. The exchange_hook
 * captures what the owner would see during that read, and the event log gives the order. The last
 * test follows the tooltips of an open combo box list, using a subclass that looks at the popup
 * just before the control closes it.
 */
#include "../toolkit_fixture.h"
#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/image_tool_tip.h"
#include "ui/toolkit/typed_edits.h"

#include "app/translator.h"

#include <torvane/document.h>
#include <json/value.h>
#include <ui_driver.h>

#include <algorithm>
#include <functional>

namespace notices_test {

namespace drive = ui::driver;

class NoticeOrderTest : public ToolkitTest {
protected:
    // The log entries from "read" (the owner's UpdateData(TRUE)) up to the first notice with `tag`;
    // fails when the notice comes before any read or never comes.
    void expect_read_before_notice(int tag) {
        // Takes the log over, so each call judges what happened since the previous one, and a test
        // can call it once per action.
        const auto log = take_log();
        const std::string notice = "32921 " + std::to_string(tag);
        const auto read = std::find(log.begin(), log.end(), "read");
        const auto noticed = std::find(log.begin(), log.end(), notice);
        ASSERT_NE(noticed, log.end()) << "no notice";
        ASSERT_NE(read, log.end()) << "no read";
        EXPECT_LT(read - log.begin(), noticed - log.begin());
        EXPECT_EQ(std::count(log.begin(), log.end(), notice), 1);
    }
};

// The owner sees the control's new value when it reads its data, before the notice arrives.
TEST_F(NoticeOrderTest, EachEditKindIsReadBeforeItsNotice) {
    // run receives another control to which a case can move the focus; the cases that don't need
    // it leave the parameter unnamed.
    struct edit_case {
        const char* name;
        std::function<void(CWnd& other)> run;
    };
    // Metric units make the wheel step 1.0, which is why 2.0 becomes 3.0 in the first case.
    host::settings().metric = true;
    const edit_case cases[] = {
        {"real edit, wheel",
         [&](CWnd&) {
             RealEditCtrl edit(11);
             ASSERT_TRUE(edit.CreateControl(&page));
             edit.MoveWindow(10, 10, 100, 20);
             edit.Init(2.0, -100, 100, -1);
             double seen = 0;
             // The hook is called in both directions. Only the saving pass counts, as that is when
             // the owner takes over the value.
             page.exchange_hook = [&](CDataExchange* x) { if (x->m_bSaveAndValidate) seen = edit.m_value; };
             take_log();
             drive::wheel(edit, WHEEL_DELTA);
             EXPECT_DOUBLE_EQ(seen, 3.0);
             expect_read_before_notice(11);
             // The hook refers to this lambda's locals, so it has to be removed before they go out
             // of scope.
             page.exchange_hook = nullptr;
         }},
        {"real edit, leaving",
         [&](CWnd& other) {
             RealEditCtrl edit(12);
             ASSERT_TRUE(edit.CreateControl(&page));
             edit.MoveWindow(10, 10, 100, 20);
             edit.Init(2.0, -100, 100, -1);
             // The edit must hold the focus before it can lose it, and the entries from gaining it
             // are cleared before the focus moves on.
             edit.SetFocus();
             ui::pump();
             take_log();
             other.SetFocus();
             ui::pump();
             expect_read_before_notice(12);
         }},
        {"text edit, leaving",
         [&](CWnd&) {
             TxtEditCtrl edit;
             ASSERT_TRUE(edit.CreateControl(&page));
             edit.MoveWindow(10, 10, 100, 40);
             std::wstring seen;
             page.exchange_hook = [&](CDataExchange* x) {
                 if (x->m_bSaveAndValidate) seen = edit.GetWindowTextW();
             };
             drive::type(edit, L"abc");
             take_log();
             drive::leave(edit);
             EXPECT_EQ(seen, L"abc");
             // The edit was made without a tag, so its control id stands in the notice.
             expect_read_before_notice(edit.GetDlgCtrlID());
             page.exchange_hook = nullptr;
         }},
    };
    CButton other;
    ASSERT_TRUE(CreatePushButton(other, L"OK", &page, 90));
    other.ModifyStyle(0, WS_TABSTOP);
    other.MoveWindow(200, 200, 60, 20);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.run(other);
    }
}

TEST_F(NoticeOrderTest, ComboBoxIsReadBeforeItsNotice) {
    ComboBoxCtrl combo(21);
    ASSERT_TRUE(combo.CreateControl(&page));
    combo.MoveWindow(10, 10, 120, 24);
    combo.AddItem(L"A", 1);
    combo.AddItem(L"B", 2);
    combo.AddItem(L"C", 3);
    // Starting at the first item leaves room for the wheel to move down.
    combo.SetCurSel(0);
    utility::variant seen;
    page.exchange_hook = [&](CDataExchange* x) { if (x->m_bSaveAndValidate) seen = combo.GetSelectedValue(); };

    // The wheel posts the notice before the selection moves; the notice still comes after a read.
    take_log();
    // Just the order is checked here, not the value read, because the selection moves after the
    // notice is posted.
    drive::wheel(combo, -WHEEL_DELTA);
    expect_read_before_notice(21);

    // Choosing through the open list: the highlight's timer notifies with the new selection read.
    drive::choose(combo, 2);
    EXPECT_EQ(combo.GetSelectedValue(), utility::variant(3));
    EXPECT_EQ(seen, utility::variant(3));
    expect_read_before_notice(21);
    page.exchange_hook = nullptr;
}

// Records what the popup shows when the open list's timer reaches the combo box (which then
// closes the popup).
class WatchedCombo : public ComboBoxCtrl {
public:
    using ComboBoxCtrl::ComboBoxCtrl;
    BOOL PreTranslateMessage(MSG* msg) override {
        // Recording comes before the base class call, which closes the popup. Timers that arrive
        // while no item has a tooltip open are left out.
        if (msg->message == WM_TIMER && tooltip_item >= 0) {
            const auto& popup = probing_app()->info_popup;
            // A popup that is absent or doesn't hold exactly one run is recorded as "(none)". Each
            // timer thus adds one entry, and a missing tooltip shows up as a wrong text at its own
            // position.
            shown.push_back(popup && popup->runs.size() == 1 ? popup->runs[0] : TooltipRun{L"(none)", false, false});
        }
        return ComboBoxCtrl::PreTranslateMessage(msg);
    }
    std::vector<TooltipRun> shown;
};

TEST_F(NoticeOrderTest, OpenListShowsEachItemTooltipInTurn) {
    WatchedCombo combo(22);
    ASSERT_TRUE(combo.CreateControl(&page));
    combo.MoveWindow(10, 10, 120, 24);
    const wchar_t* keys[] = {L"OK", L"Cancel", L"Edit"};
    for (int i = 0; i < 3; ++i) {
        combo.AddItem(keys[i], i);
        // Only item 1 is bold, so the flag as well as the text tells which item's tooltip was
        // shown.
        combo.SetItemTooltip(make_tooltip_json(keys[i], i == 1), i);
    }
    combo.SetCurSel(0);
    take_log();
    // Highlights items 1 and 2 on the way and then chooses 0, so the timer fires for three items
    // in an order that differs from the list's.
    drive::choose(combo, 0, {1, 2});
    ASSERT_EQ(combo.shown.size(), 3u);  // items 1, 2 and the chosen 0
    const int order[] = {1, 2, 0};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // Without this check a missing translation would pass, as the comparison below would then
        // hold between two empty texts.
        EXPECT_FALSE(combo.shown[k].text.empty());
        EXPECT_EQ(combo.shown[k].text, probing::translate(keys[order[k]]));
        EXPECT_EQ(combo.shown[k].bold, order[k] == 1);
    }
    EXPECT_EQ(combo.tooltip_item, -1);
    EXPECT_FALSE(probing_app()->info_popup);
    // Each highlighted item sends its own notice, not just the chosen one, which makes three.
    EXPECT_EQ(std::count(event_log().begin(), event_log().end(), "32921 22"), 3);
}

}  // namespace notices_test
