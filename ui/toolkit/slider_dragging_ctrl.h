// A slider that tells its parent when dragging starts and ends.
#pragma once

#include <afxcmn.h>

class SliderDraggingCtrl : public CSliderCtrl {
protected:
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnKillFocus(CWnd* next) override;
    DECLARE_MESSAGE_MAP()
};
