// The add popup on its own: its option and value lists, the list its option enables, the refusal
// of an empty list and the reply it posts.
#include "../list_dialog_fixture.h"

#include "ui/toolkit/dialog_layout.h"
#include "ui/toolpath_editor/generic_popup_modal.h"
#include "utility/json.h"

#include <json/value.h>

namespace generic_popup_modal_test {

namespace drv = ui::driver;

// The popup is created on the fixture's page but replies to the receiver, so a test can tell a
// reply to the notify window from one that falls back to the parent.
class GenericPopupTest : public ListDialogTest {
protected:
    void SetUp() override
    {
        ListDialogTest::SetUp();
        // A failed ASSERT in SetUp keeps the test body from running, so no test works on a popup
        // without a window.
        ASSERT_TRUE(popup.Create(GenericPopupModal::template_id, &page));
        popup.SetNotifyWindow(&receiver);
        // The popup starts hidden whatever its template says. A later IsWindowVisible then speaks
        // of what open, OK or Cancel did.
        popup.ShowWindow(SW_HIDE);
    }
    void TearDown() override
    {
        popup.DestroyWindow();
        ListDialogTest::TearDown();
    }
    static GenericPopupConfig setup(bool offer_1 = true, bool offer_2 = true)
    {
        GenericPopupConfig config;
        config.title = L"Add thing";
        // Differs from the default reply number checked in the first test, so a reply carrying it
        // shows that the configured message is the one used.
        config.result_message = 33168;
        config.label_1 = L"Options";
        // The ampersand must come back from the label as a single character in the window text.
        config.label_2 = L"One & more";
        config.label_3 = L"Groups";
        config.option_0 = L"New";
        config.option_1 = L"Add existing thing";
        config.option_2 = L"Add all things";
        config.offer_option_1 = offer_1;
        config.offer_option_2 = offer_2;
        return config;
    }
    void open(const GenericPopupConfig& config, const std::string& lists)
    {
        // Open fills the lists and sets the choices before the window is shown. Pumping afterwards
        // handles what was posted meanwhile, so the checks see a settled dialog.
        popup.Open(config, parse(lists));
        popup.ShowWindow(SW_SHOW);
        drv::pump();
    }
    static Json::Value parse(const std::string& text)
    {
        Json::Value value;
        utility::parse_json(text, value);
        return value;
    }
    static std::vector<std::wstring> texts(const ComboBoxCtrl& list)
    {
        std::vector<std::wstring> items;
        for (int i = 0; i < list.GetCount(); ++i) {
            std::wstring text;
            list.GetLBText(i, text);
            items.push_back(text);
        }
        return items;
    }
    // IsWindowVisible returns a BOOL; the comparison turns it into a real bool for the EXPECT
    // macros.
    bool shown() const { return popup.IsWindowVisible() != FALSE; }

    GenericPopupModal popup;
};

// The entries cover an ampersand in the display text, the text "null" as a value, and an entry
// without a display text. The last one shows as an empty line but keeps its place and its value.
const char* const two_lists = R"({"predefined":[{"display":"A & B","value":"a_b","num_id":4},{"display":"Zero","value":"null"},
                                  {"value":"no_display"}],"group":[{"display":"Cycle \u00e4","value":"cyc"}]})";

TEST_F(GenericPopupTest, OpensWithTranslatedOptionsLiteralListsAndTheFirstItemsChosen)
{
    // These three checks read the config before the first Open, while it still holds its defaults.
    EXPECT_EQ(popup.config.result_message, 33083u) << "the default reply";
    EXPECT_TRUE(popup.config.offer_option_1 && popup.config.offer_option_2);
    EXPECT_EQ(popup.option_list.GetDlgCtrlID(), 10121);
    open(setup(), two_lists);
    EXPECT_EQ(popup.GetWindowTextW(), L"Add thing");
    EXPECT_EQ(popup.option_label.GetWindowTextW(), L"Options");
    EXPECT_EQ(popup.predefined_label.GetWindowTextW(), L"One & more");
    EXPECT_EQ(texts(popup.option_list), (std::vector<std::wstring>{L"New", L"Add existing thing", L"Add all things"}));
    EXPECT_EQ(texts(popup.predefined_list), (std::vector<std::wstring>{L"A & B", L"Zero", L""}));
    EXPECT_EQ(texts(popup.group_list), (std::vector<std::wstring>{L"Cycle \u00e4"}));
    for (const ComboBoxCtrl* list : {&popup.option_list, &popup.predefined_list, &popup.group_list})
        EXPECT_EQ(list->GetCurSel(), 0);
    EXPECT_EQ(popup.GetSelectedOption(), 0);
    // Option 0 needs neither list, so both stay disabled although their first items are selected.
    // The getters below return an empty text for the same reason: they go by the chosen option and
    // not by the list's selection.
    EXPECT_FALSE(popup.predefined_list.IsWindowEnabled());
    EXPECT_FALSE(popup.group_list.IsWindowEnabled());
    EXPECT_FALSE(panel.IsWindowEnabled()) << "the owner's top-level window";
    EXPECT_EQ(popup.GetSelectedPredefinedValue(), L"");
    EXPECT_EQ(popup.GetSelectedGroupValue(), L"");

    // Chosen through the driver, as a user would. Setting the selection in code sends no
    // CBN_SELCHANGE, and without that notification the popup would not learn that it has to enable
    // another list.
    drv::choose(popup.option_list, 1);
    EXPECT_TRUE(popup.predefined_list.IsWindowEnabled());
    EXPECT_FALSE(popup.group_list.IsWindowEnabled());
    drv::choose(popup.predefined_list, 2);
    EXPECT_EQ(popup.GetSelectedPredefinedValue(), L"no_display");
    drv::choose(popup.option_list, 2);
    EXPECT_FALSE(popup.predefined_list.IsWindowEnabled());
    EXPECT_TRUE(popup.group_list.IsWindowEnabled());
    EXPECT_EQ(popup.GetSelectedGroupValue(), L"cyc");
    // The predefined list still stands on its third item, but option 2 is chosen, so its getter
    // gives an empty text again.
    EXPECT_EQ(popup.GetSelectedPredefinedValue(), L"");

    drv::click(popup.ok_button);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(panel.IsWindowEnabled());
    // The call inside decltype is not evaluated, so the received messages are taken once, by the
    // first argument.
    EXPECT_EQ(take_received(), (decltype(take_received()){reply(33168)}));
    EXPECT_EQ(popup.GetSelectedGroupValue(), L"cyc") << "the choice stays readable after OK";
}

TEST_F(GenericPopupTest, AnOptionNotOfferedLeavesItsValueToTheItemThatFollows)
{
    // With option 1 left out the items are New and Add all things. Item index 1 therefore has to
    // mean option 2, which shows that GetSelectedOption does not simply return the list index.
    open(setup(false, true), two_lists);
    EXPECT_EQ(texts(popup.option_list), (std::vector<std::wstring>{L"New", L"Add all things"}));
    EXPECT_EQ(popup.predefined_list.GetCount(), 0) << "the list of an option not offered stays empty";
    drv::choose(popup.option_list, 1);
    EXPECT_EQ(popup.GetSelectedOption(), 2);
    EXPECT_TRUE(popup.group_list.IsWindowEnabled());
    EXPECT_FALSE(popup.predefined_list.IsWindowEnabled());
    EXPECT_EQ(popup.GetSelectedGroupValue(), L"cyc");

    // Opened again while it is still showing from the first half, so Open has to replace the
    // options, both lists and the choice without an OK or Cancel before it.
    open(setup(true, false), two_lists);
    EXPECT_EQ(texts(popup.option_list), (std::vector<std::wstring>{L"New", L"Add existing thing"}));
    EXPECT_EQ(popup.group_list.GetCount(), 0);
    drv::choose(popup.option_list, 1);
    EXPECT_EQ(popup.GetSelectedOption(), 1);
}

// The getter returns "null" both for an empty list and for an entry whose value is that text. The
// refusal therefore cannot go by the returned text: {} with option 1 is refused, while a list
// holding one entry valued "null" is accepted.
TEST_F(GenericPopupTest, AnEmptyListIsRefusedWhileAnEntryValuedNullIsTaken)
{
    const struct {
        const char* lists;
        int option;
        bool refused;
        std::wstring value;
    } cases[] = {
        {"{}", 1, true, L"null"},
        {R"({"predefined":[]})", 1, true, L"null"},
        {R"({"predefined":"text"})", 1, true, L"null"},
        {"{}", 2, true, L"null"},
        {"{}", 0, false, L""},
        {R"({"predefined":[{"display":"Zero","value":"null"}]})", 1, false, L"null"},
        {R"({"group":[{"display":"Null cycle","value":"null"}]})", 2, false, L"null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lists) + " option " + std::to_string(c.option));
        // Boxes from the case before must go first, since exactly one box is expected for a
        // refusal and none otherwise.
        win32::clear_message_boxes();
        open(setup(), c.lists);
        drv::choose(popup.option_list, c.option);
        // Option 0 falls to the predefined getter, which must give an empty text there and not
        // "null".
        EXPECT_EQ(c.option == 2 ? popup.GetSelectedGroupValue() : popup.GetSelectedPredefinedValue(), c.value);
        drv::click(popup.ok_button);
        if (c.refused) {
            // Stops here when there is no box, because the next lines index the first one.
            ASSERT_EQ(drv::boxes.shown().size(), 1u);
            EXPECT_EQ(drv::boxes.shown()[0].text, L"The selected list is empty");
            EXPECT_EQ(drv::boxes.shown()[0].caption, L"Invalid option selected");
            EXPECT_EQ(drv::boxes.shown()[0].owner, nullptr);
            EXPECT_EQ(drv::boxes.shown()[0].style & MB_ICONERROR, static_cast<UINT>(MB_ICONERROR));
            EXPECT_TRUE(shown());
            EXPECT_TRUE(take_received().empty());
            // A refusal leaves the popup open, so Cancel closes it. The checks after the branch
            // then hold for both outcomes, and the next case starts from a closed popup.
            drv::click(popup.cancel_button);
        } else {
            EXPECT_TRUE(drv::boxes.shown().empty());
            EXPECT_EQ(take_received(), (decltype(take_received()){reply(33168)}));
        }
        EXPECT_FALSE(shown());
        EXPECT_TRUE(panel.IsWindowEnabled());
        EXPECT_TRUE(take_received().empty()) << "Cancel posts nothing";
    }
}

TEST_F(GenericPopupTest, ReopeningReplacesTheListsAndWithoutANotifyWindowTheParentIsTold)
{
    open(setup(), two_lists);
    // Leaves a choice behind that differs from the first item, so the checks after the next open
    // prove that the option goes back to index 0.
    drv::choose(popup.option_list, 2);
    drv::click(popup.cancel_button);
    open(setup(), R"({"predefined":[{"display":"Only","value":"only"}]})");
    EXPECT_EQ(texts(popup.predefined_list), (std::vector<std::wstring>{L"Only"}));
    EXPECT_EQ(popup.group_list.GetCount(), 0);
    EXPECT_EQ(popup.option_list.GetCurSel(), 0);
    EXPECT_EQ(popup.predefined_list.GetCurSel(), 0);

    popup.SetNotifyWindow(nullptr);
    event_log().clear();
    GenericPopupConfig config = setup();
    // The reply now goes to the panel, whose log is read below, so it is given the message number
    // that the log records.
    config.result_message = WM_PAGE_COMMAND;
    open(config, "{}");
    drv::click(popup.ok_button);
    // The reply is posted, so it reaches the log after another turn of the message loop.
    drv::pump();
    // WPARAM is unsigned, so -1 is written as its largest value, while the LPARAM is signed and
    // appears as -1.
    EXPECT_EQ(take_log(), (std::vector<std::string>{"panel " + std::to_string(static_cast<WPARAM>(-1)) + " -1"}))
        << "posted to its parent, the top-level window that owns the pop-up";
    EXPECT_TRUE(receiver.received.empty());
}

TEST_F(GenericPopupTest, KeepsItsSmallestSizeAndPlacesItsRowsAndButtons)
{
    // The minimum size is asked for at 144 dpi, one and a half times the normal 96, so unscaled
    // constants would not match. The check that Scaled(200) exceeds 200 makes sure the scaling was
    // in force.
    dialog_metrics().set_dpi(144);
    MINMAXINFO info{};
    popup.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, DialogLayout::Scaled(300) + 2 * DialogLayout::Scaled(8));
    EXPECT_EQ(info.ptMinTrackSize.y, DialogLayout::Scaled(200));
    EXPECT_GT(DialogLayout::Scaled(200), 200);
    // Back to 96 dpi, so the positions below can be written as plain pixels.
    dialog_metrics().set_dpi(96);
    open(setup(), two_lists);
    drv::resize(popup, 500, 300);
    CRect client;
    popup.GetClientRect(&client);
    const auto place = [&](const CWnd& window) {
        CRect rect;
        window.GetWindowRect(&rect);
        popup.ScreenToClient(&rect);
        return std::vector<int>{rect.left, rect.top, rect.Width(), rect.Height()};
    };
    // The right edge of the content, 8 pixels inside the client area, from which the list width
    // and the buttons are measured.
    const int right = client.right - 8;
    EXPECT_EQ(place(popup.option_label), (std::vector<int>{8, 12, 200, 20}));
    // Starting at 210 with a width of right - 212, the list ends 2 pixels short of the right edge.
    // The rows follow each other at a distance of 40: tops at 12, 52 and 92.
    EXPECT_EQ(place(popup.option_list), (std::vector<int>{210, 12, right - 4 - 8 - 200, 20}));
    EXPECT_EQ(place(popup.predefined_list)[1], 52);
    EXPECT_EQ(place(popup.group_label), (std::vector<int>{8, 92, 200, 20}));
    // OK ends at right - 52 and Cancel starts at right - 48, a gap of 4. Both begin 44 above the
    // client bottom and are 36 high, which leaves 8 below them.
    EXPECT_EQ(place(popup.ok_button), (std::vector<int>{right - 100, client.bottom - 44, 48, 36}));
    EXPECT_EQ(place(popup.cancel_button), (std::vector<int>{right - 48, client.bottom - 44, 48, 36}));
}

}  // namespace generic_popup_modal_test
