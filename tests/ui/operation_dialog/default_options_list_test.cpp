// The default options list: one row per shown parameter of the current cycle, the check that
// stands for the parameter's saved_as_default flag, and the value texts by kind.
#include "operation_page_fixture.h"

#include "check_list_fixture.h"
#include "ui/operation_dialog/default_options_list_ctrl.h"

#include <ui_driver.h>

namespace default_options_list_test {

namespace drv = ui::driver;
using probing::cycle::parameter;
using probing::cycle::parameter_option;

// The value text depends on the kind together with the type the variant holds: a real 1.0 shows as
// 1.0 with coordinate_kind but as 1.000000 with integer_kind.
constexpr int integer_kind = 1, coordinate_kind = 2, angle_kind = 3, real_kind = 4, vector_kind = 5, text_kind = 6;

// The key and the label differ on purpose, so a test can tell which of them a column shows. Each
// parameter gets the id 0, so the tests cannot rely on ids to tell rows apart.
std::shared_ptr<parameter> make_parameter(const std::wstring& key, const utility::variant& value, int kind,
                                          std::vector<parameter_option> options = {},
                                          const probing::cycle::parameter_state& state = probing::cycle::state_default)
{
    // The two constructors differ in the fifth argument: a parameter has either limits or a list
    // of options to choose from.
    if (options.empty())
        return std::make_shared<parameter>(0, key, key + L" label", value, probing::cycle::limits::unbounded(), kind,
                                           state, L"", L"", false);
    return std::make_shared<parameter>(0, key, key + L" label", value, std::move(options), kind, state, L"", L"",
                                       false);
}

utility::variant vector_of(double x, double y, double z)
{
    utility::variant value;
    value.set_vector(utility::vector_3d(x, y, z));
    return value;
}

// The fixture places the list alone on the page and lets each test fill the cycle itself. Rows
// appear only through UpdateItems, which reads names, values and flags from the current cycle and
// returns whether there is anything to show; RefreshValues afterwards rewrites just the value
// texts. A click on column 1 goes the other way and stores the check in the parameter's
// saved_as_default.
class DefaultOptionsList : public OperationPageTest {
protected:
    void SetUp() override
    {
        OperationPageTest::SetUp();
        ASSERT_TRUE(list.Create(WS_VISIBLE | WS_BORDER | LVS_REPORT, {10, 10, 500, 300}, &page, 1511));
        // The fixture's own parameters go, so the rows come only from what a test adds.
        cycle->parameters.clear();
    }
    void TearDown() override
    {
        list.DestroyWindow();
        OperationPageTest::TearDown();
    }

    std::vector<std::wstring> column_texts(int column) const
    {
        std::vector<std::wstring> texts;
        for (int i = 0; i < list.GetItemCount(); ++i) texts.push_back(list.GetItemText(i, column));
        return texts;
    }
    std::vector<bool> checks() const
    {
        std::vector<bool> states;
        for (int i = 0; i < list.GetItemCount(); ++i) {
            // The check is held twice, as the row's check state and as the picture in column 1;
            // each reading also verifies that they agree. EXPECT is used because ASSERT cannot
            // appear in a function that returns a value.
            EXPECT_EQ(list.GetItemImage(i, 1) == list.checked_picture(), list.GetCheck(i) == TRUE) << i;
            states.push_back(list.GetCheck(i) == TRUE);
        }
        return states;
    }

    DefaultOptionsListCtrl list;
};

TEST_F(DefaultOptionsList, TheValueColumnByKindAndTrimming)
{
    // Two options share the value 2, so the lookup has to choose between them; the later text is
    // expected.
    const std::vector<parameter_option> sides{{1, L"Inside", {}}, {2, L"Outside", {}}, {2, L"Outside again", {}}};
    struct row {
        const char* what;
        std::shared_ptr<parameter> p;
        // filled is the text after UpdateItems, refreshed the text after RefreshValues on the same
        // rows. They differ only for the vector, which stays blank until the refresh.
        std::wstring filled;
        std::wstring refreshed;
    };
    // The real numbers start from six decimals and lose their trailing zeros. In 10.000000 the
    // last character that is not a zero is the point at index 2, which leaves 10. with a bare
    // point; in 1.000000 it is at index 1, and then one zero is kept, giving 1.0. The minus sign
    // shifts the point in -1.000000 to index 2, hence -1. again.
    const row rows[] = {
        {"two decimals", make_parameter(L"a", 2.25, coordinate_kind), L"2.25", L"2.25"},
        {"last non-zero at index 1", make_parameter(L"b", 1.0, coordinate_kind), L"1.0", L"1.0"},
        {"zero", make_parameter(L"c", 0.0, real_kind), L"0.0", L"0.0"},
        {"ten keeps its point", make_parameter(L"d", 10.0, real_kind), L"10.", L"10."},
        {"negative keeps its point", make_parameter(L"e", -1.0, angle_kind), L"-1.", L"-1."},
        {"negative fraction", make_parameter(L"f", -0.25, angle_kind), L"-0.25", L"-0.25"},
        {"six decimals", make_parameter(L"g", 0.123456, real_kind), L"0.123456", L"0.123456"},
        {"below the sixth decimal", make_parameter(L"h", 0.0000004, real_kind), L"0.0", L"0.0"},
        {"an integer value of a real kind", make_parameter(L"i", 100, coordinate_kind), L"100.", L"100."},
        {"integer with a matching option", make_parameter(L"j", 1, integer_kind, sides), L"Inside", L"Inside"},
        {"the last equal option wins", make_parameter(L"k", 2, integer_kind, sides), L"Outside again",
         L"Outside again"},
        {"integer matching no option", make_parameter(L"l", 7, integer_kind), L"7", L"7"},
        {"a real never equals an integer option", make_parameter(L"m", 1.0, integer_kind, sides), L"1.000000",
         L"1.000000"},
        {"text", make_parameter(L"n", std::wstring(L"G54"), text_kind, {{std::wstring(L"G54"), L"Other", {}}}),
         L"G54", L"G54"},
        {"vector", make_parameter(L"o", vector_of(1.5, -2, 0), vector_kind), L"",
         L"(1.500000, -2.000000, 0.000000)"},
    };
    for (const row& r : rows) cycle->add_parameter(r.p);
    ASSERT_TRUE(list.UpdateItems());
    const auto filled = column_texts(DefaultOptionsListCtrl::value_column);
    list.RefreshValues();
    const auto refreshed = column_texts(DefaultOptionsListCtrl::value_column);
    // Fatal, because the loop below uses the row numbers as indexes into the texts.
    ASSERT_EQ(filled.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(filled[i], rows[i].filled) << rows[i].what;
        EXPECT_EQ(refreshed[i], rows[i].refreshed) << rows[i].what;
    }
}

TEST_F(DefaultOptionsList, RowsAreTheVisibleParametersAndARowAddressesItsOwn)
{
    auto a = make_parameter(L"A", 1.5, coordinate_kind);
    // The hidden parameter sits between the two shown ones, so row 1 is parameter 2; taking the
    // row number as the parameter's index would mark this one.
    auto b = make_parameter(L"B", 2.5, coordinate_kind, {}, probing::cycle::state_hidden);
    auto c = make_parameter(L"C", 3.5, coordinate_kind);
    // A parameter starts out marked, so the flags are cleared to begin with unchecked rows.
    a->saved_as_default = b->saved_as_default = c->saved_as_default = false;
    for (const auto& p : {a, b, c}) cycle->add_parameter(p);
    ASSERT_TRUE(list.UpdateItems());
    EXPECT_EQ(column_texts(0), (std::vector<std::wstring>{L"A label", L"C label"}));
    EXPECT_EQ(column_texts(2), (std::vector<std::wstring>{L"A label", L"C label"}));
    EXPECT_EQ(column_texts(3), (std::vector<std::wstring>{L"1.5", L"3.5"}));
    EXPECT_EQ(checks(), (std::vector<bool>{false, false}));

    // Pending messages are delivered and the log emptied, so the log read after the click holds
    // only what the click caused.
    ui::pump();
    take_log();
    operation->modified = false;
    drv::click_cell(list, 1, 1);
    EXPECT_TRUE(c->saved_as_default);
    EXPECT_FALSE(b->saved_as_default);
    EXPECT_FALSE(a->saved_as_default);
    EXPECT_EQ(checks(), (std::vector<bool>{false, true}));
    EXPECT_FALSE(operation->modified);
    ui::pump();
    EXPECT_EQ(take_log(), (std::vector<std::string>{"32921 0"}));  // the kit's notice only

    drv::click_cell(list, 1, 1);
    EXPECT_FALSE(c->saved_as_default);
    EXPECT_EQ(checks(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(operation->modified);

    // The refill shows the stored flags; refreshing the values changes no row, check or name.
    a->saved_as_default = true;
    ASSERT_TRUE(list.UpdateItems());
    EXPECT_EQ(checks(), (std::vector<bool>{true, false}));
    // Only the 4.75 reaches the list: the new label and the cleared flag of the other parameter
    // are left out, and its row stays checked although the flag is now false.
    c->value = 4.75;
    a->label = L"Renamed";
    a->saved_as_default = false;
    list.RefreshValues();
    EXPECT_EQ(column_texts(3), (std::vector<std::wstring>{L"1.5", L"4.75"}));
    EXPECT_EQ(column_texts(2), (std::vector<std::wstring>{L"A label", L"C label"}));
    EXPECT_EQ(checks(), (std::vector<bool>{true, false}));
}

TEST_F(DefaultOptionsList, ColumnsPicturesAndTheEmptyList)
{
    cycle->add_parameter(make_parameter(L"A", 1.0, coordinate_kind));
    // The scale has to be set before the fill for the column widths to follow it.
    dialog_metrics().set_dpi(120);  // s = 1.24
    ASSERT_TRUE(list.UpdateItems());
    // These are columns 1 to 3. Column 0 also holds the label but is not among the visible ones.
    EXPECT_EQ(visible_columns(list), (std::vector<list_column>{{L"", LVCFMT_RIGHT, 74},
                                                               {L"Name", LVCFMT_LEFT, 272},
                                                               {L"Value", LVCFMT_LEFT, 99}}));
    EXPECT_EQ(picture_size(list), std::make_pair(24, 24));
    // Without an edit trait on the check column, a click there has no cell editor to open.
    EXPECT_EQ(dynamic_cast<CGridColumnTraitEdit*>(list.GetColumnTrait(1)), nullptr);

    // Without an operation an uncheck puts the checked picture back and a check stores nothing.
    manager().current_id = -1;
    // The row was filled from a marked parameter, so this click is an uncheck.
    drv::click_cell(list, 0, 1);
    EXPECT_TRUE(cycle->parameters[0]->saved_as_default);
    EXPECT_EQ(list.GetItemImage(0, 1), list.checked_picture());
    list.RefreshValues();  // nothing to read
    // Unlike the refresh, the refill drops the old rows when there is no operation.
    EXPECT_FALSE(list.UpdateItems());
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetEmptyMarkupText(), L"There are no items to show in this view.");

    // The other way to an empty list: the operation is back, but its cycle has no parameters.
    manager().current_id = operation->id;
    cycle->parameters.clear();
    EXPECT_FALSE(list.UpdateItems());
}

}  // namespace default_options_list_test
