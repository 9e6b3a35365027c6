// The report settings and the report list: the input stored as the settings text, loaded as the
// generation page loads it, stored and loaded again (the same record); and the same input stored
// as the report list text and listed as the view page lists it.
#include "app/application.h"
#include "report/report_settings.h"
#include "support/session.h"
#include "utility/guid.h"

#include <torvane/data_store.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    fuzz::example_probing_operation();
    const ProbingApplication& app = *probing_app();
    const std::vector<unsigned char> bytes(data, data + size);
    Hvn::Db::Api::GetIThirdPartyDataHandler()->StoreData(utility::guid_from_string(app.report_settings_guid), bytes);
    Hvn::Db::Api::GetIThirdPartyDataHandler()->StoreData(utility::guid_from_string(app.report_list_guid), bytes);

    probing::report::ReportSettings loaded;
    probing::report::load_report_settings(loaded);
    probing::report::store_report_settings(loaded);
    probing::report::ReportSettings again{L"", loaded.logo, {}};
    probing::report::load_report_settings(again);
    fuzz::check(again == loaded, "the stored settings did not load as they were");

    const std::vector<std::wstring> stored = probing::report::load_report_list();
    const std::vector<std::wstring> listed = probing::report::listed_reports();
    fuzz::check(listed.size() <= stored.size(), "the listing holds more than the list");
    fuzz::check(probing::report::load_report_list() == stored, "listing changed the stored list");
    return 0;
}
