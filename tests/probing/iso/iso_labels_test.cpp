/*
 * Checks the restart and end label blocks the controllers write, and the pool their numbers come
 * from. The writer keeps a map from operation id to label number together with the next free
 * number. A label block and a jump to it both look in that map, so whichever comes first draws the
 * number and the other reuses it. The end label stays outside the map and takes the pool's upper
 * bound.
 */
#include "probing/iso/iso_fixture.h"

#include <gtest/gtest.h>

namespace iso_labels_test {

using namespace iso_test;
using strings = std::vector<std::string>;

class IsoLabels : public IsoFixture {};

TEST_F(IsoLabels, OperationAndEndLabelExampleOnEachController)
{
    const strings expected = joined({label_line({"N1999000", "(RESTART LABEL - OPERATION 3)"}),
                                     label_line({"N1999999", "(END LABEL)"})});
    for (const controller_kind& kind : iso_controllers()) {
        SCOPED_TRACE(kind.name);
        fresh();
        const controller_ptr controller = kind.make();
        EXPECT_TRUE(controller->output_operation_label(12, 3, writer()));
        EXPECT_TRUE(controller->output_operation_end_label(writer()));
        EXPECT_EQ(records(), expected);
        // The key is the id 12, not the 3 shown in the text. The next number has moved by one
        // only, to 1999001, because the end label draws nothing.
        EXPECT_EQ(labels().labels, (std::map<std::wstring, std::uint64_t>{{L"12", 1999000}}));
        EXPECT_EQ(labels().next, 1999001u);
    }
}

TEST_F(IsoLabels, AJumpAndItsTargetShareOneNumberWhicheverComesFirst)
{
    add_operation(40, 0);
    add_operation(12, 0);
    probing::cycle::validation_block jump = block_with({{5, 3}});
    // The target is given by id. Id 12 was added second, so the jump's text says OPERATION 2.
    jump.entries[5].goto_id = 12;
    const controller_ptr controller = iso_controllers()[8].make();

    // Label first: the goto option's own labels come after it.
    controller->output_operation_label(12, 2, writer());
    controller->output_operation_label(12, 2, writer());
    controller->output_goto_option_branch(writer(), 40, 1, jump);
    EXPECT_EQ(record_lines(),
              (strings{"N1999000 (RESTART LABEL - OPERATION 2)", "N1999000 (RESTART LABEL - OPERATION 2)",
                       "N GOTO 1999001", "N1999001 (GOTO OPTION)", "N GOTO 1999000 (OPERATION 2)",
                       "N1999002 (CONTINUE)"}));

    // Jump first: the label drawn for the jump is the one the target's block gets.
    fresh();
    // The branch first draws 1999000 and 1999001 for its own two labels, then 1999002 for the
    // target.
    controller->output_goto_option_branch(writer(), 40, 1, jump);
    controller->output_operation_label(12, 2, writer());
    EXPECT_EQ(record_lines(), (strings{"N GOTO 1999000", "N1999000 (GOTO OPTION)", "N GOTO 1999002 (OPERATION 2)",
                                       "N1999001 (CONTINUE)", "N1999002 (RESTART LABEL - OPERATION 2)"}));
}

TEST_F(IsoLabels, KeysAreTheIdInDecimalAndTheEndLabelIsTheUpperBound)
{
    fresh(500, 600);
    const controller_ptr controller = iso_controllers()[9].make();
    controller->output_operation_label(0, 1, writer());
    // Zero and negative ids are keys like any other: 0 gets 500 and -5 gets 501.
    controller->output_operation_label(-5, 2, writer());
    controller->output_operation_end_label(writer());
    controller->output_operation_end_label(writer());
    EXPECT_EQ(record_lines(), (strings{"N500 (RESTART LABEL - OPERATION 1)", "N501 (RESTART LABEL - OPERATION 2)",
                                       "N600 (END LABEL)", "N600 (END LABEL)"}));
    EXPECT_EQ(labels().labels, (std::map<std::wstring, std::uint64_t>{{L"0", 500}, {L"-5", 501}}));
    EXPECT_EQ(labels().next, 502u);
}

TEST_F(IsoLabels, MissingTranslationsAreWrittenAsTheirKeys)
{
    writer().translator.builtin_table.clear();
    const controller_ptr controller = iso_controllers()[0].make();
    controller->output_operation_label(3, 1, writer());
    controller->output_operation_end_label(writer());
    EXPECT_EQ(record_lines(), (strings{"N1999000 (RESTARTLABEL - OPERATION 1)", "N1999999 (ENDLABEL)"}));
}

TEST_F(IsoLabels, OtherLanguagesRaiseOnlyAToZ)
{
    // The texts hold lower case letters inside and outside a to z, to show which of them are
    // raised.
    writer().translator.language_table = {{L"RestartLabel", L"R\u00e9-entr\u00e9e"},
                                          {L"Operation", L"op\u00e9ration"},
                                          {L"EndLabel", L"fin \u00e0 z"}};
    const controller_ptr controller = iso_controllers()[1].make();
    controller->output_operation_label(3, 4, writer());
    controller->output_operation_end_label(writer());
    // The accented letters keep their lower case bytes. The literal is split after \xE9 because
    // the E that follows would otherwise be read as part of the hex escape.
    EXPECT_EQ(record_lines(), (strings{"N1999000 (R\xE9-ENTR\xE9" "E - OP\xE9RATION 4)", "N1999999 (FIN \xE0 Z)"}));
}

}  // namespace iso_labels_test
