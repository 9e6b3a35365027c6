// The output channel of controllers, extensions and cycles: records of the probing
// intermediate file and, in text mode, the NC text itself.
//
// A record is two lines: the code in decimal, one blank and the code's name; then the
// value's text form (utility::variant), or nothing. Every line ends with CR LF and is
// flushed. Each character is one byte of its code; a character above U+00FF is written as
// "?" and a CR or LF inside a value as one blank, so a value always stays one line and the
// records after it stay intact. Text mode keeps every character.
//
// Record operations write only while record_mode is set, text operations append to nc_text
// only while text_mode is set; both may be set at once. Writes to a stream that is not open
// are discarded. The file of `open` is written whole by `close` (utility::write_whole_file):
// a reader meets the old file or the whole new one, never records cut part way. It is not
// forced to the disk: the post reads it back at once, and a crash ends the post anyway.
#pragma once

#include "app/translator.h"
#include "probing/nc_line.h"
#include "probing/output/outside_text.h"
#include "probing/output/number_formats.h"
#include "probing/output/written_observer.h"
#include "utility/variant.h"

#include <array>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct ProbingAppSettings;
namespace utility {
class file_lock;
}

namespace probing {

class probe_cycle;

// The text when every character fits into one byte (code at most 255), else the empty text.
std::wstring text_if_writable(const std::wstring& text);

class probe_nci_writer {
public:
    // The translator falls back to the built-in English table, whoever makes the writer.
    probe_nci_writer();
    probe_nci_writer(const probe_nci_writer&) = delete;
    probe_nci_writer& operator=(const probe_nci_writer&) = delete;

    // With `text`: empties nc_text, switches text mode on, clears at_line_start and sets
    // record_mode to `record`. Then parses the five number formats from the settings of the
    // application object (defaults without one) and loads the translator with the settings'
    // output language, both only when they differ from what the writer's last open set up. Without `record` it returns false and touches no file. Otherwise it
    // takes the records for <NC folder>/Probing/<mode>_<op_id>_<misc>_Probing.PrbNci when
    // `per_call_name` is set, <NCI folder>/Probing.PrbNci when not, and returns whether the
    // file can be written. The writer holds the folder's posting lock (cam/posting_files.h) until
    // its next open, and leaves the file alone, false, while another process posts into the
    // folder; false too when the file cannot be made there (no folder, a folder in its place).
    // The records are kept until `close` writes them.
    bool open(int mode, int op_id, int misc, bool per_call_name, bool text, bool record);
    // Closes the stream and writes the records since `open` whole into its file; false, after a
    // trace line naming the file, when they could not be written (the file then stays as it was).
    bool close();

    void write_code(int code);
    void write_record(int code, const utility::variant& value);
    // The value line holds both texts separated by one blank.
    void write_record_pair(int code, const utility::variant& first, const utility::variant& second);
    // A line holding only the status number.
    void write_status(int status);

    // A text from outside (outside_text.h) is written without its marks, and the line that holds
    // it is read at its end as `control` reads it beside its twin of plain words.
    void write_string(const std::wstring& text, bool no_space);
    // Text mode: "N" and the next number of the application's label pool (none without
    // an application object).
    void write_sequence_number();
    void write_seqno_padding();
    void write_space_padding(unsigned count);
    // Ends the line; where it holds a text from outside that the control would read as a mark of
    // the line (probing/nc_line.h), the first such text since `open` is named in
    // changed_text_refusal.
    void end_line();
    // Sequence number, the text after one blank, line end.
    void write_line(const std::wstring& text);
    // The address followed by the value in the format of `format_id`; nothing when the value
    // gives no text (null, an empty or unreadable text): an address alone is no word. A number in
    // the coordinate (2) or the real format (4) more than coordinate_range from 0 is no word
    // either: the first is kept in refused_coordinate, so that the caller drops the output.
    // With `no_space` the word follows the line's text without a blank ("[" + word). The role is
    // what the word is besides its format (written_observer.h); it changes no text, and a
    // coordinate refused with a role is refused as a value.
    void write_word(const std::wstring& address, const utility::variant& value, int format_id, bool no_space = false,
                    written_role role = written_role::none);
    static constexpr double coordinate_range = 99999.9999;
    // Only the caller clears it; refused_position tells whether it was a position (a coordinate without a role).
    std::optional<double> refused_coordinate;
    bool refused_position = true;
    // Why the output is dropped for the number it refused (a coordinate when `position`, else a
    // real: "a value"), written in the frame `frame` names with its `verb` ("the plane's turn of
    // 30 degrees takes"); with none, "it writes a position of 100002.9999, past the coordinates'
    // range of 99999.9999 either side of 0".
    static std::wstring refused_coordinate_reason(double refused, bool position, const std::wstring& frame = L"",
                                                  const std::wstring& verb = L"");
    // Why the output is dropped for a number that is not finite (number_formats.refused_non_finite).
    static constexpr const wchar_t* non_finite_reason = L"a value is not a finite number";
    std::wstring format_value(const utility::variant& value, int format_id) const;
    // The format's sign mode is "+" or "s".
    bool has_sign_format(int format_id) const;

    void set_datum_updated(const utility::variant& value);
    void set_tool_updated();
    void set_rotary_axis_updated();
    void set_plane_measured();
    void set_work_offset_updated(const utility::variant& value);

    void validation_start();
    void validation_continue();
    void validation_end();
    // Actions 0 Continue, 1 Stop, 2 GotoGroup and 3 GotoOperation (with the target), 4 GotoEnd;
    // 5 ManualEntry and any other action write nothing.
    void validation_option(int action, int target);

    // Records 6000 to 7999: the cycle's identity and each parameter with its value.
    void write_cycle_info(int cut_number, const probe_cycle& cycle);

    // The translation of `key` in the writer's language as an NC line takes it: on one line, each
    // CR and LF a blank (single_line), whatever the language file holds.
    std::wstring translated(const std::wstring& key) { return single_line(translator.translate(key)); }

    // The NC lines written in record mode since `open`, as the post prints them without its
    // sequence numbers, each ended by "\n" (a line still open at the end too); the writer keeps
    // none of them.
    std::wstring take_lines();

    ::probing::number_formats number_formats;
    ::probing::translator translator;
    std::ofstream stream;
    std::wstring nc_text;
    bool text_mode = false;
    bool at_line_start = false;
    bool record_mode = true;
    // The control whose marks read the finished lines; none: the lines are not read.
    const cnc_definition::base* control = nullptr;
    // "the label 'Scrap' \"A)B\" would split its NC block: its ...", or nothing; emptied by open.
    std::wstring changed_text_refusal;

private:
    // One line: the text (a CR or LF in it as a blank), CR LF; flushed.
    void write_file_line(const std::wstring& text);
    void write_file_bytes(std::string_view line);
    // The record's first line, its code and name, made once per code.
    void write_code_line(int code);
    // Parses the five formats, unless their texts are those parsed last (parsing is then a
    // no-op), and checks the translator's language file unless this writer found it current
    // for that language before.
    void set_up_formats_and_language(const ProbingAppSettings& settings);

    std::array<std::wstring, 5> parsed_formats_;
    bool formats_parsed_ = false;
    std::wstring checked_language_;
    std::unordered_map<int, std::string> code_lines_;
    std::string line_bytes_;  // the line being written
    std::wstring nc_lines_;       // the NC lines of record mode since open
    // The line being written as the control reads it (no sequence number), the texts from outside
    // in it and who gave each (the first line_texts_.size() of line_sources_, kept for their room).
    std::wstring line_;
    std::vector<outside_text> line_texts_;
    std::vector<std::wstring> line_sources_;
    std::wstring written_;  // the last text from outside without its marks
    bool nc_line_open_ = false;  // the last of them is not ended yet
    bool collecting_ = false;  // records go to file_bytes_ for the file of `open`
    std::string file_bytes_;
    std::wstring opened_path_;  // the last file opened
    std::shared_ptr<utility::file_lock> folder_hold_;
};

}  // namespace probing
