// The report panel with its display page: a stored set of the fixture operation's point (cut 1)
// and bore (cut 2) results, and readers of what the page leaves in the host.
#pragma once

#include "report_panel_fixture.h"

#include "app/preferences.h"
#include "cam/host_levels.h"
#include "ui/report/info_popup.h"
#include "ui/report/measurement_display_tab.h"

#include <torvane/entities.h>
#include <torvane/event.h>
#include <torvane/function_panel.h>
#include <torvane/geometry_standin.h>
#include <torvane/graphics_view.h>
#include <torvane/temp_graphics.h>

#include <map>
#include <set>

// Steps that touch the page run inside run_export, while the panel is open. What a test wants to
// compare later has to be copied out there.
class DisplayPageTest : public ReportPanelTest {
protected:
    void SetUp() override
    {
        ReportPanelTest::SetUp();
        // A view 1200 wide and 900 high. The leader line tests map anchors from its middle, (600,
        // 450), so their numbers depend on this rectangle.
        host::ui::set_graphics_rect({400, 0, 1600, 900});
    }
    void TearDown() override
    {
        // Undoes the host settings a test may have left behind, also when a failed assertion ended
        // it before its own clean-up.
        host::events::reset();
        host::ui::set_no_current_view(false);
        ReportPanelTest::TearDown();
    }

    // The cast to a reference throws if the second page is of another type, so a changed page
    // order shows at once.
    static MeasurementDisplayTab& display_page() { return dynamic_cast<MeasurementDisplayTab&>(*panel().pages.at(1)); }
    static void show_display() { report_drv::select_tab(panel().tabs, 1); }
    // Leaving for the first tab is how the tests hide the display page and make it restore the
    // host.
    static void show_data() { report_drv::select_tab(panel().tabs, 0); }

    // The point within tolerance and the bore out of it.
    std::wstring store_run(const std::string& name = "Run")
    {
        const std::string op = std::to_string(cycle_op);
        // The last three numbers of a line are the deviation and the upper and lower tolerance:
        // -0.0125 lies between -0.05 and 0.05, while 0.3 exceeds 0.1. The 0.01 and -0.02 are the
        // bore's deviations in X and Y.
        return store_set(name, op + " 1 2 1 -0.0125 0.05 -0.05\n" + op + " 2 0.01 -0.02 0.3 0.1 -0.1\n");
    }
    // A set of these entries under a GUID of its own, listed after the others.
    std::wstring store_entries(const Json::Value& data, int number, const std::string& name = "Made")
    {
        const std::string guid = write_entries(data, number, name);
        std::vector<std::wstring> keys;
        // The keys already stored are loaded first, because storing replaces the whole list.
        probing::measurement_results::load_result_set_keys(keys);
        // The list holds the GUID in braces, the set's header holds it without them.
        keys.push_back(L"{" + utility::to_wstring(guid, CP_UTF8) + L"}");
        probing::measurement_results::store_result_set_keys(keys);
        return keys.back();
    }
    // The set of store_entries written (again) without listing it; its GUID.
    static std::string write_entries(const Json::Value& data, int number, const std::string& name = "Made")
    {
        char guid[40];
        // The same number gives the same GUID, so writing with it again replaces the set. The text
        // is 36 characters long and fits the buffer with its end mark.
        std::snprintf(guid, sizeof guid, "0000000D-0000-0000-0000-%012d", number);
        Json::Value set(Json::objectValue);
        set["header"]["GUID"] = guid;
        set["header"]["name"] = name;
        set["data"] = data;
        probing::measurement_results::write_result_set(set);
        return guid;
    }

    struct stored_entity {
        int type, colour, level;
        double width;
        std::uint32_t style;
        bool operator==(const stored_entity&) const = default;
    };
    // References without an entity, such as -1, are left out, so the result can be shorter than
    // the list and its positions match only when nothing is missing.
    static std::vector<stored_entity> entities_of(const std::deque<probing::cam::CamEntityRef>& refs)
    {
        std::vector<stored_entity> found;
        for (const auto& ref : refs)
            if (const DB_LIST_ENT* entry = host::find_entity(ref.cam_id))
                found.push_back({entry->e.h.type, entry->e.h.color, entry->e.h.level, entry->e.h.attrib.width,
                                 entry->e.h.attrib.style});
        return found;
    }
    // Pass a copy taken before the page deletes its drawing; the page's own list is empty by then.
    static std::size_t listed(const std::deque<probing::cam::CamEntityRef>& refs)
    {
        std::size_t n = 0;
        for (const auto& ref : refs)
            n += host::find_entity(ref.cam_id) ? 1 : 0;
        return n;
    }
    static bool level_visible(const wchar_t* name)
    {
        for (const auto& level : host::levels())
            if (level.name == name)
                return level.visible;
        // A level that does not exist reads as not visible.
        return false;
    }
    static std::map<int, int> states(std::initializer_list<int> ids)
    {
        std::map<int, int> found;
        // An id without a live record gives -1, so the map has an entry for every id asked for.
        for (int id : ids)
            found[id] = live(id) ? live(id)->state : -1;
        return found;
    }
    static std::vector<bool> visible_popups()
    {
        // In the order of the pop-ups' keys, operation id and then cut id.
        std::vector<bool> shown;
        for (const auto& [key, popup] : display_page().m_popups)
            shown.push_back(popup->IsWindowVisible() != FALSE);
        return shown;
    }
    static std::wstring text_of(const CWnd& window) { return window.GetWindowTextW(); }
};
