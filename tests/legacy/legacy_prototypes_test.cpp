// Every cycle id a map writes is a prototype of its controller or extension, on the post of a
// bundled example of that controller.
#include "app/app_fixture.h"
#include "support/test_paths.h"
#include "utility/text.h"
#include "legacy_map_rows.h"
#include "probing/probe_cycle.h"
#include "probing/registry.h"

#include <torvane/document.h>

#include <set>
#include <string>

namespace legacy_prototypes_test {

class LegacyPrototypes : public AppFixture {};

// Ids the maps write that no current cycle bears: a converted cycle of one of them is refused
// by name and writes no NC.
const std::set<std::string> unborne = {"TCH_PROBE_480"};

TEST_F(LegacyPrototypes, EveryIdAMapWritesIsACycleOfItsControllerOrExtension)
{
    struct row {
        const char* example;
        const wchar_t* extension;
        const std::vector<legacy_test::map_row>* rows;
    };
    const std::vector<legacy_test::map_row> dmg_mori = {legacy_test::heidenhain_rows.back()};
    std::vector<legacy_test::map_row> heidenhain = legacy_test::heidenhain_rows;
    heidenhain.pop_back();
    const row rows[] = {
        {"heidenhain_datum.json", L"", &heidenhain},
        {"dmg_mori_heidenhain.json", L"DMG_Mori", &dmg_mori},
        {"okuma_osp.json", L"", &legacy_test::okuma_rows},
        {"siemens_hole.json", L"", &legacy_test::siemens_rows},
        {"blum_fanuc.json", L"Blum", &legacy_test::blum_rows},
        {"renishaw_features.json", L"Renishaw", &legacy_test::renishaw_rows},
        {"makino_bore_web.json", L"", &legacy_test::makino_rows},
    };
    for (const row& r : rows) {
        destroy_application();
        host::load_document(std::filesystem::path(torvane_test::source_dir()) / "examples" / r.example);
        ASSERT_TRUE(acquire_application(false)) << r.example;
        ProbingApplication& app = *probing_app();
        for (const legacy_test::map_row& map_row : *r.rows) {
            std::shared_ptr<probing::probe_cycle> cycle;
            probing::create_cycle(app.controller, cycle, r.extension, utility::to_wstring(map_row.new_id, CP_UTF8),
                                  app.kind);
            EXPECT_EQ(static_cast<bool>(cycle), !unborne.contains(map_row.new_id)) << r.example << ": " << map_row.new_id;
        }
    }
}

}  // namespace legacy_prototypes_test
