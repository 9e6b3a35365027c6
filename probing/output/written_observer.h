// Who sees the NC text the probing writer puts into its records, piece by piece: none in the
// add-in itself; the test variant of the add-in sets one. Each piece of text comes as it is
// written, with the format id 0; a piece that is a word of probe_nci_writer::write_word is
// followed by the empty text with the format id the word was written in (1 integer, 2
// coordinate, 3 angle, 4 real, ...) and the role its writer says the word has; the end of a line
// is the empty text with the id 0.
#pragma once

#include <string>

namespace probing {

// What a written number is besides its format, as the writer of the word says: none for a
// position (the coordinate format tells it) or a plain value; a size along an axis (a width, a
// spacing, the distance between two touches: it trades axes with the plane's quarter turn, no
// offset moves it); a displacement along an axis (a feature-to-feature distance: turned and
// mirrored as a vector, no offset moves it); a direction angle in the plane (it turns with the
// plane); a plain value written in the coordinate format (a tolerance, a depth, an overtravel, a
// diameter: no frame moves it).
enum class written_role { none, size_x, size_y, size_z, displacement_x, displacement_y, displacement_z, angle, value };

using written_observer = void (*)(const std::wstring& text, int format_id, written_role role);
extern written_observer observe_written;

}  // namespace probing
