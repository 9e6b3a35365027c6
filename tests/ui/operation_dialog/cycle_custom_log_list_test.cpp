// The custom output list: the rows that apply to the current cycle, the check pictures that
// enable and disable them in the cycle, the notices to the page and what the operation stores.
#include "operation_page_fixture.h"

#include "doubles/picked_geometry.h"
#include "ui/operation_dialog/cycle_custom_log_list_ctrl.h"

#include <json/json.h>
#include <ui_driver.h>
#include <ui_snapshot.h>

namespace cycle_custom_log_list_test {

constexpr UINT list_id = 4711;

// A filter left empty does not restrict the output; one that is filled must name the cycle's id,
// category or strategy. The lists are taken by value and moved into the output.
probing::custom_log log_of(const std::wstring& id, std::vector<std::wstring> cycle_ids = {},
                           std::vector<std::wstring> categories = {}, std::vector<std::wstring> strategies = {})
{
    probing::custom_log log;
    log.id = id;
    log.cycle_ids = std::move(cycle_ids);
    log.categories = std::move(categories);
    log.strategies = std::move(strategies);
    return log;
}

class CustomLogList : public OperationPageTest {
protected:
    void SetUp() override
    {
        OperationPageTest::SetUp();
        // Comes after the base setup, which initialises the application and would overwrite these
        // outputs.
        use_custom_logs();
        ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, {10, 10, 400, 300}, &page, list_id));
    }
    void TearDown() override
    {
        // The list is a child of the page, so it is destroyed before the base fixture takes the
        // page down.
        list.DestroyWindow();
        OperationPageTest::TearDown();
    }
    // The post's custom outputs (initialising the application reads them anew).
    static void use_custom_logs()
    {
        // For the fixture's double_point cycle four of the eight apply: Every, Report Diameter, By
        // id and By strategy. By case is left out because the cycle id is compared with its case.
        // The order matters too, as the tests address rows by number.
        app().settings.custom_logs = {
            log_of(L"Every"),
            log_of(L"Report Diameter", {}, {L"datum"}),
            log_of(L"Inspection only", {}, {L"inspection"}),
            log_of(L"By id", {L"double_point"}),
            log_of(L"Other cycle", {L"double_bore"}),
            log_of(L"By case", {L"Double_Point"}),
            log_of(L"By strategy", {}, {}, {L"point_tool_axis"}),
            log_of(L"Other strategy", {}, {}, {L"circle_inside"}),
        };
    }

    // The check flag and the picture are kept apart because they can disagree, as they do after a
    // click without a current operation.
    struct row {
        std::wstring id;
        bool checked;
        int picture;
        bool operator==(const row&) const = default;
    };
    std::vector<row> rows() const
    {
        std::vector<row> result;
        for (int i = 0; i < list.GetItemCount(); ++i) {
            // The hidden label column and the visible text column must carry the same id in every
            // row.
            EXPECT_EQ(list.GetItemText(i, 0), list.GetItemText(i, 2));
            result.push_back({list.GetItemText(i, 2), list.GetCheck(i) == TRUE, list.GetItemImage(i, 1)});
        }
        return result;
    }
    // The custom output ids the operation stored for its cycle, read back from the document.
    std::vector<std::string> stored_ids() const
    {
        const std::vector<char> data = probing::cam::ReadStoredChunks(operation->id);
        Json::Value document;
        std::istringstream(std::string(data.begin(), data.end())) >> document;
        std::vector<std::string> ids;
        // Searches the whole document at any depth, so the tests do not depend on where the
        // operation keeps the ids. A std::function is used because the lambda has to call itself.
        std::function<void(const Json::Value&)> find = [&](const Json::Value& value) {
            if (value.isObject()) {
                if (value.isMember("custom_log_ids"))
                    for (const Json::Value& entry : value["custom_log_ids"]) ids.push_back(entry["id"].asString());
                for (const auto& name : value.getMemberNames()) find(value[name]);
            } else if (value.isArray()) {
                for (const Json::Value& element : value) find(element);
            }
        };
        find(document);
        return ids;
    }

    CycleCustomLogListCtrl list;
};

TEST_F(CustomLogList, TheRowsAreTheCustomOutputsThatApplyToTheCycleInStoredOrder)
{
    // "every" differs from the output's id only in case and "Elsewhere" names no output. Neither
    // checks a row, and both must survive the refill, which may touch only ids that have a row.
    cycle->custom_log_ids = {L"Report Diameter", L"every", L"Elsewhere"};
    ASSERT_TRUE(list.UpdateItems());
    const int off = list.unchecked_picture(), on = list.checked_picture();
    EXPECT_EQ(rows(), (std::vector<row>{{L"Every", false, off},
                                        {L"Report Diameter", true, on},
                                        {L"By id", false, off},
                                        {L"By strategy", false, off}}));
    // The filling wrote every row back: nothing altered, each row noticed.
    EXPECT_EQ(cycle->custom_log_ids, (std::vector<std::wstring>{L"Report Diameter", L"every", L"Elsewhere"}));

    // An inspection cycle lists its own.
    auto inspection = probing::testing::double_control::make_cycle(L"double_bore");
    inspection->category = CycleCategory::inspection();
    operation->insert_cycle(inspection);
    // The inserted cycle has become the current one, and the list follows the current cycle, so
    // the next fill must use its category and id.
    ASSERT_EQ(operation->current_cycle(), inspection);
    ASSERT_TRUE(list.UpdateItems());
    std::vector<std::wstring> listed;
    for (const row& r : rows()) listed.push_back(r.id);
    EXPECT_EQ(listed, (std::vector<std::wstring>{L"Every", L"Inspection only", L"Other cycle"}));
}

TEST_F(CustomLogList, TheColumnsAreSetUpOnceByTheScreenScale)
{
    dialog_metrics().set_dpi(120);  // s = 1.24
    ASSERT_TRUE(list.UpdateItems());
    // The second fill would show columns added twice: the count must stay at 3, the hidden label
    // column included.
    ASSERT_TRUE(list.UpdateItems());
    EXPECT_EQ(list.GetColumnCount(), 3);
    EXPECT_EQ(list.GetColumnWidth(0), 0);
    EXPECT_EQ(list.GetColumnWidth(1), 99);
    EXPECT_EQ(list.GetColumnWidth(2), 272);
    const auto* check = dynamic_cast<CGridColumnTraitImage*>(list.GetColumnTrait(1));
    ASSERT_NE(check, nullptr);
    ASSERT_EQ(check->pictures().size(), 2u);
    EXPECT_EQ(check->pictures()[0].index, list.unchecked_picture());
    EXPECT_FALSE(check->pictures()[0].editable);
    EXPECT_EQ(check->pictures()[1].index, list.unchecked_picture() + 1);
    // Only the checked picture carries the editable flag, and it directly follows the unchecked
    // one in the image list.
    EXPECT_TRUE(check->pictures()[1].editable);
    EXPECT_NE(dynamic_cast<CGridRowTraitXP*>(list.GetDefaultRowTrait()), nullptr);
    EXPECT_TRUE(list.visual_styles());
    EXPECT_NE(list.GetImageList(LVSIL_SMALL), nullptr);
    EXPECT_EQ(list.GetEmptyMarkupText(), L"There are no items to show in this view.");
}

TEST_F(CustomLogList, WithoutACycleOrAMatchTheListIsEmpty)
{
    app().settings.custom_logs = {log_of(L"Other cycle", {L"double_bore"})};
    EXPECT_FALSE(list.UpdateItems());
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetEmptyMarkupText(), L"There are no items to show in this view.");

    // This output would apply to any cycle, so the list stays empty here only because there is no
    // current operation.
    app().settings.custom_logs = {log_of(L"Every")};
    manager().current_id = -1;
    EXPECT_FALSE(list.UpdateItems());
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST_F(CustomLogList, ARefillPassesEveryRowThroughTheCheckPathAndMarksTheOperation)
{
    cycle->custom_log_ids = {L"Report Diameter"};
    ui::pump();
    // Drops the notices of the setup, so that the count below belongs to the fill alone.
    take_log();
    // Cleared so that the flag checked at the end can only come from the fill, which marks the
    // operation although no id changes.
    operation->modified = false;
    ASSERT_TRUE(list.UpdateItems());
    ui::pump();
    // One notice for each of the four rows that apply, checked or not.
    EXPECT_EQ(take_log(), (std::vector<std::string>(4, "32994 -1")));
    EXPECT_TRUE(operation->modified);
}

TEST_F(CustomLogList, ClickingThePictureEnablesAndDisablesTheOutputInTheCycleAndTheStoredData)
{
    int plane_id = -1, wcs_id = -1;
    operation->set_geometry(probing::testing::picked_point(1, 2, 3), plane_id, wcs_id);
    operation->SetTool(add_probe_tool());
    ASSERT_TRUE(list.UpdateItems());
    ui::pump();
    take_log();

    // Row 2 is the third output that applies, not the third in the settings: "Inspection only"
    // stands before it there but has no row.
    ui::driver::click_cell(list, 2, 1);  // "By id"
    EXPECT_EQ(cycle->custom_log_ids, (std::vector<std::wstring>{L"By id"}));
    EXPECT_TRUE(list.GetCheck(2));
    EXPECT_EQ(list.GetItemImage(2, 1), list.checked_picture());
    // The kit's notice of the end of the edit, then the list's own.
    EXPECT_EQ(take_log(), (std::vector<std::string>{"32921 0", "32994 -1"}));
    ui::snapshot(page, "custom_output_list");

    ASSERT_TRUE(operation->Save());
    EXPECT_EQ(stored_ids(), (std::vector<std::string>{"By id"}));

    // The operation loaded back from the document lists the row checked; clicking again
    // removes the id.
    manager().refresh(false);
    // The refresh loads the operations anew, so both fixture members have to be fetched again. The
    // old pointers would still lead to the objects from before, and the clicks and Save below
    // would be judged on the wrong cycle.
    operation = app().current_probing_operation();
    ASSERT_NE(operation, nullptr);
    cycle = operation->current_cycle();
    ASSERT_NE(cycle, nullptr);
    use_custom_logs();
    ASSERT_TRUE(list.UpdateItems());
    const auto listed = rows();
    // Finds the row by its id. The iterator's distance from the start is then the list's row
    // number, as rows() adds exactly one entry for each item in order.
    const auto by_id = std::find_if(listed.begin(), listed.end(), [](const row& r) { return r.id == L"By id"; });
    ASSERT_NE(by_id, listed.end());
    EXPECT_TRUE(by_id->checked);
    const int at = static_cast<int>(by_id - listed.begin());
    ui::pump();
    take_log();
    ui::driver::click_cell(list, at, 1);
    EXPECT_TRUE(cycle->custom_log_ids.empty());
    EXPECT_FALSE(list.GetCheck(at));
    EXPECT_EQ(list.GetItemImage(at, 1), list.unchecked_picture());
    EXPECT_EQ(take_log(), (std::vector<std::string>{"32921 0", "32994 -1"}));
    ASSERT_TRUE(operation->Save());
    // Saved once more after the uncheck, so the removal is proved in the document and not only in
    // memory.
    EXPECT_TRUE(stored_ids().empty());
}

TEST_F(CustomLogList, WithoutACurrentOperationAnUncheckIsRefusedAndACheckStoresNothing)
{
    cycle->custom_log_ids = {L"Report Diameter"};
    ASSERT_TRUE(list.UpdateItems());
    // Taken away after the fill, so the rows stay on screen while a click finds no cycle to
    // change.
    manager().current_id = -1;
    ui::pump();
    take_log();

    ui::driver::click_cell(list, 1, 1);  // the checked "Report Diameter"
    // The uncheck is refused: picture and flag both stay checked.
    EXPECT_EQ(list.GetItemImage(1, 1), list.checked_picture());
    EXPECT_TRUE(list.GetCheck(1));
    ui::driver::click_cell(list, 0, 1);  // the unchecked "Every"
    EXPECT_EQ(list.GetItemImage(0, 1), list.checked_picture());
    // The check goes half way: the picture changes, but the flag stays off and the cycle's ids are
    // untouched.
    EXPECT_FALSE(list.GetCheck(0));
    EXPECT_EQ(cycle->custom_log_ids, (std::vector<std::wstring>{L"Report Diameter"}));
    // Both clicks end an edit and give the kit's notice. The list's own 32994 is absent, since
    // neither click changed a cycle.
    EXPECT_EQ(take_log(), (std::vector<std::string>{"32921 0", "32921 0"}));
}

}  // namespace cycle_custom_log_list_test
