#include "ui/report/measurement_display_tab.h"

#include "report/info_popup_slots.h"
#include "report/tolerance_state.h"
#include "ui/report/info_popup.h"

#include "app/application.h"
#include "app/json.h"
#include "app/translator.h"
#include "cam/entity_ref.h"
#include "ui/toolkit/messages.h"

#include <torvane/graphics_view.h>
#include <torvane/records.h>

namespace results = probing::measurement_results;

BEGIN_MESSAGE_MAP(MeasurementDisplayTab, TabDialog)
    ON_MESSAGE(WM_PAGE_COMMAND, &MeasurementDisplayTab::OnPageMessage)
END_MESSAGE_MAP()

MeasurementDisplayTab::MeasurementDisplayTab() : TabDialog(template_id, nullptr, true)
{
    title = probing::translate(L"Measurement Display");
}

// The pop-ups go before the tab's window.
MeasurementDisplayTab::~MeasurementDisplayTab() { m_popups.clear(); }

LRESULT MeasurementDisplayTab::OnPageMessage(WPARAM code, LPARAM)
{
    if (code == toolkit::code_refresh_all) BuildResultAnnotations();
    return 0;
}

void MeasurementDisplayTab::BuildResultAnnotations()
{
    ProbingApplication* app = probing_app();
    if (!app || app->result_set_keys.empty()) return;
    next_slot_ = 0;
    const GraphicsView* current = get_CurrentGraphicsView();
    RECT view{};
    if (current) current->GetWindowRect(&view);
    const int left = current ? view.left + 50 : 0, top = current ? view.top + 50 : 0;
    slots_ = results::info_popup_slots(left, top, view.right - view.left - 100, view.bottom - view.top - 100);
    // Without a slot a pop-up goes to the inset area's top-left corner (the screen's without a view).
    if (slots_.empty()) slots_.push_back({left, top, results::popup_slot_width, results::popup_slot_height});
    results::annotation_maps maps{m_toolpaths, m_feature_entities};
    results::annotate_result_sets(*app, maps, [this](const result_key& key, const utility::vector_3d& target,
                                                     const Json::Value& entry) { place_popup(key, target, entry); });
    RememberEntityLevels();
}

void MeasurementDisplayTab::place_popup(const result_key& key, const utility::vector_3d& target,
                                        const Json::Value& entry)
{
    auto popup = std::make_unique<InfoPopup>(this);
    popup->Create(InfoPopup::template_id, this);
    popup->SetOwner(this);
    popup->SetTarget(target);
    const Json::Value& stored = utility::json_member(entry, "popup");
    if (entry.isObject() && entry.isMember("popup")) {
        popup->MoveWindow(utility::json_int(stored, "left"), utility::json_int(stored, "top"),
                          utility::json_int(stored, "width"), utility::json_int(stored, "height"), TRUE);
    } else {
        const results::popup_slot& slot = slots_[std::min(next_slot_, slots_.size() - 1)];
        popup->MoveWindow(slot.x, slot.y, slot.width, slot.height, TRUE);
        ++next_slot_;
    }
    popup->UpdateAnchor();
    // A second pop-up of one key is dropped again; the slot it took stays used.
    m_popups.try_emplace(key, std::move(popup));
}

Json::Value MeasurementDisplayTab::EvaluateTolerance(Json::Value entry)
{
    const ProbingApplication* app = probing_app();
    return results::evaluate_tolerance(std::move(entry), !app || app->settings.use_deviation_data_format);
}

void MeasurementDisplayTab::RememberEntityLevels()
{
    m_entity_levels.clear();
    probing::cam::EntityLookupScope scope;
    for (const auto& [key, ids] : m_feature_entities)
        for (int id : ids)
            if (const DB_LIST_ENT* found = probing::cam::FindEntityEntry(id))
                m_entity_levels.emplace_back(id, found->e.h.level);
}
