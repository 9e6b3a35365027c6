#include "tools/make-examples/legacy_examples.h"

#include "doubles/legacy_records.h"
#include "operations/probing_operation.h"
#include "tools/make-examples/example_document.h"


namespace make_examples {

namespace {

namespace fs = std::filesystem;

constexpr int bore_arc = 2;  // the bore of diameter 20 at X50 Y30 of the base document

// The old data files: a datum on the bore (412, preset row 1) and a measurement of the bore
// (421) whose diameter result goes to Q1600 under its German label.
const char* const old_412 = R"({
  "CycleHeader": {"AppType": 0, "CycleStrategy": 13, "ControlName": "Heidenhain", "CycleID": "TCH PROBE 412",
                  "ControlSubname": "TNC640", "ControlVersion": "2018"},
  "GeometryObjects": {"PlaneID": 1},
  "CycleParameters": [
    {"Value": 50.0}, {"Value": 30.0}, {"Value": 20.0}, {"Value": 0.0}, {"Value": 90.0}, {"Value": -10.0},
    {"Value": 2.0}, {"Value": 20.0}, {"Value": 1}, {"Value": "1"}, {"Value": 0.0}, {"Value": 0.0},
    {"Value": 0}, {"Value": 0}, {"Value": 0.0}, {"Value": 0.0}, {"Value": 0.0}, {"Value": 0}, {"Value": 4},
    {"Value": 1}]
})";
const char* const old_421 = R"({
  "CycleHeader": {"AppType": 0, "CycleStrategy": 13, "ControlName": "Heidenhain", "CycleID": "TCH PROBE 421",
                  "ControlSubname": "TNC640", "ControlVersion": "2018"},
  "GeometryObjects": {"PlaneID": 1},
  "CycleParameters": [
    {"Value": 50.0}, {"Value": 30.0}, {"Value": 20.0}, {"Value": 0.0}, {"Value": 90.0}, {"Value": -10.0},
    {"Value": 2.0}, {"Value": 20.0}, {"Value": 1}, {"Value": 20.1}, {"Value": 19.9}, {"Value": 0.0},
    {"Value": 0.0}, {"Value": 0}, {"Value": 1}, {"Value": 0}, {"Value": 4}, {"Value": 1}, {"Value": 0},
    {"Value": 0.0}],
  "CycleResults": [{"Name": "Aktuell: Durchmesser", "Variable": "Q1600"}]
})";

}  // namespace

void make_legacy_examples(const fs::path& folder)
{
    make_document(folder, "sources/heidenhain.base.json", "legacy_heidenhain.json", [] {
        // The same cycles made and saved through the add-in give the operation its toolpath;
        // then the current data give way to the old form.
        const auto op = create_operation();
        const parameter_entry clearance_height{L"Q260", utility::variant(20.0)};
        const parameter_entry setup_clearance{L"Q320", utility::variant(2.0)};
        add_cycle(*op, {L"TCH_PROBE_412", bore_arc, pick::circle, nullptr,
                        {clearance_height, setup_clearance, {L"Q305", utility::variant(std::wstring(L"1"))}}});
        add_cycle(*op, {L"TCH_PROBE_421", bore_arc, pick::circle, L"diameter_actual",
                        {clearance_height, setup_clearance, {L"Q275", utility::variant(20.1)},
                         {L"Q276", utility::variant(19.9)}}});
        save_operation(*op);
        probing::testing::remove_stored_records(op->id);
        probing::testing::set_legacy_header(op->id, "2.1\n321\n");
        probing::testing::store_legacy_blob(op->id, 1, probing::testing::legacy_data_file(old_412));
        probing::testing::store_legacy_blob(op->id, 2, probing::testing::legacy_data_file(old_421));
    });
}

}  // namespace make_examples
