#include "post_driver.h"

#include "addin.h"
#include "command.h"
#include "posting_host.h"

#include <torvane/op_list.h>
#include <torvane/post_lines.h>
#include <torvane/record_fields.h>
#include <torvane/whole_file.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

namespace {

using version_entry = unsigned (*)(unsigned);
using plain_entry = int (*)();
using notify_entry = int (*)(unsigned);
using main_api_entry = int (*)(void*, const wchar_t* const*);

std::string call_name(int mode, int operation_id, int misc)
{
    return "mode " + std::to_string(mode) + ", OP_Id " + std::to_string(operation_id) + ", Misc " +
           std::to_string(misc);
}

std::string read_bytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

std::string crlf_lines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// Written whole; a file that cannot be written fails the post. Not forced to the disk: the
// add-in reads it within the call it is written for.
void write_bytes(const std::filesystem::path& file, const std::string& bytes)
{
    if (const host::whole_file_write made = host::write_whole_file(file, bytes, host::disk_sync::none);
        made.failure != 0)
        throw command_failure{"cannot write the file " + file.string() + ": " + host::write_failure_text(made)};
}

// 8-bit text, CR LF after every line.
void write_lines(const std::filesystem::path& file, const std::vector<std::string>& lines)
{
    write_bytes(file, crlf_lines(lines));
}

std::string without_carriage_returns(const std::string& text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            result += text[i];
    return result;
}

std::string point_words(const double (&point)[3])
{
    return "X" + posting::coordinate(point[0]) + " Y" + posting::coordinate(point[1]) + " Z" +
           posting::coordinate(point[2]);
}

// The rapid to (9999, 9999, 9999) that stands for a toolpath without moves.
bool is_placeholder_move(const nci_bin& record)
{
    return record.code == 0 && record.end[0] == 9999.0 && record.end[1] == 9999.0 && record.end[2] == 9999.0 &&
           record.params[0] == -2.0;
}

// A move of the NCI as the driver writes it; empty for a header record and the placeholder.
std::string move_line(const nci_bin& record)
{
    if (is_placeholder_move(record))
        return "";
    switch (record.code) {
    case 0: return "G0 " + point_words(record.end);
    case 1: return "G1 " + point_words(record.end) + " F" + posting::coordinate(record.params[0]);
    case 2:
    case 3:
        return "G" + std::to_string(record.code) + " " + point_words(record.end) + " I" +
               posting::coordinate(record.params[0]) + " J" + posting::coordinate(record.params[1]) + " K" +
               posting::coordinate(record.params[2]) + " F" + posting::coordinate(record.params[3]);
    default: return "";
    }
}

}  // namespace

post_driver::post_driver(loaded_addin& addin, const post_options& options, const std::string& program_name)
    : addin_(addin), options_(options), program_name_(program_name), renderer_(options.sequence_numbers)
{
}

prbnci_file post_driver::call(int mode, int operation_id, int misc)
{
    const std::filesystem::path file =
        mill_turn_ ? folder_ / (std::to_string(mode) + "_" + std::to_string(operation_id) + "_" + std::to_string(misc) +
                                "_Probing.PrbNci")
                   : folder_ / "Probing.PrbNci";
    // The call reads only the file it makes: one left by another call or user must go first.
    std::error_code error;
    if (!std::filesystem::remove(file, error) && error)
        throw command_failure{"the call " + call_name(mode, operation_id, misc) + " cannot remove the file " +
                              file.string() + " an earlier call left: " + error.message()};
    if (mill_turn_) {
        std::vector<std::string> lines{"Mode = " + std::to_string(mode)};
        if (mode == 6) {
            std::string ids;
            for (const posted_operation& posted : posted_)
                ids += (ids.empty() ? "" : " ") + std::to_string(posted.id);
            lines.push_back(ids);
        } else {
            lines.push_back("OP_Id = " + std::to_string(operation_id));
            lines.push_back("Misc = " + std::to_string(misc));
        }
        write_lines(folder_ / "Probing.PrbCmd", lines);
        require_export<plain_entry>(addin_, "m_mill_turn_post")();
    } else {
        const std::wstring texts[] = {std::to_wstring(mode), std::to_wstring(operation_id), std::to_wstring(misc)};
        const wchar_t* const pointers[] = {texts[0].c_str(), texts[1].c_str(), texts[2].c_str()};
        require_export<main_api_entry>(addin_, "m_main_api")(nullptr, pointers);
    }
    if (!std::filesystem::is_regular_file(file))
        throw command_failure{"the call " + call_name(mode, operation_id, misc) + " left no file " + file.string()};
    const std::string bytes = read_bytes(file);
    if (!ends_with_end_record(bytes))
        throw command_failure{"the call " + call_name(mode, operation_id, misc) + " left the file " + file.string() +
                              " cut: it does not end with record 15000 END"};
    if (options_.records)
        records_ += "== " + call_name(mode, operation_id, misc) + " ==\n" +
                    without_carriage_returns(latin1_to_utf8(bytes));
    prbnci_file file_read = read_prbnci(bytes);
    // Mode 0 answers the operation's flags, where 3 is no refusal.
    if (mode != 0 && first_status(file_read.items()) == 3) {
        refused_ = true;
        std::cerr << "torvane-host: the call " << call_name(mode, operation_id, misc) << " writes no NC\n";
    }
    return file_read;
}

void post_driver::call_and_render(int mode, int operation_id, int misc)
{
    renderer_.render(call(mode, operation_id, misc).items());
}

void post_driver::write_post_state(int operation_id)
{
    std::vector<std::string> lines = host::post_state_lines(operation_id);
    if (lines.empty())
        lines.push_back("11005: 0");
    // A rewrite of the same lines into the file written last, untouched since, would change
    // nothing the call reads; each post writes the file at least once.
    const std::filesystem::path file = folder_ / "Probing.PrbCfg";
    std::string bytes = crlf_lines(lines);
    if (state_.unchanged(file, bytes))
        return;
    write_bytes(file, bytes);
    state_.written(file, std::move(bytes));
}

void post_driver::open_program()
{
    auto m_version = require_export<version_entry>(addin_, "m_version");
    auto m_open = require_export<plain_entry>(addin_, "m_open");
    auto m_notify = require_export<notify_entry>(addin_, "m_notify");
    m_version(2800);
    m_open();
    m_notify(6);

    machine_group_ = posting::current_machine_group_id();
    if (machine_group_ == 0)
        throw command_failure{"the document has no machine group"};
    mill_turn_ = posting::is_mill_turn_group(machine_group_);
    folder_ = mill_turn_ ? posting::nc_probing_folder(machine_group_) : posting::nci_folder(machine_group_);
    std::filesystem::create_directories(folder_);

    for (const int id : posting::selected_operations(machine_group_))
        posted_.push_back({id, id, posting::is_probing_record(posting::record_of(id))});
    // The post begins: from here to m_notify(61) its files are its own, and the posted
    // operations are regenerated within it. An operation that does not regenerate is left out;
    // the others post in their order. A start that could not write a file of its own (a test
    // copy, named in the add-in's box) fails the post, which still prints its program.
    if (m_notify(60) != 0) {
        start_failed_ = true;
        std::cerr << "torvane-host: the post's start (m_notify 60) could not write a file\n";
    }
    TpOpList& list = Hvn::Globals::Database::MainOpMgr().GetMainOpList();
    std::erase_if(posted_, [&](const posted_operation& posted) {
        if (!posted.probing)
            return false;
        char ok = 0;
        DB_LIST_ENT* entry = nullptr;
        operation_manager(list.OpByID(posted.probing_id), 7, &entry, &ok);
        if (ok)
            return false;
        left_out_.push_back(posted.probing_id);
        std::cerr << "torvane-host: operation " << posted.probing_id << " does not regenerate; posted without it\n";
        return true;
    });
    // The regeneration makes a companion that is gone (or a host copy's own) again: the
    // companions are found after it.
    if (mill_turn_)
        for (posted_operation& posted : posted_)
            if (posted.probing)
                posted.id = posting::companion_of(posted.probing_id).value_or(posted.probing_id);
}

void post_driver::declare_variables(const std::vector<prbnci_item>& items)
{
    for (const std::string& comment : declaration_comments(items))
        renderer_.own_line(comment);
    for (const prbnci_item& item : items)
        if (!item.status && item.code == 16001)
            labels_before_.insert(std::atoi(std::string(item.value).c_str()));
}

std::vector<unsigned> post_driver::cycle_flags(const posted_operation& posted)
{
    const prbnci_file first = call(0, posted.id, 1);
    std::vector<unsigned> cycles;
    for (const prbnci_item& item : first.items()) {
        if (item.status || item.code < 16010 || item.code > 16021)
            continue;
        if (item.code == 16010)
            cycles.push_back(0);
        if (!cycles.empty() && item.value == "1")
            cycles.back() |= 1u << (item.code - 16010);
    }
    if (!cycles.empty()) {
        if (labels_before_.count(posted.id))
            cycles.front() |= 0x400;
        return cycles;
    }
    const long status = first_status(first.items());
    cycles.push_back(status < 0 ? 0u : static_cast<unsigned>(status));
    if (!posted.probing || !(cycles.front() & 0x9))
        return cycles;
    for (int k = 2;; ++k) {
        const long next = first_status(call(0, posted.id, k).items());
        if (next < 0 || !(next & 0x9))
            break;
        cycles.push_back(static_cast<unsigned>(next));
    }
    return cycles;
}

void post_driver::tool_change(const posted_operation& posted)
{
    const int tool = host::get_field<std::int32_t>(&posting::record_of(posted.probing_id), host::tool_number_offset);
    if (tool_written_ && tool == last_tool_)
        return;
    renderer_.own_line("T" + std::to_string(tool) + " M6");
    last_tool_ = tool;
    tool_written_ = true;
}

// The NCI is regenerated before the first call and stays as it is until the post ends; it is
// cut again only if a regeneration replaced it meanwhile.
const posting::nci_sections& post_driver::sections(int operation_id)
{
    auto found = sections_.find(operation_id);
    if (found == sections_.end())
        found = sections_.try_emplace(operation_id, operation_id).first;
    else if (!found->second.current())
        found->second = posting::nci_sections(operation_id);
    return found->second;
}

void post_driver::positioning(int operation_id)
{
    const auto& cut = sections(operation_id);
    const std::size_t index = next_section_[operation_id]++;
    if (index >= cut.size())
        return;
    for (const nci_bin& record : cut[index])
        if (record.code == 0) {
            if (const std::string line = move_line(record); !line.empty())
                renderer_.own_line(line);
            return;
        }
}

void post_driver::moves(int operation_id)
{
    const posting::nci_sections& cut = sections(operation_id);
    for (std::size_t index = 0; index < cut.size(); ++index)
        for (const nci_bin& record : cut[index])
            if (const std::string line = move_line(record); !line.empty())
                renderer_.own_line(line);
}

void post_driver::post_operation(const posted_operation& posted, bool& previous_tool_end)
{
    // The first entry holds the operation's status F; the rest are the cycles' flags.
    const std::vector<unsigned> flags = cycle_flags(posted);
    const unsigned status = flags.front();
    const bool has_cycles = posted.probing && (status & 0x9);
    if ((status & 0x480) || previous_tool_end)
        call_and_render(2, posted.id, 1);
    tool_change(posted);
    if (status & 0x100)
        call_and_render(3, posted.id, 1);
    if (!posted.probing)
        moves(posted.id);
    for (std::size_t k = 1; has_cycles && k <= flags.size(); ++k) {
        const unsigned cycle = flags[k - 1];
        const int misc = static_cast<int>(k);
        write_post_state(posted.probing_id);
        call_and_render(4, posted.id, misc);
        if (!(cycle & 0x8))
            positioning(posted.probing_id);
        if (cycle & 0x2)
            call_and_render(1, posted.id, misc);
        if (k > 1 && (cycle & 0x200))
            call_and_render(5, posted.id, misc);
    }
    previous_tool_end = has_cycles && (flags.front() & 0x200);
}

void post_driver::run()
{
    open_program();
    renderer_.own_line("%");
    renderer_.own_line(own_comment(program_name_));
    bool any_probing = false;
    for (const posted_operation& posted : posted_)
        any_probing = any_probing || posted.probing;
    if (!any_probing) {
        for (const posted_operation& posted : posted_) {
            tool_change(posted);
            moves(posted.id);
        }
    } else {
        // Mode 6 of mill-turn posting reads no id and no Misc: its file is 6_-1_-1.
        declare_variables((mill_turn_ ? call(6, -1, -1) : call(6, posted_.front().id, 0)).items());
        bool previous_tool_end = false;
        for (const posted_operation& posted : posted_)
            post_operation(posted, previous_tool_end);
        call_and_render(7, posted_.back().id, 1);
    }
    require_export<notify_entry>(addin_, "m_notify")(61);
    if (const std::string clash = renderer_.number_clash(); !clash.empty()) {
        numbers_clash_ = true;
        std::cerr << "torvane-host: " << clash << "\n";
    }
    renderer_.own_line("M30");
    renderer_.own_line("%");
}

std::string post_driver::output() const { return records_ + renderer_.text(); }
