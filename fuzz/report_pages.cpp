// The printed report: the input stored as the chosen result set's text and drawn by the page
// drawing onto a printer that only records; every page started must be ended and the document
// ended once.
#include "report/report_pages.h"
#include "support/session.h"
#include "utility/guid.h"

#include <torvane/data_store.h>
#include <ui_standin.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    fuzz::example_probing_operation();
    const std::wstring key = L"{5E7F0000-0000-4000-8000-0000000000A1}";
    Hvn::Db::Api::GetIThirdPartyDataHandler()->StoreData(utility::guid_from_string(key),
                                                         std::vector<unsigned char>(data, data + size));
    ui::reset();
    ui::set_printers({{L"Recorder"}});
    const HDC dc = ui::create_printer_dc(L"Recorder");
    const DOCINFOW info{sizeof(DOCINFOW), L"fuzz", nullptr, nullptr, 0};
    fuzz::check(StartDocW(dc, &info) > 0, "the document did not start");
    probing::report::ReportInput input;
    input.settings = {L"Report", L"", {{L"Part", L"1"}}};
    input.result_set = key;
    const bool drawn = probing::report::draw_report_pages(dc, input);
    fuzz::check(drawn, "a page failed on a printer that never fails");
    fuzz::check(EndPage(dc) > 0 && EndDoc(dc) > 0, "the last page or the document did not end");
    const auto& jobs = ui::print_jobs();
    fuzz::check(jobs.size() == 1 && jobs[0].ended && !jobs[0].page_open && !jobs[0].pages.empty(),
                "a page was left open or the document not ended once");
    DeleteDC(dc);
    return 0;
}
