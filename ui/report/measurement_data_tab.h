// The first page of the measurement report panel: a row for every stored result set, the
// load button with its dialog, and the rows' delete buttons.
#pragma once

#include "ui/report/load_measurement_results.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/tab_dialog.h"

#include <memory>
#include <string>
#include <vector>

namespace Json {
class Value;
}

// The controls of one result set: delete button, frame, three captions and three values.
class ResultSetRow {
public:
    // Creates the controls on `page` for the set at list position `position`.
    ResultSetRow(CWnd& page, const Json::Value& set, int position);
    ~ResultSetRow();
    ResultSetRow(const ResultSetRow&) = delete;
    ResultSetRow& operator=(const ResultSetRow&) = delete;

    void Layout(const CRect& area);
    static int Height();
    // The values a row shows of a set: its name; its date and time joined by a blank; the
    // number of its entries.
    static std::vector<std::wstring> ValueTexts(const Json::Value& set);

    int position;
    CustomIconMessageButton delete_button{toolkit::WM_DELETE_RESULT_SET, 1, 0};
    CStatic frame;
    WStaticTransparent name_caption, date_caption, count_caption;
    WStaticTransparent name_value, date_value, count_value;
};

class MeasurementDataTab : public TabDialog {
public:
    static constexpr UINT template_id = 5021;
    static constexpr int load_button_id = 5005;

    MeasurementDataTab();
    ~MeasurementDataTab() override;
    UINT GetTemplateId() const override { return template_id; }
    BOOL OnInitDialog() override;
    void LayoutControls();
    // A row for every listed GUID whose text reads as a set, in list order.
    void RebuildRows();

    StaticHeader header;
    CustomIconMessageButton load_button;
    LoadMeasurementResults load_dialog;
    std::vector<std::unique_ptr<ResultSetRow>> rows;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnContextMenu(CWnd* window, CPoint point) override {}
    afx_msg LRESULT OnPageMessage(WPARAM code, LPARAM);
    afx_msg LRESULT OnResultSetAccepted(WPARAM, LPARAM);
    afx_msg LRESULT OnDeleteResultSet(WPARAM, LPARAM position);
    afx_msg LRESULT OnRefresh(WPARAM, LPARAM);
    afx_msg void OnLoadButton();
    DECLARE_MESSAGE_MAP()
};
