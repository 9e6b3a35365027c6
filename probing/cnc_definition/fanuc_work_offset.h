// The G10 work-offset update of the Fanuc-style controllers, with the L and P words of each
// controller's work-offset numbering.
//
// Numbers that name no offset are written as nothing rather than as a G10 that would set
// the wrong datum: "Automatic" (-1) everywhere, and "WPC (Mazatrol)" on mazak (7, on a
// lathe 8). haas's G110 to G129 (110 to 129) are the registers of G154 P1 to P20, written
// as L20 P1 to P20; a mazak lathe's G54.1 P01 to P300 (101 to 400) as L20 P1 to P300.
#pragma once

#include "probing/macro_argument.h"

#include <optional>
#include <string>
#include <vector>

namespace probing {
class probe_nci_writer;
}

namespace probing::cnc_definition::fanuc_detail {

// The L and P words, or none when the number names no offset.
using offset_words = std::optional<std::vector<std::wstring>>;

// 0 "P0"; 7 and above "L20" "P" + (n - 6); -1 none; any other number "L2" "P" + n.
offset_words fanuc_offset_words(int number);
// G110 to G129 as above, otherwise fanuc's words.
offset_words haas_offset_words(int number);
// 7 none, 8 and above "L20" "P" + (n - 7), otherwise fanuc's words; on a lathe 8 none and
// 101 to 400 "L20" "P" + (n - 100) before that.
offset_words mazak_offset_words(int number, bool lathe);

// Sequence number, "G91" when incremental, "G10", the words, one word per axis (the letter
// and the value in the coordinate format, in list order), line end; then a "G90" line when
// incremental. Writes nothing and returns false for an empty axis list or no words.
bool write_work_offset_shift(probe_nci_writer& writer, bool incremental, const offset_words& words,
                             const cycle::macro_arguments& axes);

}  // namespace probing::cnc_definition::fanuc_detail
