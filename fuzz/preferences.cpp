// preferences.json of the shared folder: load, save, load gives the same values.
#include "app/preferences.h"
#include "support/session.h"

#include <array>

namespace {

// The values are copied into one array so that two states compare with a single ==. A preference
// missing from this list is not covered by the round trip.
std::array<int, 9> values()
{
    using namespace probing::preferences;
    return {show_only_lollipop_mills, automatic_plane_selection, use_wcs_origin, generate_test_files,
            load_settings_from_op,    inactive,                  measuring,      transitioning,
            geometry_line};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    fuzz::write_file(fuzz::shared_folder() / "preferences.json", data, size);
    probing::preferences::load();
    const auto loaded = values();
    probing::preferences::save();
    // This load reads the file again after the save; loaded is a copy, so it still holds the first
    // result.
    probing::preferences::load();
    fuzz::check(values() == loaded, "preferences changed by save and load");
    return 0;
}
