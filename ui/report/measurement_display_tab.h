// The Measurement Display page of the measurement report: the toolpaths, feature entities and
// information pop-ups of the stored results, built by the annotation builder when the page is
// refreshed.
#pragma once

#include "report/info_popup_slots.h"
#include "report/result_annotation_builder.h"
#include "ui/toolkit/tab_dialog.h"

#include <json/value.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

class InfoPopup;

class MeasurementDisplayTab : public TabDialog {
public:
    static constexpr UINT template_id = 5024;
    using result_key = probing::measurement_results::result_key;

    MeasurementDisplayTab();
    ~MeasurementDisplayTab() override;
    UINT GetTemplateId() const override { return template_id; }

    // Annotates every result of the stored sets, keeps their toolpaths, feature entities and
    // pop-ups, writes the sets back and remembers the feature entities' levels.
    void BuildResultAnnotations();
    // The entry with its tolerance state computed again, as after a tolerance edit.
    static Json::Value EvaluateTolerance(Json::Value entry);
    // (entity id, level) of every feature entity, in map order and ascending id order.
    void RememberEntityLevels();

    std::map<result_key, toolpath> m_toolpaths;
    std::map<result_key, std::set<int>> m_feature_entities;
    std::map<result_key, std::unique_ptr<InfoPopup>> m_popups;
    std::vector<std::pair<int, int>> m_entity_levels;

protected:
    afx_msg LRESULT OnPageMessage(WPARAM code, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    // A new hidden pop-up for the entry at its stored rectangle or at the next slot.
    void place_popup(const result_key& key, const utility::vector_3d& target, const Json::Value& entry);

    std::vector<probing::measurement_results::popup_slot> slots_;
    std::size_t next_slot_ = 0;
};
