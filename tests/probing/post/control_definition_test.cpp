/*
 * Checks how the misc integer and misc real slots of a PostFileInfo are filled from the control
 * definition inside a post, in its text form and in its XML form. Most tests write a post through
 * the fixture, which also registers a machine group for it, then read it and compare labels,
 * values and enabled flags. The group's kind and the post's file name choose the section, and the
 * host's unit setting chooses among the real values. One test hands lines straight to the text
 * reader, to see the texts before they become numbers.
 */
#include "app/settings.h"
#include "post_fixture.h"
#include "probing/post/control_definition.h"

#include <torvane/control_definition_flags.h>

namespace control_definition_test {

class ControlDefinition : public PostFixture {
protected:
    // Reads the post as start-up does; the misc slots start disabled-free as in a new record.
    PostFileInfo read_post(const std::string& text, const std::wstring& name = L"MILL_A.pst", std::uint16_t kind = 0)
    {
        // The group has to be registered before the read, which finds the post through the active
        // group. The check below is an EXPECT because an ASSERT only compiles in a function
        // returning void.
        use_post(text, name, kind);
        PostFileInfo files;
        EXPECT_TRUE(files.read());
        return files;
    }
};

// The post's own section stands after the default one, and the lathe section reuses number 1, so a
// reader that stops at the first match or runs past the next section header gets a different slot
// 0.
const std::string two_sections =
    "[CTRL_MILL|DEFAULT]\n"
    "[misc integers]\n"
    "1. \"Default probe\" // 5\n"
    "[CTRL_MILL|MILL_A] the post's own\n"
    "[MISC INTEGERS]\n"
    "1. \"Own probe\" // 6\n"
    "3 . \"Spaced\" // 33\n"
    "11. \"Eleven\" // 11\n"
    "2 no point // 7\n"
    "4. \"\" // 44\n"
    "5. \"Half \"quoted\" label\" // x\n"
    "[misc reals]\n"
    "1. \"Feed\" // 0.5 // 12.7\n"
    "2. \"Inch only\" // 0.25\n"
    "6. no quotes // 1.5 // 2.5\n"
    "[CTRL_LATHE|DEFAULT]\n"
    "1. \"After the section\" // 9\n";

TEST_F(ControlDefinition, TextFormTakesThePostsOwnSection)
{
    const PostFileInfo files = read_post("G0\n" + two_sections);
    const auto& ints = files.misc_integer_slots;
    EXPECT_EQ(ints.texts[0], L"Own probe");
    EXPECT_EQ(ints.values[0], 6);
    EXPECT_TRUE(ints.enabled[0]);
    EXPECT_EQ(ints.texts[2], L"Spaced");
    EXPECT_EQ(ints.values[2], 33);
    // An empty label disables the slot, yet its value 44 is still stored: the flag follows the
    // label, not the value.
    EXPECT_EQ(ints.texts[3], L"");
    EXPECT_FALSE(ints.enabled[3]);
    EXPECT_EQ(ints.values[3], 44);
    // The label runs to the last quote of the line, so the inner quotes belong to it.
    EXPECT_EQ(ints.texts[4], L"Half \"quoted\" label");
    EXPECT_EQ(ints.values[4], 0);  // no number: the slot keeps its value
    EXPECT_EQ(ints.texts[1], L"");  // the line without a point is skipped
    EXPECT_FALSE(ints.enabled[1]);
    for (int i = 5; i < 10; ++i)
        EXPECT_FALSE(ints.enabled[i]) << i;
    const auto& reals = files.misc_real_slots;
    EXPECT_EQ(reals.texts[0], L"Feed");
    EXPECT_DOUBLE_EQ(reals.values[0], 12.7);  // metric host: the second value
    EXPECT_DOUBLE_EQ(reals.values[1], 0);     // no metric value
    // Without quotes the whole line becomes the label, with its number and line break, while the
    // values are still split off at the slashes.
    EXPECT_EQ(reals.texts[5], L"6. no quotes // 1.5 // 2.5\n");
    EXPECT_DOUBLE_EQ(reals.values[5], 2.5);
}

TEST_F(ControlDefinition, InchHostTakesTheFirstRealValue)
{
    // The unit is applied while the post is read, so it has to be set before read_post.
    host::settings().metric = false;
    const PostFileInfo files = read_post(two_sections);
    EXPECT_DOUBLE_EQ(files.misc_real_slots.values[0], 0.5);
    EXPECT_DOUBLE_EQ(files.misc_real_slots.values[1], 0.25);
}

TEST_F(ControlDefinition, AnotherPostNameTakesTheDefaultSection)
{
    const PostFileInfo files = read_post(two_sections, L"other.pst");
    EXPECT_EQ(files.misc_integer_slots.texts[0], L"Default probe");
    EXPECT_EQ(files.misc_integer_slots.values[0], 5);
    // The default section has no reals, and reading stops at the next section header, so "Feed" of
    // the other section is not picked up.
    EXPECT_FALSE(files.misc_real_slots.enabled[0]);
}

TEST_F(ControlDefinition, KindChoosesTheKeys)
{
    // Each section has its own label, which shows the key that was used. Kind 4 can lead to two
    // keys, depending on whether the group's control has a mill part.
    const std::string post = "[CTRL_MT_MILL|DEFAULT]\n[MISC INTEGERS]\n1. \"mill part\" // 1\n"
                             "[CTRL_MT_LATHE|DEFAULT]\n[MISC INTEGERS]\n1. \"lathe part\" // 2\n"
                             "[CTRL_ROUTER|DEFAULT]\n[MISC INTEGERS]\n1. \"router\" // 3\n"
                             "[CTRL_UNKNOWN|]\n[MISC INTEGERS]\n1. \"unknown\" // 4\n";
    EXPECT_EQ(read_post(post, L"a.pst", 4).misc_integer_slots.texts[0], L"lathe part");
    // The flag belongs to the group read_post has just registered. The post is then read again
    // directly, since another read_post would clear the groups and the flag with them.
    ASSERT_TRUE(host::set_control_has_mill_part(group_id, true));
    PostFileInfo files;
    ASSERT_TRUE(files.read());
    EXPECT_EQ(files.misc_integer_slots.texts[0], L"mill part");
    EXPECT_EQ(read_post(post, L"a.pst", 1).misc_integer_slots.texts[0], L"router");
    EXPECT_EQ(read_post(post, L"a.pst", 7).misc_integer_slots.texts[0], L"unknown");
}

TEST_F(ControlDefinition, NothingReadKeepsTheSlots)
{
    // No control kind record, a missing post, an XML block without its end header or not parsing.
    host::clear_groups();
    host::machine_group_config group;
    group.post_file = (folder / "none.pst").wstring();
    host::set_active_group(host::add_machine_group(group));
    PostFileInfo files;
    ASSERT_TRUE(files.read());
    // Without a product number the kind is -1, and read() still succeeds.
    EXPECT_EQ(files.kind, -1);
    EXPECT_TRUE(files.misc_integer_slots.enabled[0]);
    // With the record present, the missing file alone must leave the slots as they were.
    group.product_number = 0;
    host::set_active_group(host::add_machine_group(group));
    ASSERT_TRUE(files.read());
    EXPECT_EQ(files.kind, 0);
    EXPECT_TRUE(files.misc_integer_slots.enabled[0]);
    for (const std::string& post : {std::string("[CTRL_TEXT_XML_BEGIN]\n<mp_xml_post_text/>\n"),
                                    std::string("[CTRL_TEXT_XML_BEGIN]\n<mp_xml_post_text>\n[CTRL_TEXT_XML_END]\n")}) {
        const PostFileInfo read = read_post(post);
        EXPECT_TRUE(read.misc_integer_slots.enabled[0]);
        EXPECT_TRUE(read.misc_real_slots.enabled[9]);
    }
    EXPECT_FALSE(read_post("G0\n").misc_integer_slots.enabled[0]);  // read, but no section
}

// The text section after the XML block uses the same key, so its label would show in slot 0 if
// both forms were read.
const std::string xml_block =
    "[CTRL_TEXT_XML_BEGIN]\n"
    "<mp_xml_post_text>\n"
    " <control><control_label>ctrl_mill|default</control_label>\n"
    "  <misc_integers><misc_2><text>Probe \xC3\xA9</text><value>7</value><info>Which probe</info></misc_2>"
    "</misc_integers>\n"
    "  <misc_reals><misc_1><text>Offset</text><value>1</value><metric_value>25</metric_value>"
    "<inch_value>0.984</inch_value></misc_1><misc_3><text>\"\"</text><info>\"\"</info><value> 4.5</value></misc_3>"
    "<Misc_4><text>wrong case</text></Misc_4></misc_reals>\n"
    " </control>\n"
    "</mp_xml_post_text>\n"
    "[CTRL_TEXT_XML_END]\n"
    "[CTRL_MILL|DEFAULT]\n[MISC INTEGERS]\n1. \"text form\" // 1\n";

TEST_F(ControlDefinition, XmlFormReadsTheDefaultControl)
{
    const PostFileInfo files = read_post(xml_block);
    const auto& ints = files.misc_integer_slots;
    EXPECT_EQ(ints.texts[1], L"Probe \u00E9");
    EXPECT_EQ(ints.values[1], 7);
    EXPECT_EQ(ints.infos[1], L"Which probe");
    EXPECT_TRUE(ints.enabled[1]);
    EXPECT_FALSE(ints.enabled[0]);
    EXPECT_EQ(ints.texts[0], L"");
    for (int i = 2; i < 10; ++i)
        EXPECT_FALSE(ints.enabled[i]) << i;
    const auto& reals = files.misc_real_slots;
    // On a metric host metric_value 25 wins over the plain value 1.
    EXPECT_DOUBLE_EQ(reals.values[0], 25);
    EXPECT_EQ(reals.texts[2], L"");
    EXPECT_EQ(reals.infos[2], L"");
    // This slot has neither a metric nor an inch value, so the plain value is taken, its leading
    // blank skipped.
    EXPECT_DOUBLE_EQ(reals.values[2], 4.5);
    // Element names are matched with their case, unlike the control label, which is found here in
    // lower case.
    EXPECT_FALSE(reals.enabled[3]);

    host::settings().metric = false;
    EXPECT_DOUBLE_EQ(read_post(xml_block).misc_real_slots.values[0], 0.984);
}

TEST_F(ControlDefinition, XmlFormPrefersThePostControlWhereverItStands)
{
    // The first control matches by its second label, and the default control after it must not
    // overwrite its value.
    const std::string post = "[CTRL_TEXT_XML_BEGIN]\n<mp_xml_post_text>"
                             "<control><control_label>x</control_label><control_label>CTRL_MILL|MILL_A</control_label>"
                             "<misc_integers><misc_1><value>2</value></misc_1></misc_integers></control>"
                             "<control><control_label>CTRL_MILL|DEFAULT</control_label>"
                             "<misc_integers><misc_1><value>1</value></misc_1></misc_integers></control>"
                             "</mp_xml_post_text>\n[ctrl_text_xml_end]\n";
    EXPECT_EQ(read_post(post).misc_integer_slots.values[0], 2);
    EXPECT_EQ(read_post(post, L"other.pst").misc_integer_slots.values[0], 1);
}

TEST(ControlDefinitionLines, LongLinesAreReadInPiecesOf255)
{
    // A value line whose label runs past the buffer: its rest is a line of its own.
    probing::control_definition_texts texts;
    // The four characters up to the opening quote and 251 letters fill one piece of 255, so the
    // closing quote and the 8 land in the next piece, which has no number in front and is skipped.
    const probing::control_text_lines lines = {L"[MISC INTEGERS]\n", L"2. \"" + std::wstring(251, L'a'),
                                               L"\" // 8\n", L"3. \"c\" // 9\n", L"[CTRL_LATHE|X]\n",
                                               L"4. \"d\" // 1\n"};
    probing::read_misc_values_text(lines, 0, texts);
    EXPECT_EQ(texts.integers.labels[1], std::wstring(251, L'a'));
    EXPECT_EQ(texts.integers.values[1], L"");
    // Values are still raw text at this stage, with the blank and the line break around the 9.
    EXPECT_EQ(texts.integers.values[2], L" 9\n");
    EXPECT_EQ(texts.integers.labels[3], L"");
}

TEST_F(ControlDefinition, LongLinesOfTheFileAreCut)
{
    const std::string label(300, 'b');
    const PostFileInfo files = read_post("[CTRL_MILL|DEFAULT]\r\n[MISC INTEGERS]\r\n1. \"" + label + "\" // 3\r\n");
    // Of the 300 letters 251 fit into the first piece. The other 49 and the value 3 form a line
    // without a number, so the slot's value stays 0.
    EXPECT_EQ(files.misc_integer_slots.texts[0], std::wstring(251, L'b'));
    EXPECT_EQ(files.misc_integer_slots.values[0], 0);
}

}  // namespace control_definition_test
