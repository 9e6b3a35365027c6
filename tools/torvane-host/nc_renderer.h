// Turns the records of the intermediate files into NC lines, with the text-mode rules of the
// add-in's writer, and collects the driver's own lines between them.
#pragma once

#include "prbnci_reader.h"

#include <map>
#include <string>
#include <vector>

// A comment of the driver's own lines: "(" + the text + ")", each CR and LF in the text a blank
// and its "(" and ")" as "[" and "]", so that an outside text (a file name, a label) stays inside.
std::string own_comment(std::string text);
// The variable declarations of a mode-6 file (records 10500 to 10699), one comment each:
// (VAR <key> = <value> "<label>"), the value being the variable that holds the result.
std::vector<std::string> declaration_comments(const std::vector<prbnci_item>& items);

class nc_renderer {
public:
    // `sequence_numbers` false renders record 9200 as nothing.
    explicit nc_renderer(bool sequence_numbers) : sequence_numbers_(sequence_numbers) {}

    // Renders one call's file. Like the writer when it opens, a file starts with no blank
    // suppressed and not at a line start; a line left open at the file's end is emitted.
    //   9200 "N" and the next sequence number (1, 2, ...) starts the line
    //   9203 the next 9207 gets no blank
    //   9205 no longer at line start
    //   9206 n appends n blanks
    //   9207 appends the value, one blank before it unless at line start or after 9203
    //   9204 emits the line
    // Every other record, and every status line, prints nothing.
    void render(const std::vector<prbnci_item>& items);
    // A line of the driver's own (no sequence number).
    void own_line(const std::string& line);

    const std::string& text() const { return text_; }
    // A block the add-in wrote with a number of its own (" N9000 (SCRAP)", no 9200) that one of
    // the sequence numbers also takes: "the sequence number N2 is the number of the block
    // 'N2 (SCRAP)' as well ..."; empty when there is none or sequence numbers are off.
    std::string number_clash() const;

private:
    void emit();

    bool sequence_numbers_;
    long next_number_ = 1;
    std::string line_;
    bool numbered_ = false;  // the open line starts with a sequence number
    // The first unnumbered block of each number that starts a block.
    std::map<long, std::string> own_numbers_;
    bool line_open_ = false;
    bool at_line_start_ = false;
    bool no_space_ = false;
    std::string text_;
};
