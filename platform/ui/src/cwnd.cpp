#include <afxwin.h>

BOOL CWnd::EnableWindow(BOOL enable) {
    const BOOL was_disabled = enabled_ ? FALSE : TRUE;
    enabled_ = enable != FALSE;
    return was_disabled;
}

BOOL CWnd::IsWindowEnabled() const { return enabled_ ? TRUE : FALSE; }
