// A stored result set handed to the display page: the input stored byte for byte as the text
// of the one listed set on the Heidenhain example with a tool-setting operation added, the
// snapshot taken, the page's annotation builder run as the panel opens, then the page shown,
// one timer tick and the page hidden. A set that reads must read back as an object with as
// many entries; one that does not must stay as it was.
#include "app/application.h"
#include "utility/guid.h"
#include "utility/json.h"
#include "utility/text.h"
#include "report/result_annotation_builder.h"
#include "report/result_sets.h"
#include "app/resource_switch.h"
#include "ui/report/info_popup.h"
#include "ui/report/measurement_display_tab.h"
#include "ui/toolkit/messages.h"
#include "support/session.h"

#include <torvane/data_store.h>

#include <json/value.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    fuzz::example_result_operations();
    ProbingApplication& app = *probing_app();
    const std::wstring key = L"{5E7F0000-0000-4000-8000-000000000002}";
    const GUID guid = utility::guid_from_string(key);
    const std::vector<unsigned char> bytes(data, data + size);
    Hvn::Db::Api::GetIThirdPartyDataHandler()->StoreData(guid, bytes);
    probing::measurement_results::store_result_set_keys({key});
    probing::measurement_results::take_snapshot(app);

    Json::Value before;
    const std::wstring text = app.result_sets.empty() ? std::wstring() : app.result_sets.front().second;
    const bool readable = probing::measurement_results::parse_stored_set(text, before);
    const Json::Value& entries = utility::json_member(before, "data");
    const bool rewritten = readable && (entries.isNull() || entries.isArray());

    std::size_t popups = 0;
    {
        resource_handle_switch resources;
        CWnd parent;
        parent.CreateEx(0, nullptr, L"report", WS_POPUP, 0, 0, 400, 800, nullptr, nullptr);
        MeasurementDisplayTab page;
        page.Create(MeasurementDisplayTab::template_id, &parent);
        page.SendMessage(WM_PAGE_COMMAND, toolkit::code_refresh_all, -1);
        page.SendMessage(WM_PAGE_COMMAND, toolkit::code_page_shown_other, -1);
        page.SendMessage(WM_TIMER, MeasurementDisplayTab::leader_timer_id, 0);
        page.SendMessage(WM_PAGE_COMMAND, toolkit::code_panel_closes, -1);
        popups = page.m_popups.size();
        fuzz::check(page.m_highlight_entities.empty() && page.m_leader_entities.empty(),
                    "the hidden page keeps entities");
        page.m_popups.clear();
        page.DestroyWindow();
        parent.DestroyWindow();
    }

    const auto& store = host::data_store();
    const auto stored = store.find(host::key_of(guid));
    fuzz::check(stored != store.end(), "the listed text is gone");
    Json::Value after;
    const bool reads_back = probing::measurement_results::read_result_set(key, after);
    if (!rewritten) {
        // The page stores again only what reads as a set, and keeps its data.
        if (reads_back)
            fuzz::check(after["data"] == entries, "a set the builder does not annotate lost its data");
        else
            fuzz::check(stored->second == bytes, "a set that does not read was changed");
        return 0;
    }
    fuzz::check(reads_back, "a rewritten set does not read");
    fuzz::check(after["data"].isArray() && after["data"].size() == (entries.isArray() ? entries.size() : 0u),
                "a rewritten set lost entries");
    fuzz::check(popups <= after["data"].size(), "more pop-ups than entries");
    return 0;
}
