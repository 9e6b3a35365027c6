// The binding of one host operation: the host fields the add-in edits, the operation's kind,
// and loading, saving and deleting its record and stored data. The record is looked up by id
// for every use; no pointer to it is kept.
#pragma once

#include "cam/holders.h"
#include "cam/probing_cam_tool.h"
#include "cam/probing_data_header.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

struct operation;

namespace probing::cam {

// Kinds 2 to 5: cycle, surface, calibration and tool-setter probing.
bool is_probing_kind(int kind);

class cam_operation {
public:
    // Header int32 fields -1; the id, change stamp and kind of an existing record.
    explicit cam_operation(int host_id);

    virtual void SetTool(const probing_cam_tool& tool);
    virtual bool Load();
    // Load, unless the last Load read the current data form, the record's change stamp is the
    // one it read and its stored text the same bytes (by length and hashes: the text itself
    // is not kept), and nothing marked the operation modified since: then the loaded form
    // stands. For a post, whose calls change neither the
    // host's geometry nor its tools.
    bool LoadUnlessCurrent();
    virtual bool Save();
    // True while the host record is missing or carries the new mark: Save then regenerates it.
    bool IsNew() const;
    virtual void Delete();
    virtual bool IsChanged();
    virtual ~cam_operation() = default;
    // The joined stored bytes; the base accepts them.
    virtual bool ReadOperationData(const std::vector<char>& data);
    // Stores the bytes (consumed) in chunk records of the operation. Either every new record
    // is stored, or none is left and the answer is false.
    virtual bool SaveOperationData(std::vector<char>& data);
    // Stores `data` as the operation's chunk records in place of the ones it holds (the other
    // stored records stay); false, with the old chunks kept, when the new ones are not stored.
    bool ReplaceOperationData(std::vector<char>& data);

    // Appends the stored chunks' text, the operation's own records first (a record the host
    // copied reads its original's only while it has none); true when a byte was appended.
    // False, appending nothing, when the chunk indexes do not run 1 ... n with no gap and no
    // repeat.
    bool LoadOperationData(std::vector<char>& data);
    // The box of a probing operation whose record names a probe the tool library does not
    // hold (its assembly deleted, or its id changed): such an operation neither regenerates
    // nor posts. Empty for any other record.
    std::wstring MissingProbeText() const;
    // The box of a probing operation whose probe's plunge rate, the feed of its moves and of
    // every feed word its cycles write, no machine takes (below 0.0001 or above 99999.9999):
    // such an operation posts nothing. Empty for any other record.
    std::wstring ProbeFeedText() const;
    // The part of that box that names the plunge rate of a probe from the tool library ("the
    // plunge rate 0, outside 0.0001 to 99999.9999"), which an OK names for the probe chosen on
    // the Tool page; empty for a rate inside that range.
    static std::wstring PlungeRateRefusal(const probing_cam_tool& probe);
    // True when the record must be written again.
    bool Modified();
    bool ToolingModified();
    // Reals compare within 1e-9.
    bool MiscValuesModified();
    // False for a header of another operation (a record the host copied), whose anchor is
    // then dropped.
    bool ValidateProbingHookinData();
    bool IsOldVersion();
    bool IsSelected();
    int GetToolKind();
    int GetDiameterOffsetNumber();
    int GetLengthOffsetNumber();
    bool SaveToolToHostOperation(::operation* record, const probing_cam_tool& tool, const HolderEntry& holder);
    static HolderEntry MakeDefaultHolder();

    // Creation and the mill-turn companion.
    // The probing record of command kind 0 to 3 (kinds 2 to 5), bound to the add-in; on
    // mill-turn groups outside preview also its linked companion and the comment
    // "Probing Operation <id>". True when the record exists and was stored with its entries.
    bool CreateCycleProbingOperation(int command_kind);
    // The companion form: a new companion for the existing probing record, both records
    // linked; the companion id, or -1 when not in mill-turn mode or not created. Its probing
    // id comes wrapped, so that the form does not clash with the command-kind form.
    struct companion_of {
        int probing_id;
    };
    static int CreateCycleProbingOperation(companion_of probing);
    // Writes the probe tool, the link, the comment, the work type, the axis combination and
    // the planes of the current probing operation into the companion record, then stores,
    // invalidates and regenerates it. False when the companion or its tool cannot be written.
    bool SyncCompanionOperation(int companion_id, int work_type);
    // In mill-turn mode, deletes the record and the companion its link names while the
    // record still carries the new mark; nothing for a saved or unlinked record.
    void DeleteNewWithCompanion();
    // Replaces the former add-in file name by the current one; false without a record or
    // when the store fails.
    bool RenameLegacyAddinFile();

    std::int32_t operation_kind = 0;
    std::int32_t id = -1;
    std::uint64_t change_stamp = 0;
    bool reload = false;
    // Set when Load found no usable data of a probing operation; Save then refuses.
    bool load_failed = false;
    unsigned char host_flag = 0;
    std::wstring name;     // record field of 60, cut to 59; an empty name is not written
    std::wstring comment;  // record field of 120, cut to 119
    bool modified = false;
    HolderEntry holder;
    probing_cam_tool tool;
    std::set<std::int32_t> referenced_entity_ids;
    unsigned char automatic_misc_values = 1;
    std::array<std::int32_t, 10> misc_integers{};
    std::array<double, 10> misc_reals{};
    ProbingDataHeader header;

private:
    // What identifies a stored text without keeping it: its length and two independent
    // 64-bit hashes of its bytes.
    struct text_mark {
        std::size_t size = 0;
        std::uint64_t first = 0;
        std::uint64_t second = 0;
        static text_mark of(const std::vector<char>& text);
        bool operator==(const text_mark&) const = default;
    };

    text_mark loaded_text_;  // of the stored text the loaded form was read from; size 0: none
};


// At the end of an operation panel: in mill-turn mode, the record and its companion go
// through the host's operation manager with code 4 (delete) while the record is still marked
// new or is missing, each copied into cur_op; nothing for a saved record (DeleteNewWithCompanion).
void reload_mill_turn_pair(cam_operation& operation);

// Kind-9 records for the referenced points (host type 1) and one chain "Chain 1" of the
// other referenced entities, in ascending id order; ids without an entity are passed over.
// The new records' entries are added to `stored`; `complete` becomes false when a record was
// not stored. False when the operation record is not stored again or a curve is refused.
bool StoreChainGeometry(::operation* record, const std::set<std::int32_t>& entity_ids,
                        std::vector<DB_LIST_ENT*>* stored = nullptr, bool* complete = nullptr);

// The joined chunk payloads stored under the operation id (records of kind 36, in index order);
// empty when the indexes do not run 1 ... n.
std::vector<char> ReadStoredChunks(int operation_id);

}  // namespace probing::cam
