// The ten Fanuc-style controllers, and an application object whose label pool has the default
// range, with a writer in record mode on a file of the test's own folder, the built-in English
// texts as output language and the post's number formats pinned.
#pragma once

#include "app/app_fixture.h"
#include "app/translator.h"
#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/brother.h"
#include "probing/cnc_definition/doosan.h"
#include "probing/cnc_definition/fanuc.h"
#include "probing/cnc_definition/giddingslewis.h"
#include "probing/cnc_definition/haas.h"
#include "probing/cnc_definition/hurco.h"
#include "probing/cnc_definition/matsuura.h"
#include "probing/cnc_definition/mazak.h"
#include "probing/cnc_definition/milltronics.h"
#include "probing/cnc_definition/mitsubishi.h"
#include "probing/cycle/validation_block.h"
#include "probing/output/label_pool.h"
#include "probing/output/probe_nci_writer.h"

#include <torvane/op_list.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace iso_test {

using controller_ptr = std::shared_ptr<probing::cnc_definition::base>;

struct controller_kind {
    const char* name;
    std::function<controller_ptr()> make;
};

template <class T>
controller_kind make_kind(const char* name)
{
    return {name, [] { return std::make_shared<T>(); }};
}

// The ten, in the factory's order of keys.
inline const std::vector<controller_kind>& iso_controllers()
{
    using namespace probing::cnc_definition;
    static const std::vector<controller_kind> kinds = {
        make_kind<brother>("brother"), make_kind<fanuc>("fanuc"),
        make_kind<milltronics>("milltronics"), make_kind<hurco>("hurco"),
        make_kind<giddingslewis>("giddingslewis"), make_kind<haas>("haas"),
        make_kind<mazak>("mazak"), make_kind<mitsubishi>("mitsubishi"),
        make_kind<doosan>("doosan"), make_kind<matsuura>("matsuura")};
    return kinds;
}

// A block with the given actions for the given entries, every other entry "Continue".
inline probing::cycle::validation_block block_with(std::initializer_list<std::pair<int, int>> entry_actions)
{
    probing::cycle::validation_block block;
    for (const auto& [entry, action] : entry_actions)
        block.entries[static_cast<std::size_t>(entry)].action = action;
    return block;
}

// Expected records, each "code name|value".
inline std::string str(const std::string& value)
{
    return "9207 output_string|" + value;
}
inline const std::string seq = "9200 output_sequence_number|";
inline const std::string eol = "9204 output_end_line|";
// A line that starts with a sequence number.
inline std::vector<std::string> line(std::initializer_list<std::string> words)
{
    std::vector<std::string> records{seq};
    for (const std::string& word : words)
        records.push_back(str(word));
    records.push_back(eol);
    return records;
}
// A label block: no sequence number.
inline std::vector<std::string> label_line(std::initializer_list<std::string> words)
{
    std::vector<std::string> records;
    for (const std::string& word : words)
        records.push_back(str(word));
    records.push_back(eol);
    return records;
}
inline std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> records;
    for (const auto& part : parts)
        records.insert(records.end(), part.begin(), part.end());
    return records;
}

class IsoFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        use_machine_with_post(post_with_section("2.1", "fanuc"));
        ASSERT_TRUE(acquire_application(false));
        path_ = folder / "Probing.PrbNci";
        fresh();
    }

    void TearDown() override
    {
        writer_.reset();
        AppFixture::TearDown();
    }

    // A fresh pool on the default range and a fresh writer on an empty file.
    void fresh(std::uint64_t lower = 1999000, std::uint64_t upper = 1999999)
    {
        labels().reset(lower, upper);
        writer_ = std::make_unique<probing::probe_nci_writer>();
        writer_->stream.open(path_, std::ios::binary | std::ios::trunc);
        const std::pair<const wchar_t*, int> formats[] = {
            {L"+1.0", 1}, {L"+0.4", 2}, {L"+0.4", 3}, {L"+0.4", 4}, {L"+0.8", 5}};
        for (const auto& [text, id] : formats)
            writer_->number_formats.parse(text, id);
    }

    // Text mode as opening the writer for text without records leaves it.
    void text_only()
    {
        writer_->text_mode = true;
        writer_->record_mode = false;
        writer_->at_line_start = false;
        writer_->nc_text.clear();
    }

    probing::probe_nci_writer& writer() { return *writer_; }
    static probing::label_pool& labels() { return probing_app()->labels; }

    // The records written so far, each "code name|value".
    std::vector<std::string> records()
    {
        writer_->stream.flush();
        std::ifstream in(path_, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string text; std::getline(in, text);)
            lines.push_back(text.ends_with('\r') ? text.substr(0, text.size() - 1) : text);
        std::vector<std::string> out;
        for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
            out.push_back(lines[i] + "|" + lines[i + 1]);
        return out;
    }

    // The NC lines of the records: "N " for a sequence number, then the strings joined by blanks.
    std::vector<std::string> record_lines()
    {
        std::vector<std::string> out(1);
        for (const std::string& record : records()) {
            if (record == seq)
                out.back() += "N";
            else if (record.starts_with("9207 "))
                out.back() += (out.back().empty() ? "" : " ") + record.substr(record.find('|') + 1);
            else if (record == eol)
                out.emplace_back();
        }
        out.pop_back();
        return out;
    }

    // The NC text split at CR LF; the text must end with a line end.
    std::vector<std::wstring> text_lines() const
    {
        std::vector<std::wstring> lines;
        const std::wstring& text = writer_->nc_text;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2)
            lines.push_back(text.substr(start, end - start));
        EXPECT_EQ(start, text.size()) << "text after the last line end";
        return lines;
    }

    // Appends an operation to the host's main list.
    static void add_operation(int id, int group_id)
    {
        TpOpList& list = Hvn::Globals::Database::MainOpMgr().GetMainOpList();
        operation record{};
        record.op_id = id;
        record.group_id = group_id;
        list.insert_at(list.GetSize(), record);
    }

    std::filesystem::path path_;
    std::unique_ptr<probing::probe_nci_writer> writer_;
};

}  // namespace iso_test
