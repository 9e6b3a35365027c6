// The printed measurement report at growing sizes: the pages of one set of R entries drawn onto
// a printer that only records, the same printed into a PDF file of P pages through the PDF
// printer (its time per page stays flat), and the report view page rebuilt over N listed PDF
// files.
#include "bench/bench_host.h"
#include "bench/counters.h"

#include "app/application.h"
#include "app/resource_switch.h"
#include "report/report_pages.h"
#include "report/report_settings.h"
#include "report/result_sets.h"
#include "ui/report/measurement_report_view_tab.h"
#include "utility/guid.h"
#include "utility/text.h"
#include "utility/files.h"

#include <benchmark/benchmark.h>
#include <json/value.h>
#include <ui_standin.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// A stored set of `entries` annotated entries; its GUID text.
std::wstring report_bench_set(int entries)
{
    Json::Value set(Json::objectValue);
    const std::wstring key = utility::guid_to_string(utility::guid_from_string(L""));
    set["header"]["GUID"] = utility::to_utf8(key);
    set["header"]["name"] = "Bench";
    Json::Value& data = set["data"];
    data = Json::Value(Json::arrayValue);
    for (int i = 0; i < entries; ++i) {
        Json::Value entry(Json::objectValue);
        entry["upper_tolerance"] = 0.1;
        entry["lower_tolerance"] = -0.1;
        entry["deviation"] = 0.001 * (i % 300) - 0.15;
        Json::Value& a = entry["attributes"];
        a["op_number_string"] = std::to_string(i + 1);
        a["name"] = "Bore";
        a["coordinate"] = "X10 Y20";
        a["measured"] = "X10.012 Y19.995";
        a["with_in_tolerance"] = i % 3 != 0;
        a["color"]["g"] = 255;
        data.append(entry);
    }
    probing::measurement_results::write_result_set(set);
    return key;
}

// Prints the report on the named printer (into `output` where it writes a file) and gives its
// page count.
std::size_t print_report(const probing::report::ReportInput& input, const wchar_t* printer, const wchar_t* output)
{
    ui::set_printers({{printer}});
    const HDC dc = ui::create_printer_dc(printer);
    const DOCINFOW info{sizeof(DOCINFOW), L"bench", output, nullptr, 0};
    if (StartDocW(dc, &info) <= 0 || !probing::report::draw_report_pages(dc, input) || EndPage(dc) <= 0
        || EndDoc(dc) <= 0)
        throw std::runtime_error("the report was not printed");
    DeleteDC(dc);
    const std::size_t pages = ui::print_jobs().back().pages.size();
    ui::reset();
    return pages;
}

void BM_DrawReportPages(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    probing::report::ReportInput input;
    input.settings = {L"Bench report", L"", {{L"Part", L"F-7"}, {L"Machine", L"DMU 50"}}};
    input.result_set = report_bench_set(entries);
    std::size_t pages = 0;
    for (auto _ : state)
        pages = print_report(input, L"Recorder", nullptr);
    state.counters["pages"] = static_cast<double>(pages);
    bench::report_per_item(state, "rows", "row_time", entries);
}
BENCHMARK(BM_DrawReportPages)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A report of P pages (28 rows on the first, 39 on every further one, 20 on the last) printed through
// "Microsoft Print to PDF" into a scratch file: every text's font made, measured and replayed.
void BM_PrintReportPdf(benchmark::State& state)
{
    const int wanted = static_cast<int>(state.range(0));
    probing::report::ReportInput input;
    input.settings = {L"Bench report", L"", {{L"Part", L"F-7"}, {L"Machine", L"DMU 50"}}};
    input.result_set = report_bench_set(28 + 39 * (wanted - 2) + 20);
    const std::wstring output = utility::path_text(bench::scratch() / "bench-report.pdf");
    std::size_t pages = 0;
    for (auto _ : state)
        pages = print_report(input, L"Microsoft Print to PDF", output.c_str());
    if (pages != static_cast<std::size_t>(wanted))
        throw std::runtime_error("the report has " + std::to_string(pages) + " pages");
    bench::report_per_item(state, "pages", "page_time", static_cast<double>(pages));
}
BENCHMARK(BM_PrintReportPdf)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// N listed PDF files; every iteration rebuilds the view page's rows.
void BM_ReportViewRows(benchmark::State& state)
{
    const int reports = static_cast<int>(state.range(0));
    bench::forget_loaded_document();
    bench::load_program(1);
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    std::vector<std::wstring> paths;
    for (int i = 0; i < reports; ++i) {
        const auto file = bench::scratch() / ("report-" + std::to_string(i) + ".pdf");
        std::ofstream(file, std::ios::binary) << "%PDF-1.4\n";
        paths.push_back(utility::path_text(file));
    }
    probing::report::store_report_list(paths);
    resource_handle_switch resources;
    CWnd parent;
    parent.CreateEx(0, nullptr, L"report", WS_POPUP, 0, 0, 400, 800, nullptr, nullptr);
    MeasurementReportViewTab page;
    if (!page.Create(MeasurementReportViewTab::template_id, &parent))
        throw std::runtime_error("the view page was not made");
    for (auto _ : state) {
        page.RebuildReportRows();
        bench::drop_host_records();
    }
    if (page.rows.size() != static_cast<std::size_t>(reports))
        throw std::runtime_error("the page lost rows");
    page.DestroyWindow();
    parent.DestroyWindow();
    destroy_application();
    bench::forget_loaded_document();
    bench::report_per_item(state, "reports", "report_time", reports);
}
BENCHMARK(BM_ReportViewRows)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
