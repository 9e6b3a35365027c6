// Every bundled example's stored operation data is a fixed point of load and save, and the
// document's planes stay as they were; a real value set to 1e308 in it is refused on load.
#include "example_documents_fixture.h"
#include "operations/cam_operation.h"
#include "operations/probing_operation.h"
#include "probing/json_text.h"
#include "utility/json.h"

#include <torvane/planes.h>

#include <json/writer.h>

#include <regex>
#include <vector>

namespace stored_data_round_trip_test {

namespace fs = std::filesystem;

std::string stored_text(int id)
{
    const std::vector<char> bytes = probing::cam::ReadStoredChunks(id);
    return {bytes.begin(), bytes.end()};
}

// The ids and names of the document's planes.
std::vector<std::pair<long, std::wstring>> plane_list()
{
    std::vector<std::pair<long, std::wstring>> planes;
    for (const Plane* plane : Hvn::Globals::Planes::GetPlanes().GetPlanePtrs(false))
        planes.emplace_back(plane->GetLongID(), plane->GetName());
    return planes;
}

// Where two texts first differ, with some text around it; empty when they are equal.
std::string first_difference(const std::string& a, const std::string& b)
{
    if (a == b)
        return {};
    const auto at = static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
    const std::size_t from = at > 60 ? at - 60 : 0;
    return "at " + std::to_string(at) + ": ..." + a.substr(from, 120) + "\n    against ..." + b.substr(from, 120);
}

// Loads the operation from its records and stores it again; the stored text afterwards.
std::string load_and_save(int id)
{
    probing::operation op(id);
    if (!op.Load())
        return {};
    op.modified = true;
    if (!op.Save())
        return {};
    return stored_text(id);
}

class StoredDataRoundTrip : public example_documents::ExampleDocument, public ::testing::WithParamInterface<fs::path> {
protected:
    void SetUp() override
    {
        ExampleDocument::SetUp();
        ASSERT_NO_FATAL_FAILURE(load(GetParam()));
        probing_app()->operation_manager.refresh(true);
        for (const int id : probing_app()->operation_manager.operation_ids())
            if (probing_app()->operation_manager.find_probing(id))
                probing_ids.push_back(id);
    }

    std::vector<int> probing_ids;
};

TEST_P(StoredDataRoundTrip, LoadAndSaveGiveTheSameBytesAndLeaveThePlanes)
{
    for (const int id : probing_ids) {
        SCOPED_TRACE("operation " + std::to_string(id));
        const std::string stored = stored_text(id);
        const auto planes = plane_list();
        const std::string first = load_and_save(id);
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(first_difference(load_and_save(id), first), "");
        // An example stored in an earlier version's form holds its zipped blobs until its first save.
        if (stored.starts_with("{")) {
            EXPECT_EQ(first_difference(first, stored), "");
        }
        EXPECT_EQ(plane_list(), planes);
    }
}

// The stored text reads into the value jsoncpp's reader gives and is written back in the
// bytes of jsoncpp's writer.
TEST_P(StoredDataRoundTrip, TheStoredTextReadsAndWritesAsJsoncppDoes)
{
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    for (const int id : probing_ids) {
        SCOPED_TRACE("operation " + std::to_string(id));
        const std::vector<char> stored = probing::cam::ReadStoredChunks(id);
        Json::Value expected;
        if (!utility::parse_json(std::string_view(stored.data(), stored.size()), expected))
            continue;  // an earlier version's zipped form
        Json::Value read;
        ASSERT_TRUE(probing::parse_json_text(stored, read));
        EXPECT_TRUE(read == expected);
        const std::vector<char> text = probing::compact_json_text(read);
        EXPECT_EQ(first_difference(std::string(text.begin(), text.end()), Json::writeString(writer, expected) + "\n"), "");
    }
}

TEST_P(StoredDataRoundTrip, ARealValueOf1e308IsRefusedOnLoad)
{
    const std::regex real(R"(-?\d+\.\d+(e[-+]?\d+)?)");
    for (const int id : probing_ids) {
        SCOPED_TRACE("operation " + std::to_string(id));
        const std::string stored = stored_text(id);
        if (stored.empty())
            continue;
        // The first and the last real of the text: a geometry value and a parameter value or
        // the other way round, whichever the layout puts there.
        std::vector<std::pair<std::size_t, std::size_t>> reals;
        for (auto it = std::sregex_iterator(stored.begin(), stored.end(), real); it != std::sregex_iterator(); ++it)
            reals.emplace_back(static_cast<std::size_t>(it->position()), static_cast<std::size_t>(it->length()));
        // An operation stored in an earlier version's form holds no such text.
        if (reals.empty())
            continue;
        for (const auto& [at, length] : {reals.front(), reals.back()}) {
            std::string text = stored;
            text.replace(at, length, "1e308");
            std::vector<char> bytes(text.begin(), text.end());
            probing::operation op(id);
            // The record's own chunks are replaced, as a save does.
            ASSERT_TRUE(op.Load());
            ASSERT_TRUE(op.ReplaceOperationData(bytes));
            probing::operation reloaded(id);
            EXPECT_FALSE(reloaded.Load()) << text.substr(at > 40 ? at - 40 : 0, 80);
            std::vector<char> original(stored.begin(), stored.end());
            ASSERT_TRUE(op.ReplaceOperationData(original));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, StoredDataRoundTrip, ::testing::ValuesIn(example_documents::bundled_examples()),
                         example_documents::example_name);

}  // namespace stored_data_round_trip_test
