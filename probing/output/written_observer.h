// Who sees the NC text the probing writer puts into its records, piece by piece: none in the
// add-in itself; the test variant of the add-in sets one. Each piece of text comes as it is
// written, with the format id 0; a piece that is a word of probe_nci_writer::write_word is
// followed by the empty text with the format id the word was written in (1 integer, 2
// coordinate, 3 angle, 4 real, ...); the end of a line is the empty text with the id 0.
#pragma once

#include <string>

namespace probing {

using written_observer = void (*)(const std::wstring& text, int format_id);
extern written_observer observe_written;

}  // namespace probing
