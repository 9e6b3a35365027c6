// The result list: the rows of the current cycle's results, the check pictures that switch them
// on and off, the mandatory results it always keeps on, the variable texts typed into it and the
// notices to its parent.
#include "operation_page_fixture.h"

#include "check_list_fixture.h"

#include "ui/operation_dialog/cycle_result_list_ctrl.h"
#include "ui/operation_dialog/geometry_list_ctrl.h"
#include "operations/probing_operation.h"

#include <ui_driver.h>
#include <ui_snapshot.h>

#include <algorithm>

namespace cycle_result_list_test {

namespace drv = ui::driver;

constexpr UINT list_id = 1078;

class ResultList : public OperationPageTest {
protected:
    void SetUp() override
    {
        OperationPageTest::SetUp();
        // A tab stop, so that Enter in the cell editor moves the focus on as on a page.
        ASSERT_TRUE(list.Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT, {10, 10, 400, 200}, &page, list_id));
        optional = cycle->find_measurement_result(L"z");
        mandatory = cycle->find_measurement_result(L"z_error");
        ASSERT_TRUE(optional && mandatory);
    }
    void TearDown() override
    {
        list.DestroyWindow();
        OperationPageTest::TearDown();
    }

    struct row {
        std::wstring label;
        bool checked;
        bool checked_picture;
        std::wstring variable;
        std::wstring name;
        bool operator==(const row&) const = default;
    };
    std::vector<row> rows() const
    {
        std::vector<row> result;
        for (int i = 0; i < list.GetItemCount(); ++i)
            result.push_back({list.GetItemText(i, 0), list.GetCheck(i) == TRUE,
                              list.GetItemImage(i, 1) == list.checked_picture(), list.GetItemText(i, 1),
                              list.GetItemText(i, 2)});
        return result;
    }
    // The notices so far, after the posted ones arrived.
    static std::vector<std::string> notices()
    {
        ui::pump();
        return take_log();
    }
    static bool registered(const std::shared_ptr<probing::measurement_result>& result)
    {
        const auto& all = probing_app()->variables.results;
        return std::find(all.begin(), all.end(), result) != all.end();
    }

    CycleResultListCtrl list;
    std::shared_ptr<probing::measurement_result> optional, mandatory;
};

TEST_F(ResultList, TheColumnsAreSetUpOnceByTheScreenScale)
{
    dialog_metrics().set_dpi(144);  // s = 1.48
    ASSERT_TRUE(list.UpdateItems());
    ASSERT_TRUE(list.UpdateItems());
    EXPECT_EQ(list.GetColumnCount(), 3);
    EXPECT_EQ(list.GetColumnWidth(0), 0);
    EXPECT_EQ(visible_columns(list), (std::vector<list_column>{{L"Variable", LVCFMT_LEFT, 118}, {L"Name", LVCFMT_LEFT, 325}}));
    // The variable column holds editable text beside the picture, editable only when checked.
    const auto* variable = dynamic_cast<CGridColumnTraitEdit*>(list.GetColumnTrait(1));
    ASSERT_NE(variable, nullptr);
    EXPECT_FALSE(variable->editable(list.unchecked_picture()));
    EXPECT_TRUE(variable->editable(list.checked_picture()));
    EXPECT_EQ(picture_size(list), std::make_pair(16, 16));
}

TEST_F(ResultList, ARefillTurnsAMandatoryResultOnAndNoticesOncePerCheckedRow)
{
    // Switched off in the cycle's data: the optional result and the mandatory one.
    ASSERT_FALSE(optional->enabled);
    ASSERT_FALSE(mandatory->enabled);
    mandatory->value = std::wstring(L"#520");
    notices();
    operation->modified = false;

    ASSERT_TRUE(list.UpdateItems());
    EXPECT_EQ(rows(), (std::vector<row>{{L"Z", false, false, L"", L"Z"}, {L"Z error", true, true, L"#520", L"Z error"}}));
    EXPECT_TRUE(mandatory->enabled);
    EXPECT_FALSE(optional->enabled);
    EXPECT_TRUE(operation->modified);
    EXPECT_EQ(notices(), (std::vector<std::string>{"32951 -1"}));

    // An enabled optional result is checked as well and shows its variable.
    optional->enabled = true;
    optional->value = std::wstring(L"#501");
    ASSERT_TRUE(list.UpdateItems());
    EXPECT_EQ(rows()[0], (row{L"Z", true, true, L"#501", L"Z"}));
    EXPECT_EQ(notices(), (std::vector<std::string>{"32951 -1", "32951 -1"}));
}

TEST_F(ResultList, ClickingTheOptionalResultSwitchesItOffTheMandatoryOneStaysOn)
{
    ASSERT_TRUE(operation->set_meas_result_enabled(L"z", true));
    ASSERT_TRUE(list.UpdateItems());
    const std::wstring variable = list.GetItemText(0, 1);
    ASSERT_FALSE(variable.empty());
    notices();

    drv::click_cell(list, 0, 1);
    EXPECT_FALSE(optional->enabled);
    EXPECT_FALSE(registered(optional));
    EXPECT_EQ(rows()[0], (row{L"Z", false, false, L"", L"Z"}));
    // The kit's notice of the end of the edit, then the list's own, once.
    EXPECT_EQ(notices(), (std::vector<std::string>{"32921 0", "32951 -1"}));

    drv::click_cell(list, 1, 1);
    EXPECT_TRUE(mandatory->enabled);
    EXPECT_EQ(rows()[1], (row{L"Z error", true, true, list.GetVariableText(1), L"Z error"}));
    EXPECT_FALSE(list.GetItemText(1, 1).empty());
    EXPECT_EQ(notices(), (std::vector<std::string>{"32921 0"}));

    // Clicked again, the optional result is on with the variable the registry keeps for it.
    drv::click_cell(list, 0, 1);
    EXPECT_TRUE(optional->enabled);
    EXPECT_TRUE(registered(optional));
    EXPECT_EQ(rows()[0], (row{L"Z", true, true, variable, L"Z"}));
    EXPECT_EQ(notices(), (std::vector<std::string>{"32921 0", "32951 -1"}));
}

// A check the pool has no variable left for is refused with a box that names the control's
// range: the optional row stays unchecked without a variable, and so does its result. A
// mandatory result without one stays checked on a refill, which shows no box.
TEST_F(ResultList, ACheckThePoolHasNoVariableForIsRefusedWithABox)
{
    ASSERT_EQ(mandatory->value.to_wstring(), L"#500");
    const auto control = cycle->cnc_definition();
    ASSERT_NE(control, nullptr);
    const auto ranges = control->variable_ranges;
    control->variable_ranges = {{500, 501}};
    app().variables.controller_id.clear();
    probing::bind_variable_registry(app().variables, *cycle);
    ASSERT_TRUE(list.UpdateItems());
    notices();
    operation->modified = false;
    win32::clear_message_boxes();

    drv::click_cell(list, 0, 1);
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].text,
              L"The result 'Z' is not ticked: no variable of this control's variable range 500 to 501 is left.");
    EXPECT_EQ(rows()[0], (row{L"Z", false, false, L"", L"Z"}));
    EXPECT_FALSE(optional->enabled);
    EXPECT_FALSE(optional->has_text_value());
    EXPECT_FALSE(registered(optional));
    EXPECT_FALSE(operation->modified);
    EXPECT_EQ(notices(), (std::vector<std::string>{"32921 0"}));
    ui::snapshot(page, "result_list_refused_check");

    // Freed, the variable is taken by the next check.
    app().variables.remove_cycle(operation->id, cycle->cut_number);
    mandatory->value = -1;
    mandatory->enabled = false;
    win32::clear_message_boxes();
    drv::click_cell(list, 0, 1);
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_EQ(rows()[0], (row{L"Z", true, true, L"#500", L"Z"}));
    ASSERT_TRUE(list.UpdateItems());
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_EQ(rows()[1], (row{L"Z error", false, true, L"", L"Z error"}));
    EXPECT_FALSE(registered(mandatory));
    control->variable_ranges = ranges;
}

TEST_F(ResultList, ATypedVariableIsStoredOnlyWhileTheResultIsChecked)
{
    ASSERT_TRUE(list.UpdateItems());
    notices();
    operation->modified = false;

    drv::edit_cell(list, 1, 1, L"#150");
    EXPECT_TRUE(mandatory->value.is_string());
    EXPECT_EQ(mandatory->value.to_wstring(), L"#150");
    EXPECT_EQ(list.GetItemText(1, 1), L"#150");
    EXPECT_EQ(list.GetVariableText(1), L"#150");
    EXPECT_TRUE(operation->modified);
    EXPECT_EQ(notices(), (std::vector<std::string>{"32921 0"}));

    // The unchecked row opens no editor.
    const utility::variant before = optional->value;
    EXPECT_EQ(drv::refusal([&] { drv::edit_cell(list, 0, 1, L"#151"); }),
              "cells that open no editor cannot be edited: row 0, column 1 of SysListView32 1078");
    EXPECT_EQ(optional->value, before);
}

// A typed text that is no variable of the cycle's control ("#" and a whole number) is refused
// with a box naming the form; the cell shows the kept variable again.
TEST_F(ResultList, ATypedTextThatIsNoVariableOfTheControlIsRefusedAndTheVariableKept)
{
    ASSERT_TRUE(list.UpdateItems());
    drv::edit_cell(list, 1, 1, L"#150");
    notices();
    operation->modified = false;
    for (const wchar_t* text : {L"abc", L"150", L"#150) M30 (", L"#150 M30", L"#150~", L"#150;", L"   ", L"Q150"}) {
        win32::clear_message_boxes();
        drv::edit_cell(list, 1, 1, text);
        ASSERT_EQ(win32::message_boxes().size(), 1u) << text;
        EXPECT_EQ(win32::message_boxes()[0].text, L"The variable \"" + std::wstring(text) +
                                                      L"\" is not taken: a variable of this control is # followed by "
                                                      L"a whole number, such as #500.");
        EXPECT_EQ(mandatory->value.to_wstring(), L"#150");
        EXPECT_EQ(list.GetItemText(1, 1), L"#150");
        EXPECT_FALSE(operation->modified);
    }
    win32::clear_message_boxes();
    drv::edit_cell(list, 1, 1, L"#0151");
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_EQ(mandatory->value.to_wstring(), L"#0151");
    // A control whose prefix makes no variable takes none, and the box says why.
    cycle->cnc_definition()->variable_prefix = L"#1 M30 (";
    win32::clear_message_boxes();
    drv::edit_cell(list, 1, 1, L"#1 M30 (150");
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].text,
              L"The variable \"#1 M30 (150\" is not taken: this control's variable prefix \"#1 M30 (\" makes no "
              L"variable.");
    EXPECT_EQ(mandatory->value.to_wstring(), L"#0151");
}

TEST_F(ResultList, WithoutAnOperationOrResultsTheListIsEmpty)
{
    ASSERT_TRUE(list.UpdateItems());
    manager().current_id = -1;
    EXPECT_EQ(list.GetVariableText(1), L"");
    // A click without an operation: the mandatory uncheck and the optional check are refused.
    notices();
    drv::click_cell(list, 1, 1);
    drv::click_cell(list, 0, 1);
    EXPECT_EQ(rows()[1].checked_picture, true);
    EXPECT_FALSE(optional->enabled);
    EXPECT_FALSE(rows()[0].checked);
    EXPECT_EQ(notices(), (std::vector<std::string>{"32921 0", "32921 0"}));

    EXPECT_FALSE(list.UpdateItems());
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetEmptyMarkupText(), L"There are no items to show in this view.");

    manager().current_id = operation->id;
    cycle->measurement_results.clear();
    EXPECT_FALSE(list.UpdateItems());
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetVariableText(0), L"");
}

TEST_F(ResultList, APictureOfTheResultAndGeometryLists)
{
    // Three cycles; the current one has an optional result switched off, one on and a
    // mandatory one.
    auto other = probing::testing::double_control::make_cycle(L"double_bore");
    other->plane_id_ = 1;
    operation->insert_cycle(other);
    auto current = probing::testing::double_control::make_cycle(L"double_point");
    current->plane_id_ = 2;
    current->measurement_results.push_back(probing::make_measurement_result(3, L"x", L"X", true));
    operation->insert_cycle(current);
    current->find_measurement_result(L"z")->enabled = true;
    current->find_measurement_result(L"z")->value = std::wstring(L"#600");
    current->bulk_edit_mark = true;
    cycle->bulk_edit_mark = true;
    ASSERT_TRUE(list.UpdateItems());
    ASSERT_EQ(list.GetItemCount(), 3);

    GeometryListCtrl cycles;
    ASSERT_TRUE(cycles.Create(WS_VISIBLE | WS_BORDER | LVS_REPORT, {10, 210, 400, 330}, &page, 1515));
    ASSERT_TRUE(cycles.Populate());
    ui::snapshot(page, "result_and_geometry_lists");
    cycles.DestroyWindow();
}

}  // namespace cycle_result_list_test
