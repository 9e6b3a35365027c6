// The MFC layer: message tables, reflection, pre-translation, dialogs, menus and data exchange.
#include "ui_fixture.h"

#include <afx_standin.h>
#include <afxcmn.h>
#include <afxdlgs.h>
#include <tv_gui_base.h>
#include <win32_standin.h>

#include <optional>
#include <string>
#include <vector>

namespace ui_mfc_test {

// Handlers of the test classes append here in the order they run, so a comparison checks both who
// was called and in what order. The fixture empties it before each test; tests clear it again
// after creating a dialog to drop the entries of creation.
std::vector<std::string> trace;

// The trace without the painting that the loops do meanwhile.
std::vector<std::string> without_paint() {
    // Filters by substring: "child colour" and "parent draw" go, "init" and "combo timer" stay. An
    // entry such as "top draws 1" would go too, so tests about drawing compare the trace itself.
    std::vector<std::string> kept;
    for (const auto& entry : trace)
        if (entry.find("colour") == std::string::npos && entry.find("draw") == std::string::npos) kept.push_back(entry);
    return kept;
}

class ReflectingCombo : public CComboBox {
public:
    void DrawItem(LPDRAWITEMSTRUCT) override { trace.push_back("child draw"); }
    // Returns FALSE so that the message is only observed and still gets dispatched. The selection
    // is read at that moment, which lets a test see what was selected while the timer message was
    // on its way.
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message == WM_TIMER) {
            trace.push_back("combo timer");
            timer_selection = GetCurSel();
        }
        return FALSE;
    }
    // Differs from the -1 that GetCurSel gives for no selection, so "no timer seen" can be told
    // from "timer seen, nothing selected".
    int timer_selection = -2;
};

class NotifyingList : public CListCtrl {
public:
    bool keep = true;
    void OnClick(NMHDR*, LRESULT*) { trace.push_back("child click"); }
    // The FALSE result is what lets the notification go on to the parent; TRUE would end it here.
    BOOL OnClickEx(NMHDR*, LRESULT*) {
        trace.push_back("child click ex");
        return FALSE;
    }

protected:
    DECLARE_MESSAGE_MAP()
};
// The double click goes to OnClick and the single click to OnClickEx. In the trace "child click"
// therefore stands for NM_DBLCLK and "child click ex" for NM_CLICK.
BEGIN_MESSAGE_MAP(NotifyingList, CListCtrl)
    ON_NOTIFY_REFLECT(NM_DBLCLK, &NotifyingList::OnClick)
    ON_NOTIFY_REFLECT_EX(NM_CLICK, &NotifyingList::OnClickEx)
END_MESSAGE_MAP()

class ColouredEdit : public CEdit {
public:
    // A brush other than null ends the reflection with the child's answer; with null the parent
    // would be asked. The brush is a stock object, so nobody has to delete it.
    HBRUSH CtlColor(CDC*, UINT) {
        trace.push_back("child colour");
        return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    }

protected:
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ColouredEdit, CEdit)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class TestDialog : public CDialog {
public:
    explicit TestDialog(UINT id, CWnd* parent = nullptr) : CDialog(id, parent) {}
    // Traced before the base call because CDialog::OnInitDialog runs the first data exchange: the
    // trace reads "init", then "load".
    BOOL OnInitDialog() override {
        trace.push_back("init");
        return CDialog::OnInitDialog();
    }
    // The base call saves the data and then ends the dialog, so "ok" comes before "save".
    void OnOK() override {
        trace.push_back("ok");
        CDialog::OnOK();
    }
    // The first exchange, the loading one, attaches the three members to their controls. Before it
    // their m_hWnd is null, so a test may use them only once the dialog is created.
    void DoDataExchange(CDataExchange* exchange) override {
        trace.push_back(exchange->m_bSaveAndValidate ? "save" : "load");
        DDX_Control(exchange, 10, edit);
        DDX_Control(exchange, 11, combo);
        DDX_Control(exchange, 12, list);
    }
    // Returns null where ColouredEdit returns the white brush, so the result of the message also
    // tells which of the two answered.
    HBRUSH OnCtlColor(CDC*, CWnd*, UINT) override {
        trace.push_back("parent colour");
        return nullptr;
    }
    void OnDrawItem(int, LPDRAWITEMSTRUCT) override { trace.push_back("parent draw"); }
    void OnNotifyClick(NMHDR*, LRESULT*) { trace.push_back("parent click"); }
    void OnNotifyDouble(NMHDR*, LRESULT*) { trace.push_back("parent double"); }
    // Traces key presses only, to keep timer and mouse messages out of the trace. The base call
    // must stay: it turns Enter into the IDOK command.
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message == WM_KEYDOWN) trace.push_back("dialog pretranslate");
        return CDialog::PreTranslateMessage(msg);
    }
    ColouredEdit edit;
    ReflectingCombo combo;
    NotifyingList list;

protected:
    DECLARE_MESSAGE_MAP()
};
// The parent listens for the same two codes from control 12 that NotifyingList reflects, so each
// notification could reach both sides and the trace shows which did.
BEGIN_MESSAGE_MAP(TestDialog, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DRAWITEM()
    ON_NOTIFY(NM_CLICK, 12, &TestDialog::OnNotifyClick)
    ON_NOTIFY(NM_DBLCLK, 12, &TestDialog::OnNotifyDouble)
END_MESSAGE_MAP()

const char* const dialog_template =
    "DIALOG 0 0 200 100\n"
    "STYLE 0x90C80040\n"  // WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT
    "FONT 8 \"Segoe UI\"\n"
    "CONTROL \"Edit\" 10 \"\" 5 5 60 12 0x50010080\n"
    "CONTROL \"ComboBox\" 11 \"\" 5 20 60 80 0x50010213\n"
    "CONTROL \"SysListView32\" 12 \"\" 5 40 100 50 0x50010001\n"
    "CONTROL \"Button\" 1 \"OK\" 120 5 40 14 0x50010001\n";

class UiMfcTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The trace is global and would otherwise still hold the entries of the test before.
        trace.clear();
        add_template(100, dialog_template);
        // Dialogs look up their templates through this handle, so it has to be set before a test
        // calls Create or DoModal.
        AfxSetResourceHandle(module_);
    }
    void TearDown() override {
        AfxSetResourceHandle(nullptr);
        UiTest::TearDown();
    }
};

// The attached object of a destroyed window stays with its handle until detached and never
// reaches a later window.
TEST_F(UiMfcTest, AnAttachedObjectStaysWithItsHandleNotWithALaterWindow) {
    CWnd attached;
    HWND first = make_window(0, {0, 0, 10, 10});
    ASSERT_TRUE(attached.Attach(first));
    EXPECT_EQ(CWnd::FromHandlePermanent(first), &attached);
    ::DestroyWindow(first);
    // Destroying the window through the API leaves the map entry in place; only Detach below
    // removes it.
    EXPECT_EQ(CWnd::FromHandlePermanent(first), &attached);
    // Several windows are made in turn because a handle value could come back only after some
    // creations. None of them may be mapped to the old object.
    for (int i = 0; i < 4; ++i) {
        HWND later = make_window(0, {0, 0, 10, 10});
        EXPECT_EQ(CWnd::FromHandlePermanent(later), nullptr);
        // FromHandle, unlike FromHandlePermanent, makes a temporary object for an unmapped window,
        // so the result is compared with the old object and not with null.
        EXPECT_NE(CWnd::FromHandle(later), &attached);
        ::DestroyWindow(later);
    }
    CWnd other;
    // The dead handle still belongs to the first object, so a second one cannot take it over.
    EXPECT_FALSE(other.Attach(first));
    EXPECT_EQ(attached.Detach(), first);
    EXPECT_EQ(CWnd::FromHandlePermanent(first), nullptr);
}

TEST_F(UiMfcTest, ReflectedColourAndDrawReachTheChildFirst) {
    TestDialog dialog(100);
    ASSERT_TRUE(dialog.Create(100));
    // Compared unfiltered: creation alone records no colour or draw entry.
    EXPECT_EQ(trace, (std::vector<std::string>{"init", "load"}));
    trace.clear();
    const HDC dc = GetDC(dialog.edit.m_hWnd);
    // Sent to the dialog, as an edit does when it wants its colours. The window in LPARAM decides
    // which child the dialog reflects the message to.
    const auto brush = SendMessageW(dialog.m_hWnd, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                                    reinterpret_cast<LPARAM>(dialog.edit.m_hWnd));
    EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), GetStockObject(WHITE_BRUSH));
    // The item names the combo box both by its id, 11, and by its window.
    DRAWITEMSTRUCT item{ODT_COMBOBOX, 11, 0, ODA_DRAWENTIRE, 0, dialog.combo.m_hWnd, dc, {}, 0};
    SendMessageW(dialog.m_hWnd, WM_DRAWITEM, 11, reinterpret_cast<LPARAM>(&item));
    ReleaseDC(dialog.edit.m_hWnd, dc);
    // A plain reflected entry keeps the message; the parent's own handlers never ran.
    EXPECT_EQ(trace, (std::vector<std::string>{"child colour", "child draw"}));
}

TEST_F(UiMfcTest, NotifyReflectKeepsTheNotificationAndTheExFormPassesItOn) {
    TestDialog dialog(100);
    ASSERT_TRUE(dialog.Create(100));
    trace.clear();
    NMHDR header{dialog.list.m_hWnd, 12, NM_DBLCLK};
    SendMessageW(dialog.m_hWnd, WM_NOTIFY, 12, reinterpret_cast<LPARAM>(&header));
    header.code = NM_CLICK;
    SendMessageW(dialog.m_hWnd, WM_NOTIFY, 12, reinterpret_cast<LPARAM>(&header));
    // Two notifications give three entries. The double click stops at the child, so "parent
    // double" is missing; the single click passes through the child's FALSE to the parent.
    EXPECT_EQ(trace, (std::vector<std::string>{"child click", "child click ex", "parent click"}));
}

TEST_F(UiMfcTest, ModalDialogRunsOnOkWithDataExchangeAndEndsByIdleSteps) {
    TestDialog dialog(100);
    // Queued before DoModal, which does not return until the dialog ends. The step runs inside the
    // modal loop, while the captured dialog still has its window.
    ui::queue_idle_step([&] { SendMessageW(dialog.m_hWnd, WM_COMMAND, IDOK, 0); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The save happens inside the base OnOK, hence after "ok". Filtered, since the modal loop may
    // paint meanwhile.
    EXPECT_EQ(without_paint(), (std::vector<std::string>{"init", "load", "ok", "save"}));
    EXPECT_EQ(dialog.m_hWnd, nullptr);

    // Nothing is queued for this one, so the loop ends it as cancelled and the test cannot hang.
    TestDialog idle(100);
    EXPECT_EQ(idle.DoModal(), IDCANCEL);  // no idle steps left
}

TEST_F(UiMfcTest, PreTranslateWalksFromTheTargetOutwardAndTheComboSeesItsListTimer) {
    TestDialog dialog(100);
    ASSERT_TRUE(dialog.Create(100));
    dialog.combo.AddString(L"a");
    dialog.combo.AddString(L"b");
    dialog.combo.SetCurSel(0);
    ui::pump();
    RECT rect;
    GetWindowRect(dialog.combo.m_hWnd, &rect);
    // Opens the combo's list, so that the move below lands on an item.
    ui::click({rect.left + 5, rect.top + 5});
    ui::pump();
    trace.clear();
    // 21 pixels below the combo box: past a first row of 16 and 5 into the row with index 1.
    ui::mouse_move({rect.left + 5, rect.bottom + 16 + 5});  // the second item of the open list
    ui::pump();
    EXPECT_EQ(without_paint(), (std::vector<std::string>{"combo timer"}));
    // The selection was 0 before the move. It is already 1 when the combo box sees the timer
    // message, without a click on the item.
    EXPECT_EQ(dialog.combo.timer_selection, 1);
}

// Its template, 101, is not among those of the fixture; the test has to add it before creating a
// page.
class Page : public TvDialog {
public:
    explicit Page(CWnd* parent) : TvDialog(101, parent, -1, false, 1, true) {}
};

TEST_F(UiMfcTest, EnterInAPageEditReachesTheOuterDialogAndAChildTvDialogStaysOpen) {
    add_template(101, "DIALOG 0 0 100 50\nSTYLE 0x50000400\nCONTROL \"Edit\" 20 \"\" 5 5 60 12 0x50010080\n");
    TestDialog outer(100);
    ASSERT_TRUE(outer.Create(100));
    // Declared after the outer dialog, so it is destroyed before its parent object.
    Page page(&outer);
    ASSERT_TRUE(page.Create(101, &outer));
    SetFocus(GetDlgItem(page.m_hWnd, 20));
    trace.clear();
    ui::press_key(VK_RETURN);
    ui::pump();
    // The key's target is the edit, and the walk goes from there through the page to the outer
    // dialog, whose base class makes IDOK of it. The "ok" and "save" are the outer dialog's; the
    // page traces nothing.
    EXPECT_EQ(without_paint(), (std::vector<std::string>{"dialog pretranslate", "ok", "save"}));

    // Sent straight to the page, past the key handling, to check that neither command closes or
    // hides it.
    SendMessageW(page.m_hWnd, WM_COMMAND, IDOK, 0);
    SendMessageW(page.m_hWnd, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(IsWindow(page.m_hWnd));
    EXPECT_TRUE(page.GetStyle() & WS_VISIBLE);
}

class OwnerMenu : public CMenu {
public:
    explicit OwnerMenu(std::string name) : name_(std::move(name)) {}
    void DrawItem(LPDRAWITEMSTRUCT item) override { trace.push_back(name_ + " draws " + std::to_string(item->itemID)); }
    // The menu takes the item's size from these two fields; the fixed values keep the layout the
    // same for all items.
    void MeasureItem(LPMEASUREITEMSTRUCT item) override {
        trace.push_back(name_ + " measures " + std::to_string(item->itemID));
        item->itemHeight = 20;
        item->itemWidth = 50;
    }

private:
    std::string name_;
};

TEST_F(UiMfcTest, OwnerDrawnMenuItemsReachTheTrackedMenuOrTheirSubmenu) {
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr));
    OwnerMenu top("top"), own("own");
    // CreatePopupMenu ties each handle to its object, which is how an item's message finds the
    // object of its menu.
    top.CreatePopupMenu();
    own.CreatePopupMenu();
    // A bare handle with no CMenu object, so its owner-drawn item has nobody of its own to ask.
    const HMENU plain = CreatePopupMenu();
    top.AppendMenuW(MF_OWNERDRAW, 1, L"one");
    own.AppendMenuW(MF_OWNERDRAW, 2, L"two");
    AppendMenuW(plain, MF_OWNERDRAW, 3, L"three");
    top.AppendMenuW(MF_POPUP, reinterpret_cast<UINT_PTR>(own.m_hMenu), L"own");
    top.AppendMenuW(MF_POPUP, reinterpret_cast<UINT_PTR>(plain), L"plain");
    // Set before tracking starts, because TrackPopupMenu returns only after the menu has closed.
    ui::script_menu({ui::menu_step::close_menu()});
    top.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner);
    // Item 3 sits in the bare submenu and is measured by the tracked menu instead. All three items
    // are measured, but only item 1 is drawn, as the menu closes before a submenu opens. The
    // entries contain "draw", so the trace is compared unfiltered.
    EXPECT_EQ(trace, (std::vector<std::string>{"top measures 1", "own measures 2", "top measures 3", "top draws 1"}));
}

// A dialog exchanging one integer and one real edit.
class TypedEditDialog : public CDialog {
public:
    TypedEditDialog() : CDialog(102) {}
    // The integer edit goes first. If it is refused the real edit is not exchanged at all; if the
    // real edit is refused, the integer has already been taken.
    void DoDataExchange(CDataExchange* exchange) override {
        DDX_ProcessEditInt(exchange, 30, integer);
        DDX_ProcessEditReal(exchange, 31, real);
        ++exchanged;  // reached only when both edits took their texts
    }
    TvInt integer;
    TvReal real;
    int exchanged = 0;
};

struct exchange_case {
    std::wstring text;
    // Equal bounds mean no range: 123 is taken with 0 and 0. All three values are whole in the
    // table, since the integer edit gets them by a cast.
    double min, max, before;
    std::optional<double> taken;  // nothing: refused
};

// What each edit takes is stored as typed; anything else is refused with a box saying what the
// edit takes, the stored value shown again and the exchange failed.
TEST_F(UiMfcTest, TypedEditsStoreWhatTheyTakeAndRefuseTheRest) {
    add_template(102, "DIALOG 0 0 100 50\nSTYLE 0x10C00000\nCONTROL \"Edit\" 30 \"\" 5 5 60 12 0x50010080\n"
                      "CONTROL \"Edit\" 31 \"\" 5 20 60 12 0x50010080\n");
    // Each row runs against both edits and must hold for both: "1e2" is refused by the real edit
    // as well, so that one takes no exponent.
    const exchange_case cases[] = {
        {L"7", 0, 10, 1, 7}, {L" +8 ", 0, 10, 1, 8}, {L"0", 0, 10, 1, 0}, {L"10", 0, 10, 1, 10}, {L"123", 0, 0, 4, 123},
        // Outside the range: refused, not clamped.
        {L"-3", 0, 10, 1, {}}, {L"42", 0, 10, 1, {}},
        // No number in the edit's syntax.
        {L"abc", 0, 10, 5, {}}, {L"1,5", 0, 10, 5, {}}, {L"", 0, 10, 5, {}}, {L"12x", 0, 0, 4, {}},
        {L"nan", 0, 0, 4, {}}, {L"inf", 0, 0, 4, {}}, {L"1e400", 0, 0, 4, {}}, {L"1e2", 0, 0, 4, {}},
        // The value the edit holds is no change, even outside the range.
        {L"+12", 0, 10, 12, 12},
    };
    for (const auto& c : cases) {
        for (const bool real : {false, true}) {
            // Narrows character by character, which is right only while the texts stay ASCII.
            SCOPED_TRACE((real ? "real " : "integer ") + std::string(c.text.begin(), c.text.end()));
            TypedEditDialog dialog;
            ASSERT_TRUE(dialog.Create(102));
            // Both values are set although one edit is tested, because each exchange passes
            // through both edits and the other must hold a text it takes.
            dialog.integer.Init(static_cast<int>(c.before), static_cast<int>(c.min), static_cast<int>(c.max));
            dialog.real.Init(c.before, c.min, c.max, 3);
            ASSERT_TRUE(dialog.UpdateData(FALSE));
            win32::clear_message_boxes();
            // The loading exchange above has counted too, so the count starts again at 0.
            dialog.exchanged = 0;
            SetDlgItemTextW(dialog.m_hWnd, real ? 31 : 30, c.text.c_str());
            const BOOL exchanged = dialog.UpdateData(TRUE);
            const double value = real ? dialog.real.m_value : dialog.integer.m_value;
            wchar_t shown[32];
            GetDlgItemTextW(dialog.m_hWnd, real ? 31 : 30, shown, 32);
            if (c.taken) {
                EXPECT_TRUE(exchanged);
                EXPECT_EQ(dialog.exchanged, 1);
                EXPECT_DOUBLE_EQ(value, *c.taken);
                EXPECT_EQ(std::wstring(shown), c.text) << "shown as typed";
                EXPECT_TRUE(win32::message_boxes().empty());
            } else {
                EXPECT_FALSE(exchanged);
                EXPECT_EQ(dialog.exchanged, 0) << "the exchange ended at the refused edit";
                EXPECT_DOUBLE_EQ(value, c.before);
                // With 42 typed over a stored 1 the edit goes back to "1".
                EXPECT_EQ(std::wstring(shown), real ? tv::format_real(c.before) : std::to_wstring(static_cast<int>(c.before)));
                ASSERT_EQ(win32::message_boxes().size(), 1u);
                const std::wstring kind = real ? L"a number" : L"an integer";
                // The bounds are written out: the rows with a range all use 0 and 10. A row with
                // other bounds needs this text changed as well.
                const std::wstring range = c.min < c.max ? L" between 0 and 10" : L"";
                EXPECT_EQ(win32::message_boxes()[0].text, L"Please enter " + kind + range + L".");
                EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane");
                EXPECT_EQ(win32::message_boxes()[0].style, static_cast<UINT>(MB_OK | MB_ICONWARNING));
                // What the edit shows now is its own: the next exchange takes it without a box.
                EXPECT_TRUE(dialog.UpdateData(TRUE));
                // The boxes were not cleared, so the one counted here is still that of the
                // refusal.
                EXPECT_EQ(win32::message_boxes().size(), 1u);
            }
            dialog.DestroyWindow();
        }
    }
    // A real range's bounds as the edit shows values.
    TypedEditDialog dialog;
    ASSERT_TRUE(dialog.Create(102));
    // A negative value with equal bounds: no range applies, and it is shown as it is.
    dialog.integer.Init(-17, 0, 0);
    dialog.real.Init(2.5, -99999.9999, 120.5, 4);
    ASSERT_TRUE(dialog.UpdateData(FALSE));
    wchar_t shown[32];
    GetDlgItemTextW(dialog.m_hWnd, 30, shown, 32);
    EXPECT_EQ(std::wstring(shown), L"-17");
    win32::clear_message_boxes();
    SetDlgItemTextW(dialog.m_hWnd, 31, L"200");
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    // The bounds appear without padding zeros, 120.5 and not 120.5000.
    EXPECT_EQ(win32::message_boxes()[0].text, L"Please enter a number between -99999.9999 and 120.5.");
    // The shortest text that gives the value back: 0.1 stays "0.1", a third needs sixteen digits,
    // and negative zero loses its sign.
    const std::pair<double, std::wstring> reals[] = {{12.5, L"12.5"}, {0.1, L"0.1"}, {100, L"100"}, {-0.0, L"0"},
                                                     {1.0 / 3, L"0.3333333333333333"}, {2.50, L"2.5"}};
    for (const auto& [value, text] : reals) EXPECT_EQ(tv::format_real(value), text);
}

TEST_F(UiMfcTest, FileDialogsTakeTheirScriptedAnswersUntilTheLayerIsReset) {
    // Answers are used in the order they were queued, one for each dialog; an empty one cancels.
    afx::script_file_dialog(std::wstring(L"C:/data/probe.json"));
    afx::script_file_dialog(std::nullopt);
    afx::script_file_dialog(std::wstring(L"C:/data/left.json"));
    CFileDialog open(TRUE, L"json");
    ASSERT_EQ(open.DoModal(), IDOK);
    EXPECT_EQ(open.GetFileName(), L"probe.json");
    EXPECT_EQ(open.GetFileExt(), L"json");
    CFileDialog cancelled(FALSE);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    // Counts the dialogs shown, not the answers queued: the third answer is still waiting here.
    ASSERT_EQ(afx::file_dialogs().size(), 2u);
    EXPECT_TRUE(afx::file_dialogs()[0].open);
    EXPECT_EQ(afx::file_dialogs()[0].default_extension, L"json");
    ui::reset();
    EXPECT_TRUE(afx::file_dialogs().empty());
    CFileDialog after_reset(TRUE);
    EXPECT_EQ(after_reset.DoModal(), IDCANCEL);  // the third answer went with the reset
}

}  // namespace ui_mfc_test
