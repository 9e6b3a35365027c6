/*
 * Checks the restart and end labels that custom_control writes into the NC output. control_with
 * builds a control from default validation settings plus a test's changes, and the test then calls
 * the label methods with the fixture's writer. Results are seen in two places: the records or text
 * lines written, and the map in labels() from operation id to label number. Both outlast a single
 * control, so the test that loops over several cases resets them with fresh() each time.
 */
#include "probing/iso/iso_fixture.h"

#include "probing/cnc_definition/custom_cycles/custom_control.h"
#include "utility/json.h"

#include <gtest/gtest.h>

namespace custom_control_labels_test {

using namespace iso_test;
using strings = std::vector<std::string>;
using probing::cnc_definition::custom_cycles::custom_control;

// Stands between the goto word and the number in the expected records, so that the two are joined,
// as in N1999000.
const std::string no_space = "9203 output_no_space|";

class CustomControlLabels : public IsoFixture {
protected:
    // A control whose "settings" "validation" is the defaults with `changes` applied.
    static std::shared_ptr<custom_control> control_with(const std::string& changes = "{}")
    {
        Json::Value validation;
        utility::parse_json(R"j({"validation_goto": "N", "validation_goto_use_sequence_number": false,)j"
                            R"j( "end_label": "(EndLabel)", "restart_label": "(RestartLabel)"})j",
                            validation);
        Json::Value edits;
        utility::parse_json(changes, edits);
        // Each change replaces a whole member of validation, even with null or a value of another
        // type; "{}" has no members and leaves the defaults.
        for (const std::string& key : edits.getMemberNames())
            validation[key] = edits[key];
        Json::Value definition;
        definition["settings"]["validation"] = validation;
        return std::make_shared<custom_control>(L"shop", L"Shop", definition);
    }
};

TEST_F(CustomControlLabels, TheDefaultsWriteTheCommentLineThenTheGotoWordAndTheNumber)
{
    const auto control = control_with();
    EXPECT_TRUE(control->output_operation_label(17, 3, writer()));
    EXPECT_TRUE(control->output_operation_end_label(writer()));
    // By default the sequence number goes with the comment line; the label line gets one when
    // validation_goto_use_sequence_number is true.
    EXPECT_EQ(records(), (strings{seq, str("(RestartLabel)"), eol, str("N"), no_space, str("1999000"), eol,
                                  seq, str("(EndLabel)"), eol, str("N"), no_space, str("1999999"), eol}));
    // The key is the operation id 17, not the position 3, and the end label is not entered.
    EXPECT_EQ(labels().labels, (std::map<std::wstring, std::uint64_t>{{L"17", 1999000}}));
}

TEST_F(CustomControlLabels, SettingsChangeTheCommentTheWordAndTheSequenceNumber)
{
    struct label_case {
        const char* changes;
        strings expected;
    };
    const label_case cases[] = {
        {R"({"restart_label": "", "end_label": ""})",
         {str("N"), no_space, str("1999000"), eol, str("N"), no_space, str("1999999"), eol}},
        {R"({"restart_label": "", "end_label": "", "validation_goto": ""})",
         {str(""), no_space, str("1999000"), eol, str(""), no_space, str("1999999"), eol}},
        {R"({"restart_label": "", "end_label": "", "validation_goto_use_sequence_number": true})",
         {seq, str("N"), no_space, str("1999000"), eol, seq, str("N"), no_space, str("1999999"), eol}},
        // A member of the wrong type writes no label at all, as the definition's cycles write
        // no NC: a number as the label word would read as a label number of its own.
        {R"({"restart_label": 5, "end_label": null, "validation_goto": "L", )"
         R"("validation_goto_use_sequence_number": "yes"})",
         {}},
        {R"({"restart_label": "", "end_label": "", "validation_goto": 5})", {}},
    };
    for (const label_case& item : cases) {
        SCOPED_TRACE(item.changes);
        fresh();
        const auto control = control_with(item.changes);
        control->output_operation_label(17, 3, writer());
        control->output_operation_end_label(writer());
        EXPECT_EQ(records(), item.expected);
    }
}

TEST_F(CustomControlLabels, OneOperationKeepsItsNumberWhateverItsPositionAndNegativeIdsAreKeys)
{
    fresh(500, 600);
    const auto control = control_with(R"({"restart_label": ""})");
    // The first two calls share id 12 and so the number 500, whatever the position; the new id -5
    // takes the next one, 501. The end label has a number of its own, 600.
    control->output_operation_label(12, 1, writer());
    control->output_operation_label(12, 7, writer());
    control->output_operation_label(-5, 2, writer());
    control->output_operation_end_label(writer());
    EXPECT_EQ(record_lines(), (strings{"N 500", "N 500", "N 501", "N (EndLabel)", "N 600"}));
    EXPECT_EQ(labels().labels, (std::map<std::wstring, std::uint64_t>{{L"12", 500}, {L"-5", 501}}));
}

TEST_F(CustomControlLabels, InTextModeTheCommentLineTakesASequenceNumberBeforeTheLabel)
{
    text_only();
    writer().at_line_start = true;
    const auto control = control_with();
    control->output_operation_label(17, 3, writer());
    control->output_operation_end_label(writer());
    // Here the comment lines use up numbers too: 1999000 goes to the restart comment, so its label
    // gets 1999001 and the end comment 1999002, while the end label keeps 1999999.
    EXPECT_EQ(text_lines(),
              (std::vector<std::wstring>{L"N1999000 (RestartLabel)", L"N1999001", L"N1999002 (EndLabel)",
                                         L"N1999999"}));
}

}  // namespace custom_control_labels_test
