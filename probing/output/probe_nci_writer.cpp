#include "probing/output/probe_nci_writer.h"

#include "app/application.h"
#include "app/folders.h"
#include "cam/host_folders.h"
#include "cam/posting_files.h"
#include "probing/output/probe_nci_code.h"
#include "probing/output/written_observer.h"
#include "probing/probe_cycle.h"
#include "utility/debug_log.h"
#include "utility/files.h"
#include "utility/format.h"
#include "utility/number_format.h"
#include "utility/whole_file.h"

#include <filesystem>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

namespace probing {

written_observer observe_written = nullptr;

namespace {

// Appends one byte per character, then CR LF; a character the file cannot hold becomes "?",
// and a CR or LF one blank, so that a value stays on its one line.
void append_line_bytes(std::string& bytes, const std::wstring& text)
{
    const std::size_t start = bytes.size();
    bytes.resize(start + text.size() + 2);
    char* out = bytes.data() + start;
    for (wchar_t c : text) {
        if (c == L'\r' || c == L'\n')
            *out++ = ' ';
        else
            *out++ = static_cast<std::uint32_t>(c) <= 0xFF ? static_cast<char>(c) : '?';
    }
    out[0] = '\r';
    out[1] = '\n';
}

std::wstring app_type_text(int app_type)
{
    switch (app_type) {
    case 1: return L"1 Surface Probing";
    case 2: return L"2 Calibration Probing";
    case 3: return L"3 Tool Setter Probing";
    default: return L"0 Cycle Probing";
    }
}

utility::variant unsigned_value(unsigned number)
{
    utility::variant value;
    value = number;
    return value;
}

}  // namespace

std::wstring text_if_writable(const std::wstring& text)
{
    for (wchar_t c : text)
        if (static_cast<std::uint32_t>(c) > 0xFF)
            return {};
    return text;
}

probe_nci_writer::probe_nci_writer() { translator.builtin_table = builtin_english_table(); }

bool probe_nci_writer::open(int mode, int op_id, int misc, bool per_call_name, bool text, bool record)
{
    changed_text_refusal.clear();
    line_.clear();
    line_texts_.clear();
    if (text) {
        nc_text.clear();
        text_mode = true;
        at_line_start = false;
        record_mode = record;
    }
    if (const ProbingApplication* app = probing_app())
        set_up_formats_and_language(app->settings);
    else
        set_up_formats_and_language(ProbingAppSettings());
    if (!record)
        return false;

    std::wstring path;
    if (per_call_name) {
        const std::wstring name = utility::format(L"%d_%d_%d_Probing.PrbNci", mode, op_id, misc);
        path = join_path(cam::GetNcFolder(), {L"Probing", name});
    } else {
        path = join_path(cam::GetNciFolder(), {L"Probing.PrbNci"});
    }
    if (stream.is_open())
        stream.close();
    stream.clear();
    collecting_ = false;
    file_bytes_.clear();
    nc_lines_.clear();
    nc_line_open_ = false;
    folder_hold_ = cam::HoldPostingFiles(cam::PostingFilesFolder(per_call_name), false);
    if (!folder_hold_) {
        utility::write_log(L"probe_nci_writer::open() - Another post writes into the folder, not written: " + path +
                           L"\n");
        return false;
    }
    opened_path_ = path;
    // The file is written at close; what cannot take it (no folder, a folder in its place)
    // fails here already.
    std::error_code error;
    const std::filesystem::path file = utility::file_system_path(path);
    collecting_ = std::filesystem::is_directory(file.parent_path(), error) && !std::filesystem::is_directory(file, error);
    return collecting_;
}

bool probe_nci_writer::close()
{
    if (stream.is_open())
        stream.close();
    stream.clear();
    if (!collecting_)
        return true;
    collecting_ = false;
    const bool written = utility::write_whole_file(opened_path_, file_bytes_, utility::disk_sync::none,
                                                     L"probe_nci_writer::close()");
    file_bytes_.clear();
    return written;
}

void probe_nci_writer::set_up_formats_and_language(const ProbingAppSettings& settings)
{
    const std::array<std::wstring, 5> texts = {settings.formats.integer, settings.formats.coordinate,
                                               settings.formats.angle, settings.formats.real,
                                               settings.formats.vector};
    if (!formats_parsed_ || texts != parsed_formats_) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            number_formats.parse(texts[i], static_cast<int>(i) + 1);
        parsed_formats_ = texts;
        formats_parsed_ = true;
    }
    const std::wstring& language = settings.post.control_language;
    if (language.empty() || language != checked_language_ || translator.language != language) {
        translator.load_unless_current(language);
        checked_language_ = translator.language;
    }
}

void probe_nci_writer::write_file_line(const std::wstring& text)
{
    line_bytes_.clear();
    append_line_bytes(line_bytes_, text);
    write_file_bytes(line_bytes_);
}

void probe_nci_writer::write_file_bytes(std::string_view line)
{
    if (collecting_) {
        file_bytes_ += line;
        return;
    }
    // As write and flush do, without their sentries: a failed stream takes nothing more.
    if (!stream.good())
        return;
    std::filebuf& file = *stream.rdbuf();
    if (file.sputn(line.data(), static_cast<std::streamsize>(line.size())) !=
            static_cast<std::streamsize>(line.size()) ||
        file.pubsync() == -1)
        stream.setstate(std::ios::badbit);
}

void probe_nci_writer::write_code_line(int code)
{
    auto [place, added] = code_lines_.try_emplace(code);
    if (added)
        append_line_bytes(place->second, std::to_wstring(code) + L" " + probe_nci_code_name(code));
    write_file_bytes(place->second);
}

void probe_nci_writer::write_code(int code)
{
    if (!record_mode)
        return;
    write_code_line(code);
    write_file_bytes("\r\n");
}

void probe_nci_writer::write_record(int code, const utility::variant& value)
{
    if (!record_mode)
        return;
    write_code_line(code);
    write_file_line(value.to_wstring());
}

void probe_nci_writer::write_record_pair(int code, const utility::variant& first, const utility::variant& second)
{
    if (!record_mode)
        return;
    write_code_line(code);
    write_file_line(first.to_wstring() + L" " + second.to_wstring());
}

void probe_nci_writer::write_status(int status)
{
    if (record_mode)
        write_file_line(std::to_wstring(status));
}

void probe_nci_writer::write_string(const std::wstring& given, bool no_space)
{
    if (!no_space && !line_.empty())
        line_ += L' ';
    // The texts from outside are written without their marks; the line keeps where each lies.
    const bool outside = given.find(outside_open) != std::wstring::npos;
    std::wstring& written = written_;
    if (outside) {
        written.clear();
        std::size_t start = 0;
        bool in_text = false;
        bool to_block_end = false;
        constexpr wchar_t source_ends[] = {outside_source_end, outside_block_source_end, 0};
        for (std::size_t i = 0; i < given.size();) {
            const std::size_t mark = given.find(in_text ? outside_close : outside_open, i);
            written.append(given, i, mark == std::wstring::npos ? std::wstring::npos : mark - i);
            if (mark == std::wstring::npos)
                break;
            // A mark that opens or closes no text is a character as any other.
            const std::size_t end = in_text ? mark : given.find_first_of(source_ends, mark);
            if (end == std::wstring::npos) {
                written += given[mark];
                i = mark + 1;
            } else if (in_text) {
                line_texts_.push_back({start, line_.size() + written.size() - start, to_block_end});
                in_text = false;
                i = mark + 1;
            } else {
                if (line_sources_.size() == line_texts_.size())
                    line_sources_.emplace_back();
                line_sources_[line_texts_.size()].assign(given, mark + 1, end - mark - 1);
                start = line_.size() + written.size();
                to_block_end = given[end] == outside_block_source_end;
                in_text = true;
                i = end + 1;
            }
        }
    }
    const std::wstring& text = outside ? written : given;
    if (observe_written && record_mode)
        observe_written(text, 0, written_role::none);
    line_ += text;
    if (no_space)
        write_code(9203);
    write_record(9207, text);
    if (record_mode) {
        if (!no_space && nc_line_open_)
            nc_lines_ += L' ';
        const std::size_t from = nc_lines_.size();
        nc_lines_ += text;
        std::replace_if(nc_lines_.begin() + static_cast<std::ptrdiff_t>(from), nc_lines_.end(),
                        [](wchar_t c) { return c == L'\r' || c == L'\n'; }, L' ');
        nc_line_open_ = true;
    }
    if (text_mode) {
        if (!no_space && !at_line_start)
            nc_text += L' ';
        nc_text += text;
        at_line_start = false;
    }
}

void probe_nci_writer::write_sequence_number()
{
    write_code(9200);
    if (text_mode) {
        nc_text += L'N';
        if (ProbingApplication* app = probing_app())
            nc_text += std::to_wstring(app->labels.next_number());
        at_line_start = false;
    }
}

void probe_nci_writer::write_seqno_padding()
{
    write_code(9205);
    if (text_mode)
        at_line_start = false;
}

void probe_nci_writer::write_space_padding(unsigned count)
{
    line_.append(count, L' ');
    write_record(9206, unsigned_value(count));
    if (record_mode) {
        nc_lines_.append(count, L' ');
        nc_line_open_ = true;
    }
    if (text_mode)
        nc_text.append(count, L' ');
}

void probe_nci_writer::end_line()
{
    if (!line_texts_.empty() && control && changed_text_refusal.empty()) {
        if (const auto changed = changed_block_of(control, line_, line_texts_)) {
            const outside_text& text = line_texts_[changed->text];
            changed_text_refusal = line_sources_[changed->text] + L" \"" + line_.substr(text.at, text.size) + L"\" " +
                                   changed_block_text(changed->mark);
        }
    }
    line_.clear();
    line_texts_.clear();
    write_code(9204);
    if (observe_written && record_mode)
        observe_written({}, 0, written_role::none);
    if (record_mode) {
        nc_lines_ += L'\n';
        nc_line_open_ = false;
    }
    if (text_mode) {
        nc_text += L"\r\n";
        at_line_start = true;
    }
}

std::wstring probe_nci_writer::take_lines()
{
    if (nc_line_open_)
        nc_lines_ += L'\n';
    nc_line_open_ = false;
    // A copy of its size: the buffer keeps its room for the next call's lines.
    std::wstring lines = nc_lines_;
    nc_lines_.clear();
    return lines;
}

void probe_nci_writer::write_line(const std::wstring& text)
{
    write_sequence_number();
    write_string(text, false);
    end_line();
}

std::wstring probe_nci_writer::refused_coordinate_reason(double refused, bool position, const std::wstring& frame,
                                                         const std::wstring& verb)
{
    const std::wstring number = (position ? L"a position " : L"a value ");
    const std::wstring text = utility::shortest_text(utility::variant(refused));
    const std::wstring range = L", past the coordinates' range of 99999.9999 either side of 0";
    if (frame.empty())
        return L"it writes " + number + L"of " + text + range;
    return frame + verb + L" " + number + L"to " + text + range;
}

void probe_nci_writer::write_word(const std::wstring& address, const utility::variant& value, int format_id,
                                  bool no_space, written_role role)
{
    // An address alone is no word: a null value, or one that gives no text, writes nothing.
    if (value.is_null())
        return;
    const bool number = value.is_double() || value.is_int() || value.is_unsigned();
    if ((format_id == 2 || format_id == 4) && number && std::fabs(value.to_double()) > coordinate_range) {
        if (!refused_coordinate) {
            refused_coordinate = value.to_double();
            refused_position = format_id == 2 && role == written_role::none;
        }
        return;
    }
    const std::wstring text = format_value(value, format_id);
    if (text.empty())
        return;
    write_string(address + text, no_space);
    if (observe_written && record_mode)
        observe_written({}, format_id, role);
}

std::wstring probe_nci_writer::format_value(const utility::variant& value, int format_id) const
{
    return number_formats.format(value.to_wstring(), format_id);
}

bool probe_nci_writer::has_sign_format(int format_id) const
{
    const auto found = number_formats.formats.find(format_id);
    return found != number_formats.formats.end() && (found->second.sign == 1 || found->second.sign == 2);
}

void probe_nci_writer::set_datum_updated(const utility::variant& value) { write_record(9500, value); }
void probe_nci_writer::set_tool_updated() { write_code(9501); }
void probe_nci_writer::set_rotary_axis_updated() { write_code(9502); }
void probe_nci_writer::set_plane_measured() { write_code(9503); }
void probe_nci_writer::set_work_offset_updated(const utility::variant& value) { write_record(9504, value); }

void probe_nci_writer::validation_start() { write_code(8000); }
void probe_nci_writer::validation_continue() { write_code(8005); }
void probe_nci_writer::validation_end() { write_code(8001); }

void probe_nci_writer::validation_option(int action, int target)
{
    switch (action) {
    case 0: write_code(8006); break;
    case 1: write_code(8007); break;
    case 2:
    case 3: write_record(8008, target); break;
    case 4: write_code(8009); break;
    default: break;
    }
}

void probe_nci_writer::write_cycle_info(int cut_number, const probe_cycle& cycle)
{
    if (!record_mode)
        return;
    write_code(6000);
    write_record(6001, cut_number);
    write_record(6002, app_type_text(cycle.app_type));
    write_record(6003, cycle.id);
    write_record(6004, text_if_writable(cycle.display_name()));
    write_record(6005, cycle.number);
    write_record(6006, cycle.category.key);
    write_record(6007, cycle.strategy().second);
    write_record(6008, unsigned_value(static_cast<unsigned>(cycle.parameters.size())));
    write_code(6999);
    write_code(7000);
    for (const auto& p : cycle.parameters) {
        write_record(7001, p->id);
        write_record(7002, p->key);
        write_record(7003, std::to_wstring(p->value_kind) + L" " + cycle::value_kind_name(p->value_kind));
        write_record(7004, p->value);
        write_record(7005, p->label.str());
    }
    write_code(7999);
}

}  // namespace probing
