// The information pop-up of a measured result: a small captioned window over the graphics
// view with a colour bar in the result's tolerance colour, its operation number and its
// deviation. Its owner (the display tab) hears of moves and clicks by posted messages.
#pragma once

#include "ui/toolkit/static_controls.h"
#include "utility/vector_2d.h"
#include "utility/vector_3d.h"

#include <afxwin.h>

#include <json/value.h>

class InfoPopup : public CDialog {
public:
    static constexpr UINT template_id = 5039;
    explicit InfoPopup(CWnd* parent);
    ~InfoPopup() override;

    // Texts, colour and ids from a result entry; nothing is laid out or redrawn.
    void SetResult(Json::Value entry);
    // The bar and the two lines in the client area, at least 120 wide; redraws once.
    void Layout();
    // The centre of the window, from the graphics view's left and bottom edges; unchanged
    // while the host has no current view.
    void UpdateAnchor();
    void SetTarget(const utility::vector_3d& point);

    WStaticTransparent m_operation_label;
    WStaticTransparent m_operation_value;
    WStaticTransparent m_deviation_label;
    WStaticTransparent m_deviation_value;
    utility::vector_2d m_anchor;
    utility::vector_3d m_target;
    StaticBox m_swatch;
    int m_op_id = -1;
    int m_cut_id = -1;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override { ShowWindow(SW_HIDE); }
    void OnCancel() override { ShowWindow(SW_HIDE); }

    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnExitSizeMove() override;
    void OnSetFocus(CWnd* old) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    DECLARE_MESSAGE_MAP()

private:
    void post_to_owner(UINT message, WPARAM w, LPARAM l);
};
