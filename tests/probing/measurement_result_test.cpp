/*
 * Checks the starting state of a measurement result, the fields of the cycle categories and the
 * cycle names built from them. Results are made by make_measurement_result and then changed in
 * place to watch has_text_value and is_selected react. Category values pass through one shared
 * comparison helper. The name test works on the global translator: it fills the translator's
 * table, empties it and deletes the translator, and its closing expectations depend on that order.
 */
#include "probing/cycle_category.h"
#include "probing/measurement_result.h"

#include "app/translator.h"

#include <gtest/gtest.h>

namespace measurement_result_test {

TEST(MeasurementResult, NewResultStartsDisabledWithValueMinusOne)
{
    const auto result = probing::make_measurement_result(16, L"diameter_actual", L"Actual: Diameter", true);
    EXPECT_EQ(result->operation_id, -1);
    EXPECT_EQ(result->cut_number, -1);
    EXPECT_TRUE(result->cycle_id.empty());
    EXPECT_EQ(result->key, L"diameter_actual");
    EXPECT_EQ(result->label, L"Actual: Diameter");
    EXPECT_EQ(result->result_id, 16);
    EXPECT_TRUE(result->value.is_int());
    EXPECT_EQ(result->value.to_int(), -1);
    EXPECT_FALSE(result->enabled);
    EXPECT_TRUE(result->optional);
    EXPECT_TRUE(result->output.empty());
    EXPECT_FALSE(result->registered);

    result->set_output(L"_OVR[6]");
    EXPECT_EQ(result->output, L"_OVR[6]");
}

TEST(MeasurementResult, TextValueAndSelection)
{
    const auto result = probing::make_measurement_result(1, L"x", L"X", true);
    EXPECT_FALSE(result->has_text_value());
    // An empty string does not count as a text value; has_text_value turns true once the string
    // has content.
    result->value = L"";
    EXPECT_FALSE(result->has_text_value());
    result->value = L"#100";
    EXPECT_TRUE(result->has_text_value());

    EXPECT_FALSE(result->is_selected());
    result->enabled = true;
    EXPECT_TRUE(result->is_selected());
    // A non-optional result is selected although enabled stays false, so is_selected has to look
    // at both flags.
    const auto always = probing::make_measurement_result(2, L"y", L"Y", false);
    EXPECT_FALSE(always->enabled);
    EXPECT_TRUE(always->is_selected());
}

// Uses EXPECT rather than ASSERT, so one wrong field does not hide the others.
void expect_category(const CycleCategory& c, const wchar_t* key, const wchar_t* text, int picture,
                     const wchar_t* orientation_text, int orientation)
{
    EXPECT_EQ(c.key, key);
    EXPECT_EQ(c.text, text);
    EXPECT_EQ(c.picture, picture);
    EXPECT_EQ(c.orientation_text, orientation_text);
    EXPECT_EQ(c.orientation, orientation);
}

TEST(CycleCategory, Makers)
{
    // A default-constructed category equals none(): picture -1 and orientation 2, not zeros.
    expect_category(CycleCategory(), L"", L"", -1, L"", 2);
    expect_category(CycleCategory::none(), L"", L"", -1, L"", 2);
    expect_category(CycleCategory::alignment(), L"alignment", L"Workpiece Alignment", 2027, L"", 2);
    expect_category(CycleCategory::datum(), L"datum", L"Workpiece Datum", 2028, L"", 2);
    expect_category(CycleCategory::inspection(), L"inspection", L"Workpiece Inspection", 2029, L"", 2);
    expect_category(CycleCategory::detection(), L"detection", L"Probe Detection", 2037, L"", 2);
    // Calibration shares picture 2028 with datum, so the picture cannot tell categories apart; the
    // key can.
    expect_category(CycleCategory::calibration(), L"calibration", L"Probe Calibration", 2028, L"", 2);
    expect_category(CycleCategory::lathe_alignment(1), L"alignment", L"Workpiece Alignment", 2027, L"Vertical", 1);
    expect_category(CycleCategory::lathe_datum(0), L"datum", L"Workpiece Datum", 2028, L"Horizontal", 0);
    expect_category(CycleCategory::lathe_datum(1), L"datum", L"Workpiece Datum", 2028, L"Vertical", 1);
    // Orientation 0 reads Horizontal and 1 reads Vertical. Other numbers are kept unchanged with
    // an empty text, as 5 is here and -1 below.
    expect_category(CycleCategory::lathe_datum(5), L"datum", L"Workpiece Datum", 2028, L"", 5);
    expect_category(CycleCategory::lathe_inspection(1), L"inspection", L"Workpiece Inspection", 2029, L"Vertical", 1);
    expect_category(CycleCategory::lathe_inspection(-1), L"inspection", L"Workpiece Inspection", 2029, L"", -1);
    expect_category(CycleCategory::lathe_calibration(0), L"calibration", L"Probe Calibration", 2028, L"Horizontal", 0);
    expect_category(CycleCategory::lathe_calibration(2), L"calibration", L"Probe Calibration", 2028, L"", 2);
}

TEST(CycleCategory, CopiesAllFields)
{
    CycleCategory category = CycleCategory::lathe_inspection(0);
    CycleCategory copy(category);
    expect_category(copy, L"inspection", L"Workpiece Inspection", 2029, L"Horizontal", 0);
    // Going through a reference makes the next assignment a self-assignment, which must leave the
    // fields intact.
    auto& self = category;
    category = self;
    expect_category(category, L"inspection", L"Workpiece Inspection", 2029, L"Horizontal", 0);
    copy = CycleCategory::none();
    expect_category(copy, L"", L"", -1, L"", 2);
}

TEST(CycleCategory, FullNamesByCategory)
{
    probing::translator& texts = probing::ensure_global_translator();
    // The prefixes "Work offset:" and "Measurement:" have no entry here, so they come out
    // untranslated in the expected names.
    texts.custom_table = {{L"Alignment:", L"Ausrichten:"}, {L"Point One Axis", L"Punkt"},
                          {L"Probe Detection", L"Erkennung"}};
    const struct {
        CycleCategory category;
        const wchar_t* expected;
    } cases[] = {
        {CycleCategory::alignment(), L"Ausrichten: Punkt"},
        {CycleCategory::datum(), L"Work offset: Punkt"},
        {CycleCategory::inspection(), L"Measurement: Punkt"},
        {CycleCategory::lathe_datum(1), L"Work offset: Punkt"},
        {CycleCategory::detection(), L"Erkennung: Punkt"},
        {CycleCategory::calibration(), L"Probe Calibration: Punkt"},
        {CycleCategory::none(), L": Punkt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(probing::category_cycle_name(L"Point One Axis", c.category), c.expected) << c.category.text;
    texts.custom_table.clear();

    probing::delete_global_translator();
    // Without a global translator the looked-up texts are empty. The datum prefix carries its
    // colon inside the text, so just the blank remains; detection has its colon added separately,
    // so ": " remains.
    EXPECT_EQ(probing::category_cycle_name(L"Point One Axis", CycleCategory::datum()), L" ");
    EXPECT_EQ(probing::category_cycle_name(L"Point One Axis", CycleCategory::detection()), L": ");
}

}  // namespace measurement_result_test
