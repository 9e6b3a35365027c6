/*
 * Turns a chosen work-offset number into L and P words, by the numbering of the controller, and
 * writes them with the axis values as one G10 block; a number without words stops the write before
 * any output.
 */
#include "probing/cnc_definition/fanuc_work_offset.h"

#include "probing/output/probe_nci_writer.h"

namespace probing::cnc_definition::fanuc_detail {
namespace {

offset_words extended(int register_number)
{
    return std::vector<std::wstring>{L"L20", L"P" + std::to_wstring(register_number)};
}

}  // namespace

offset_words fanuc_offset_words(int number)
{
    if (number == -1)
        return std::nullopt;
    if (number == 0)
        return std::vector<std::wstring>{L"P0"};
    if (number >= 7)
        return extended(number - 6);
    return std::vector<std::wstring>{L"L2", L"P" + std::to_wstring(number)};
}

offset_words haas_offset_words(int number)
{
    // Tested first, since fanuc's rule would turn 110 into P104 instead of P1.
    if (number >= 110 && number <= 129)
        return extended(number - 109);
    return fanuc_offset_words(number);
}

offset_words mazak_offset_words(int number, bool lathe)
{
    // The lathe cases come first: the rules below would turn 8 into L20 P1 and 101 into L20 P94.
    if (lathe && number == 8)
        return std::nullopt;
    if (lathe && number >= 101 && number <= 400)
        return extended(number - 100);
    if (number == 7)
        return std::nullopt;
    if (number >= 8)
        return extended(number - 7);
    return fanuc_offset_words(number);
}

bool write_work_offset_shift(probe_nci_writer& writer, bool incremental, const offset_words& words,
                             const cycle::macro_arguments& axes)
{
    // Checked before the first write, so a refusal leaves no partial block.
    if (axes.empty() || !words)
        return false;
    writer.write_sequence_number();
    if (incremental)
        writer.write_string(L"G91", false);
    writer.write_string(L"G10", false);
    for (const std::wstring& word : *words)
        writer.write_string(word, false);
    for (const cycle::macro_argument& axis : axes)
        writer.write_word(std::wstring(1, axis.letter), axis.value, 2);
    writer.end_line();
    // G91 is modal, so later moves would stay incremental without this line.
    if (incremental)
        writer.write_line(L"G90");
    return true;
}

}  // namespace probing::cnc_definition::fanuc_detail
