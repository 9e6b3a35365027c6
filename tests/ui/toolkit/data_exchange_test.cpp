/*
 * Checks that a ParameterField carries its value unchanged between the owner, the control and the
 * user, for integer, real, text and choice values. The page's exchange_hook forwards to the
 * field's DoDataExchange, so page.UpdateData moves the data as it would in a real dialog: FALSE
 * fills the control, TRUE reads it back. Each case sets a value, shows it, reads it, then enters
 * another one through the driver.
 */
#include "../toolkit_fixture.h"
#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/parameter_field.h"

#include <ui_driver.h>

#include <functional>

namespace data_exchange_test {

namespace drive = ui::driver;
using namespace probing::cycle;

// The three choices hold doubles, and so do the values set and expected for the combo box case.
parameter make_parameter(const utility::variant& value, bool with_options) {
    if (with_options)
        return parameter(1, L"key", L"Label", value,
                         std::vector<parameter_option>{{1.0, L"One", {}}, {2.0, L"Two", {}}, {3.0, L"Three", {}}}, 4,
                         state_default, L"", L"Help", false);
    return parameter(1, L"key", L"Label", value, limits::unbounded(), 4, state_default, L"", L"Help", false);
}

using DataExchangeTest = ToolkitTest;

// For each kind: a value set by the owner is shown by UpdateData(FALSE) and read back unchanged by
// UpdateData(TRUE); a value the user enters is what GetValue gives after UpdateData(TRUE).
TEST_F(DataExchangeTest, EachKindRoundTrips) {
    // An empty shown text means that the text isn't compared, as in the real case; the value
    // itself is still checked.
    struct exchange_case {
        const char* name;
        utility::variant initial;
        bool options;
        int kind;
        utility::variant set;
        std::wstring shown;  // the input's text (the combo's selected item) after UpdateData(FALSE)
        std::function<void(ParameterField&)> enter;
        utility::variant entered;
    };
    // The entered value keeps the variant's type: 17 comes back as an integer. choose() counts
    // from 0, so index 1 is the second choice, 2.0.
    const exchange_case cases[] = {
        {"integer", 3, false, ParameterField::integer_edit, 42, L"42",
         [](ParameterField& f) { drive::type(*f.input, L"17"); }, 17},
        {"real", 1.5, false, ParameterField::real_edit, 2.5, L"",
         [](ParameterField& f) { drive::type(*f.input, L"-4.25"); }, -4.25},
        {"text", L"abc", false, ParameterField::string_edit, L"hello", L"hello",
         [](ParameterField& f) { drive::type(*f.input, L"world"); }, L"world"},
        {"choice", 1.0, true, ParameterField::combo_box, 3.0, L"Three",
         [](ParameterField& f) { drive::choose(*f.input, 1); }, 2.0},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParameterField field;
        ASSERT_TRUE(field.Create(&page, make_parameter(c.initial, c.options), row));
        ASSERT_EQ(field.value_kind, c.kind);
        field.Layout(CRect(0, 10 + 30 * row, 400, 0));
        // Set before the first UpdateData, which would otherwise not reach the field. The lambda
        // refers to this iteration's field and is therefore removed at the end of the iteration.
        page.exchange_hook = [&](CDataExchange* x) { field.DoDataExchange(x); };
        ASSERT_TRUE(page.UpdateData(FALSE));
        EXPECT_EQ(field.GetValue(), c.initial);

        field.SetValue(c.set);
        ASSERT_TRUE(page.UpdateData(FALSE));
        // A combo box's text is read from its selected list item, the other inputs' from their
        // window.
        if (auto* combo = dynamic_cast<ComboBoxCtrl*>(field.input.get())) {
            std::wstring text;
            combo->GetLBText(combo->GetCurSel(), text);
            EXPECT_EQ(text, c.shown);
        } else if (!c.shown.empty()) {
            EXPECT_EQ(field.input->GetWindowTextW(), c.shown);
        }
        ASSERT_TRUE(page.UpdateData(TRUE));
        EXPECT_EQ(field.GetValue(), c.set);

        c.enter(field);
        ASSERT_TRUE(page.UpdateData(TRUE));
        EXPECT_EQ(field.GetValue(), c.entered);
        page.exchange_hook = nullptr;
        ++row;
    }
}

}  // namespace data_exchange_test
