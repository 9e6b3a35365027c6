/*
 * Moves a probing operation between the host's record and the add-in's own form, and tells whether
 * the two have drifted apart. Load takes the tool and the plain fields from the record, chooses
 * among three places where the operation text may lie, and hands the bytes to ReadOperationData.
 * Save goes the other way: it stores the text, fills a copy of the record and gives that copy to
 * CallOperationManager. The two share load_failed, by which a load without usable data makes Save
 * refuse. Modified gathers the comparisons that let Save leave an unchanged record alone.
 */
#include "operations/cam_operation.h"
#include "operations/operation_creation.h"

#include "app/translator.h"
#include "cam/entity_ref.h"
#include "cam/host_tools.h"
#include "cam/operation_groups.h"
#include "cam/operation_kind.h"
#include "legacy/legacy_operation_data.h"
#include "probing/cycle/parameter.h"
#include "probing/output/probe_position.h"
#include "utility/debug_log.h"
#include "utility/format.h"
#include "utility/number_format.h"

#include <torvane/entities.h>
#include <torvane/op_list.h>
#include <torvane/record_fields.h>
#include <torvane/tool_system.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace probing::cam {

namespace {

// A line feed anywhere in the legacy header is the mark of an old record. Load and IsOldVersion
// rely on the same test, and Save zeroes the area so that it no longer answers true.
template <std::size_t N>
bool holds_line_feed(const unsigned char (&area)[N])
{
    return std::find(std::begin(area), std::end(area), '\n') != std::end(area);
}

// Every byte is zero when the first is and each equals the one after it.
template <std::size_t N>
bool holds_non_zero(const unsigned char (&area)[N])
{
    // For the bytes 0, 0, 5 the first is zero, but comparing (0, 0) with (0, 5) finds the
    // difference, so the answer is true.
    return area[0] != 0 || std::memcmp(area, area + 1, N - 1) != 0;
}

// Copied out bytewise, since a plain byte area promises no alignment for the header's integers.
ProbingDataHeader read_header(const ::operation& record)
{
    ProbingDataHeader header;
    std::memcpy(&header, record.hookin_data, sizeof header);
    return header;
}

// The number is the first four bytes of the tool block.
std::int32_t record_tool_number(const ::operation& record)
{
    std::int32_t number = 0;
    std::memcpy(&number, record.tool_block, sizeof number);
    return number;
}

// The probe assembly a record names, looked up in the tool library.
std::shared_ptr<Hvn::Tool::TlAssembly> probe_assembly_of(const ::operation& record)
{
    GUID guid{};
    std::memcpy(&guid, record.tool_assembly, sizeof guid);
    return FindAssembly(Hvn::Tool::TlID(guid));
}

// The assembly's main holder, else the default holder.
HolderEntry holder_of(const std::shared_ptr<Hvn::Tool::TlAssembly>& assembly)
{
    // A null assembly, as for a probe the library does not hold, gets the default holder too.
    return assembly && assembly->HasMainHolder() ? MakeHolderEntry(assembly->GetMainHolder())
                                                 : cam_operation::MakeDefaultHolder();
}

// The entries of the operation's stored-data records now in the document.
std::vector<DB_LIST_ENT*> stored_records_of(int operation_id)
{
    // These are pointers into the document's list, so they serve only until the entries are
    // deleted. Save collects them before it stores new data; collected later, the list would hold
    // the new records as well and Save would delete them.
    std::vector<DB_LIST_ENT*> entries;
    for (DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next)
        if (entry->e.h.owner == operation_id && entry->e.h.association == stored_data_association)
            entries.push_back(entry);
    return entries;
}

// The offset number of the record's tool, or -1 without a record. Under a lathe control it comes
// from the tool found by number, through the given member; otherwise it is the int32 lying
// record_offset bytes into the record.
int offset_number(int record_offset, int operation_id, int probing_cam_tool::*field)
{
    const ::operation* record = FindHostOperation(operation_id);
    if (record == nullptr)
        return -1;
    if (LatheControlKind())
        return FindToolByNumber(record_tool_number(*record)).*field;
    std::int32_t number = 0;
    std::memcpy(&number, reinterpret_cast<const unsigned char*>(record) + record_offset, sizeof number);
    return number;
}

}  // namespace

bool is_probing_kind(int kind) { return kind >= 2 && kind <= 5; }

// An id of 0 or less, or one without a record, leaves the defaults: id -1, and kind 0, which is no
// probing kind.
cam_operation::cam_operation(int host_id)
{
    if (host_id > 0)
        if (const ::operation* record = FindHostOperation(host_id)) {
            id = record->op_id;
            change_stamp = record->change_stamp;
            operation_kind = GetOperationKind(host_id);
        }
}

// The holder follows from the library's assembly for the tool, so a holder set earlier is replaced
// here. A caller that wants another one must set it after this call.
void cam_operation::SetTool(const probing_cam_tool& new_tool)
{
    tool = new_tool;
    holder = holder_of(FindAssembly(tool.id));
}

// Writes the tool into the record passed in, which callers make a copy and store themselves. The
// library is changed on the way, but nothing is touched when it lacks the probe: that is the first
// test, and it returns false.
bool cam_operation::SaveToolToHostOperation(::operation* record, const probing_cam_tool& probe, const HolderEntry& entry)
{
    const auto assembly = FindAssembly(probe.id);
    if (!assembly)
        return false;
    std::shared_ptr<Hvn::Tool::TlHolder> found_holder;
    // Flag 0 means a holder to be looked up in the library; the default holder carries 1 and is
    // never searched for. A holder that is not found leaves the assembly with the one it has.
    if (entry.flag == 0) {
        found_holder = FindHolder(entry.id);
        if (found_holder)
            assembly->SetMainHolder(found_holder);
    }
    Hvn::Tool::TlMgr* library = Hvn::Tool::GetTlMgr();
    // Update is tried first; only when it answers false is the assembly added as a new one.
    if (!library->Update(assembly, false))
        library->Add(assembly, false);
    // Without a mill tool the record keeps the tool block it had, while the assembly id below is
    // written in either case.
    if (assembly->GetMillTool()) {
        const Hvn::Tool::TlToolBlock block = assembly->GetMillTool()->GetToolBlock();
        std::memcpy(record->tool_block, block.data(), block.size());
    }
    const GUID guid = assembly->GetID().ToGUID();
    std::memcpy(record->tool_assembly, &guid, sizeof record->tool_assembly);
    Hvn::Tool::IToolSystem* system = Hvn::Tool::GetToolSystem();
    system->BindAssemblyToOperation(assembly, record, 0, true, false, 1, true);
    if (found_holder)
        system->BindHolderToOperation(assembly->GetMainHolder(), record);
    return true;
}

// Returns true only for a probing operation whose text was found and accepted. Another kind still
// gets its tool, comment, stamp and host flag, but answers false without touching load_failed.
bool cam_operation::Load()
{
    OutputDebugStringW(L"cam::Operation::Load()\n");
    const ::operation* record = FindHostOperation(id);
    if (record == nullptr) {
        utility::write_log(L"Operation::Load() - Operation is nullptr!\n");
        return false;
    }
    if (const auto assembly = probe_assembly_of(*record))
        SetTool(MakeToolFromAssembly(assembly));
    // Looked up afresh, because the tool library calls and the virtual SetTool ran since the first
    // lookup.
    record = FindHostOperation(id);
    comment = host::get_text(record->comment);
    if (!is_probing_kind(operation_kind)) {
        change_stamp = record->change_stamp;
        host_flag = record->host_flag;
        return false;
    }
    // The record stores the opposite sense: 1 there means manual and gives 0 here, any other value
    // gives 1.
    automatic_misc_values = record->misc_values_manual != 1;
    std::copy(std::begin(record->misc_integers), std::end(record->misc_integers), misc_integers.begin());
    std::copy(std::begin(record->misc_reals), std::end(record->misc_reals), misc_reals.begin());

    // Cleared before reading, so that a failed load or one from an old form leaves size 0, which
    // sends LoadUnlessCurrent to a full Load.
    loaded_text_ = {};
    std::vector<char> data;
    bool loaded = false;
    bool current_form = false;
    // The old forms are tested first, and the legacy header wins over the ancient data. Current
    // chunks are read only when both areas show nothing.
    if (holds_line_feed(record->legacy_header)) {
        utility::write_log(L"Operation::Load() - legacy_data\n");
        loaded = legacy::load_legacy_operation_data(id, data);
    } else if (holds_non_zero(record->ancient_data)) {
        utility::write_log(L"Operation::Load() - ancient_data\n");
        loaded = legacy::load_ancient_operation_data(id, data);
    } else {
        loaded = LoadOperationData(data);
        // Only the current form has its header read from the record and its text marked further
        // down.
        current_form = loaded;
        if (loaded)
            if (const ::operation* current = FindHostOperation(id))
                header = read_header(*current);
    }
    if (!loaded) {
        utility::write_log(L"Operation::Load() - Unable to load operation data\n");
        // Makes Save refuse, so that an empty form cannot replace stored data that could not be
        // read.
        load_failed = true;
        return false;
    }
    const bool result = ReadOperationData(data);
    load_failed = !result;
    // The stamp is taken after the data is read, so IsChanged and LoadUnlessCurrent compare with
    // the record as this load left it.
    if (const ::operation* current = FindHostOperation(id)) {
        change_stamp = current->change_stamp;
        host_flag = current->host_flag;
    }
    if (result && current_form)
        loaded_text_ = text_mark::of(data);
    return result;
}

// Builds the mark from the length and two running hashes. The length matters because of the zero
// padding: a text of one byte and the same text with a zero byte appended give the same padded
// word and differ only in size.
cam_operation::text_mark cam_operation::text_mark::of(const std::vector<char>& text)
{
    // Eight bytes at a time (the last word zero-padded), each hash with its own constants.
    text_mark mark{text.size(), 0x84222325cbf29ce4ull, 0x9e3779b97f4a7c15ull};
    // The shift folds the high bits back into the low ones, as a multiplication carries changes
    // only upwards. Unsigned overflow wraps, which the hashes count on.
    const auto add = [&mark](std::uint64_t word) {
        mark.first = (mark.first ^ word) * 0x100000001b3ull;
        mark.first ^= mark.first >> 32;
        mark.second = (mark.second + word) * 0xbf58476d1ce4e5b9ull;
        mark.second ^= mark.second >> 29;
    };
    // The whole words with a copy of fixed size, one load each; then the rest.
    const std::size_t whole = text.size() / 8 * 8;
    for (std::size_t at = 0; at < whole; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        add(word);
    }
    if (whole < text.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + whole, text.size() - whole);
        add(word);
    }
    return mark;
}

// Empty also when the record is missing or of another kind, so a caller can take any text as a
// reason to stop.
std::wstring cam_operation::MissingProbeText() const
{
    const ::operation* record = FindHostOperation(id);
    if (record == nullptr || !is_probing_kind(operation_kind) || probe_assembly_of(*record))
        return L"";
    return utility::format(
        probing::translate_format(L"The operation '%s' posts nothing: its probe, tool %d, is not in the tool library"),
        host::get_text(record->name), host::get_field<std::int32_t>(record, host::tool_number_offset));
}

std::wstring cam_operation::ProbeFeedText() const
{
    const ::operation* record = FindHostOperation(id);
    // A probe missing from the library gives no text here, as MissingProbeText already speaks for
    // that case.
    const auto assembly = record && is_probing_kind(operation_kind) ? probe_assembly_of(*record) : nullptr;
    const std::wstring refusal = assembly ? PlungeRateRefusal(MakeToolFromAssembly(assembly)) : L"";
    if (refusal.empty())
        return L"";
    return utility::format(probing::translate_format(L"The operation '%s' posts nothing: its probe, tool %d, has %s"),
                           host::get_text(record->name), host::get_field<std::int32_t>(record, host::tool_number_offset),
                           refusal);
}

std::wstring cam_operation::PlungeRateRefusal(const probing_cam_tool& probe)
{
    // The smallest feed the real format writes above 0, up to the largest the cycles' feed
    // parameters take.
    const double feed = probe.feedrate_transitioning;
    const double least = 0.0001;
    const double most = probing::cycle::limits::non_negative().max.to_double();
    // Written as the accepted range, so that a rate that is not a number fails both comparisons
    // and is refused. 0.0001 itself passes, 0.00005 does not.
    if (feed >= least && feed <= most)
        return L"";
    return utility::format(probing::translate_format(L"the plunge rate %s, outside %s to %s"),
                           utility::shortest_number(feed), utility::shortest_number(least),
                           utility::shortest_number(most));
}

bool cam_operation::LoadUnlessCurrent()
{
    const ::operation* record = FindHostOperation(id);
    // The cheap tests come first; the stored text is joined and hashed only when none of them
    // already asks for a full Load.
    if (loaded_text_.size == 0 || modified || record == nullptr || record->change_stamp != change_stamp ||
        holds_line_feed(record->legacy_header) || holds_non_zero(record->ancient_data))
        return Load();
    std::vector<char> data;
    if (!LoadOperationData(data) || text_mark::of(data) != loaded_text_)
        return Load();
    return true;
}

// Stores the new data before it removes the old, and checks what can fail early while nothing has
// been replaced. An unchanged record, or one of another kind, answers true with nothing written.
bool cam_operation::Save()
{
    OutputDebugStringW(L"cam::Operation::Save()\n");
    if (load_failed) {
        utility::write_log(L"Operation::Save() - Operation data was not loaded, not saved!\n");
        return false;
    }
    // Taken now, because new_mark is cleared below and the last step still needs to know. It also
    // keeps a missing record from reaching Modified, which would answer false.
    const bool is_new = IsNew();
    if (!is_new && !Modified())
        return true;
    if (!is_probing_kind(operation_kind)) {
        utility::write_log(L"Operation::Save() - Tried to save non-probing operation!\n");
        return true;
    }
    const ::operation* live = FindHostOperation(id);
    if (live == nullptr) {
        utility::write_log(L"Operation::Save() - Operation is nullptr!\n");
        return false;
    }
    // The stored data and the legacy areas stay until the new data is stored.
    ::operation record = *live;
    // Code 2 rewrites the record. This first pass sends it unedited, so a refusal shows before any
    // stored data is replaced.
    if (!CallOperationManager(record, 2)) {
        utility::write_log(L"Operation::Save() - Failed to rewrite operation!\n");
        return false;
    }
    // The record's fields are written only with the data they belong to.
    if (!FindAssembly(tool.id)) {
        utility::write_log(L"Operation::Save() - Failed to save tool to operation!\n");
        return false;
    }
    const std::vector<DB_LIST_ENT*> previous = stored_records_of(id);
    std::vector<char> data;
    if (!SaveOperationData(data)) {
        utility::write_log(L"Operation::Save() - Failed to save operation data!\n");
        return false;
    }
    live = FindHostOperation(id);
    if (live == nullptr) {
        utility::write_log(L"Operation::Save() - Operation is nullptr!\n");
        return false;
    }
    // A fresh copy, since the rewrite and the storing of data may have changed the live record
    // since the first one.
    record = *live;
    if (!SaveToolToHostOperation(&record, tool, holder)) {
        utility::write_log(L"Operation::Save() - Failed to save tool to operation!\n");
        return false;
    }
    std::memset(reinterpret_cast<unsigned char*>(&record) + host::tool_block_word_1200_offset, 0, sizeof(std::int32_t));
    record.tip_flag = application_tip_value() != 0.0 ? 1 : 0;
    record.host_flag = host_flag;
    if (!name.empty())
        host::set_text(record.name, name);
    host::set_text(record.comment, comment);
    // Turns the sense round again, as in Load: automatic 1 is stored as 0, anything else as 1.
    record.misc_values_manual = automatic_misc_values != 1;
    std::copy(misc_integers.begin(), misc_integers.end(), record.misc_integers);
    std::copy(misc_reals.begin(), misc_reals.end(), record.misc_reals);
    // Only the entries gathered before the new data was stored go.
    for (DB_LIST_ENT* entry : previous)
        DeleteEntityEntry(entry, false, false, false, false, false);
    // With both old areas zero, the next Load takes the current branch and IsOldVersion no longer
    // asks for a rewrite.
    std::memset(record.legacy_header, 0, sizeof record.legacy_header);
    std::memset(record.ancient_data, 0, sizeof record.ancient_data);
    record.new_mark = 0;
    // Kind and id are what ValidateProbingHookinData checks. The id is written anew because a
    // copied record brings along its original's.
    header.kind = probing_data_kind;
    header.operation_id = id;
    std::copy(std::begin(probing_data_version), std::end(probing_data_version), header.version);
    std::memset(record.hookin_data, 0, sizeof record.hookin_data);
    std::memcpy(record.hookin_data, &header, sizeof header);
    if (!CallOperationManager(record, 2)) {
        utility::write_log(L"Operation::Save() - Failed to rewrite operation!\n");
        return false;
    }
    // Code 21 invalidates the NCI, after the record itself is stored.
    if (!CallOperationManager(record, 21)) {
        utility::write_log(L"Operation::Save() - Failed to invalidate NCI!\n");
        return false;
    }
    // Code 7 regenerates, and only an operation that was new on entry gets it here.
    if (is_new && !CallOperationManager(record, 7)) {
        utility::write_log(L"Operation::Save() - Failed regenerate operation!\n");
        return false;
    }
    return true;
}

bool cam_operation::IsNew() const
{
    const ::operation* existing = FindHostOperation(id);
    return existing == nullptr || existing->new_mark == 1;
}

void cam_operation::Delete()
{
    ::operation* live = FindHostOperation(id);
    if (live == nullptr)
        return;
    ::operation record = *live;
    if (!CallOperationManager(record, 4))
        utility::write_log(L"Operation::Delete() - Failed to delete operation!\n");
}

// A deleted record counts as changed.
bool cam_operation::IsChanged()
{
    const ::operation* record = FindHostOperation(id);
    return record == nullptr || record->change_stamp != change_stamp;
}

bool cam_operation::ReadOperationData(const std::vector<char>&) { return true; }

bool cam_operation::Modified()
{
    const ::operation* record = FindHostOperation(id);
    if (record == nullptr) {
        utility::write_log(L"Operation::Modified() - Operation is nullptr!\n");
        return false;
    }
    // Not a pure test: for a copied record it also drops the anchor. It comes first, so that
    // happens whatever the later comparisons would say.
    if (!ValidateProbingHookinData())
        return true;
    // The tip value belongs to the application, so changing that setting alone makes a saved
    // operation due for writing.
    if ((record->tip_flag == 1) != (application_tip_value() != 0.0))
        return true;
    if (comment != host::get_text(record->comment))
        return true;
    if (record->host_flag != host_flag)
        return true;
    if (IsOldVersion() || ToolingModified() || MiscValuesModified())
        return true;
    return modified;
}

// Tool and holder compare by id only; a new dimension under the same id is not noticed here.
bool cam_operation::ToolingModified()
{
    const ::operation* record = FindHostOperation(id);
    if (record == nullptr) {
        utility::write_log(L"Operation::ToolingModified() - Operation is nullptr!\n");
        return false;
    }
    const auto assembly = probe_assembly_of(*record);
    // The record's probe is gone from the library while this operation still names one.
    if (!assembly && tool.id != Hvn::Tool::TlID::EmptyID)
        return true;
    if (MakeToolFromAssembly(assembly).id != tool.id)
        return true;
    return holder_of(assembly).id != holder.id;
}

bool cam_operation::MiscValuesModified()
{
    const ::operation* record = FindHostOperation(id);
    if (record == nullptr) {
        utility::write_log(L"Operation::MiscValuesModified() - Operation is nullptr!\n");
        return false;
    }
    // The two flags have opposite senses, so automatic 1 agrees with manual 0, and automatic 1
    // with manual 1 is a change.
    if ((automatic_misc_values == 1) != (record->misc_values_manual == 0))
        return true;
    // One index serves both arrays, which have ten elements each.
    for (std::size_t i = 0; i < misc_integers.size(); ++i)
        if (misc_integers[i] != record->misc_integers[i] || std::fabs(misc_reals[i] - record->misc_reals[i]) > 1e-9)
            return true;
    return false;
}

bool cam_operation::ValidateProbingHookinData()
{
    const ::operation* record = FindHostOperation(id);
    if (record == nullptr) {
        utility::write_log(L"Operation::ValidateProbingHookinData() - Operation is nullptr!\n");
        return false;
    }
    const ProbingDataHeader stored = read_header(*record);
    // In a record 12 copied from 7 the header still says 7. The anchor belongs to 7 and is
    // dropped, and the false answer makes Modified ask for a rewrite.
    if (stored.operation_id != id)
        header.anchor_id = -1;
    return stored.kind == probing_data_kind && stored.operation_id == id;
}

bool cam_operation::IsOldVersion()
{
    const ::operation* record = FindHostOperation(id);
    if (record == nullptr) {
        utility::write_log(L"Operation::IsOldVersion() - Operation is nullptr!\n");
        return false;
    }
    if (!holds_line_feed(record->legacy_header))
        return false;
    utility::write_log(L"Operation::IsOldVersion() - Old version detected!\n");
    return true;
}

bool cam_operation::IsSelected()
{
    const ::operation* record = FindHostOperation(id);
    return record != nullptr && record->selected != 0;
}

int cam_operation::GetToolKind()
{
    const ::operation* record = FindHostOperation(id);
    // Found by tool number, not through the assembly id that the other methods use.
    return record == nullptr ? -1 : FindToolByNumber(record_tool_number(*record)).tool_kind;
}

int cam_operation::GetDiameterOffsetNumber()
{
    return offset_number(host::diameter_offset_number_offset, id, &probing_cam_tool::diameter_offset_number);
}

int cam_operation::GetLengthOffsetNumber()
{
    return offset_number(host::length_offset_number_offset, id, &probing_cam_tool::length_offset_number);
}

HolderEntry cam_operation::MakeDefaultHolder()
{
    HolderEntry entry;
    entry.id = Hvn::Tool::TlID::EmptyID;
    entry.name = global_translator() ? translate(L"Default holder") : std::wstring();
    entry.length = 25.0;
    entry.diameter = 50.0;
    // Keeps SaveToolToHostOperation from looking this entry up and binding it as a library holder.
    entry.flag = 1;
    return entry;
}

}  // namespace probing::cam
