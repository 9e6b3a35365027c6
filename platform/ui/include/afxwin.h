// Headless stand-in for the MFC window classes the add-in uses: CWnd with its message tables,
// CDialog and data exchange, the thin control wrappers, CMenu, the GDI wrappers and the module
// calls. Wide texts are std::wstring wherever MFC takes a CString.
//
// Choices of this stand-in:
// - A CWnd is attached to a window by Attach (no subclassing), by SubclassWindow /
//   SubclassDlgItem / DDX_Control (the window procedure is replaced; the old one is the class
//   procedure that Default() runs), or while it creates the window (Create, CreateEx,
//   CDialog::Create / DoModal: attached before the window's first message). Attaching an object
//   to the window it is already attached to does nothing. At WM_NCDESTROY the object is detached
//   and PostNcDestroy runs.
// - Message tables are searched from the most derived class to its bases; the first entry that
//   matches handles the message. The ON_WM_... entries call the virtual On... members, whose
//   CWnd versions run Default().
// - Reflection: for WM_COMMAND from a control, WM_NOTIFY, WM_CTLCOLOR... and WM_DRAWITEM /
//   WM_MEASUREITEM of a control, the child's object (OnChildNotify, the reflected entries) is
//   asked before the parent's own entries. A plain reflected entry keeps the message from the
//   parent; an _EX entry answering FALSE, or a reflected colour handler answering a null brush,
//   passes it on to the parent.
// - Owner-drawn menu items (ODT_MENU) that reach a window without an entry of its own for them:
//   WM_DRAWITEM goes to the CMenu object of the item's menu (the hwndItem of the record) when that
//   menu has one, else to the CMenu of the menu being tracked (CMenu::TrackPopupMenu);
//   WM_MEASUREITEM, which names no menu, goes to the CMenu of the submenu holding the item id when
//   that submenu has one, else to the tracked menu's CMenu.
// - PreTranslateMessage runs from the message's window outward through its parents (the owner of
//   a top-level window ends the walk); the first TRUE consumes the message. It is the window
//   layer's pre-translate hook, so every loop runs it for posted and input messages.
// - A CWnd never attached to a window keeps its enabled state itself (EnableWindow,
//   IsWindowEnabled), as the host's main window object of a test does.
#pragma once

#include <afx_font.h>
#include <commctrl.h>
#include <windows.h>

#include <cstdarg>
#include <string>

class CWnd;
class CDC;
class CMenu;
class CDataExchange;
struct IDispatch;
using LPDISPATCH = IDispatch*;
using DISPID = long;
using VARTYPE = unsigned short;
using BSTR = wchar_t*;
struct VARIANT {
    VARTYPE vt;
    BSTR bstrVal;
    LONG lVal;
    short boolVal;
};
constexpr VARTYPE VT_EMPTY = 0;
constexpr VARTYPE VT_I4 = 3;
constexpr VARTYPE VT_BSTR = 8;
constexpr VARTYPE VT_BOOL = 11;
constexpr WORD DISPATCH_METHOD = 1;
constexpr WORD DISPATCH_PROPERTYPUT = 4;
// Parameter kinds of InvokeHelper, one byte each in a text.
#define VTS_I4 "\x03"
#define VTS_BSTR "\x08"
#define VTS_BOOL "\x0B"
#define VTS_PVARIANT "\x4C"
#define VTS_DISPATCH "\x09"
#define VTS_NONE ""

#define afx_msg

// Geometry values.
class CPoint : public POINT {
public:
    CPoint() : POINT{0, 0} {}
    CPoint(int x0, int y0) : POINT{x0, y0} {}
    CPoint(POINT p) : POINT(p) {}
    explicit CPoint(LPARAM lparam) : POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)} {}
    bool operator==(const POINT& o) const { return x == o.x && y == o.y; }
    CPoint operator+(POINT o) const { return {x + o.x, y + o.y}; }
    CPoint operator-(POINT o) const { return {x - o.x, y - o.y}; }
};

class CSize : public SIZE {
public:
    CSize() : SIZE{0, 0} {}
    CSize(int cx0, int cy0) : SIZE{cx0, cy0} {}
    CSize(SIZE s) : SIZE(s) {}
    bool operator==(const SIZE& o) const { return cx == o.cx && cy == o.cy; }
};

class CRect : public RECT {
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& r) : RECT(r) {}
    CRect(POINT p, SIZE s) : RECT{p.x, p.y, p.x + s.cx, p.y + s.cy} {}
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return {Width(), Height()}; }
    CPoint TopLeft() const { return {left, top}; }
    CPoint BottomRight() const { return {right, bottom}; }
    CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
    BOOL IsRectEmpty() const { return ::IsRectEmpty(this); }
    BOOL PtInRect(POINT p) const { return ::PtInRect(this, p); }
    void SetRect(int l, int t, int r, int b) { *this = CRect(l, t, r, b); }
    void SetRectEmpty() { *this = CRect(); }
    void OffsetRect(int dx, int dy) { ::OffsetRect(this, dx, dy); }
    void InflateRect(int dx, int dy) { ::InflateRect(this, dx, dy); }
    void DeflateRect(int dx, int dy) { ::InflateRect(this, -dx, -dy); }
    void MoveToXY(int x, int y) { ::OffsetRect(this, x - left, y - top); }
    BOOL IntersectRect(LPCRECT a, LPCRECT b) { return ::IntersectRect(this, a, b); }
    BOOL UnionRect(LPCRECT a, LPCRECT b) { return ::UnionRect(this, a, b); }
    bool operator==(const RECT& o) const { return ::EqualRect(this, &o) != FALSE; }
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
};

// GDI object wrappers.
class CBrush {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }
    ~CBrush() { DeleteObject(); }
    CBrush(const CBrush&) = delete;
    CBrush& operator=(const CBrush&) = delete;
    BOOL CreateSolidBrush(COLORREF colour);
    BOOL DeleteObject();
    HBRUSH GetSafeHandle() const { return m_hObject; }
    operator HBRUSH() const { return m_hObject; }
    HBRUSH m_hObject = nullptr;
};

class CDC {
public:
    CDC() = default;
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    // A temporary object for a DC handle, kept until the DC is released or the layer reset.
    static CDC* FromHandle(HDC dc);
    BOOL Attach(HDC dc);
    HDC Detach();
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }

    CFont* SelectObject(CFont* font);
    CBrush* SelectObject(CBrush* brush);
    HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
    COLORREF SetTextColor(COLORREF colour) { return ::SetTextColor(m_hDC, colour); }
    COLORREF SetBkColor(COLORREF colour) { return ::SetBkColor(m_hDC, colour); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    void FillRect(LPCRECT rect, CBrush* brush) { ::FillRect(m_hDC, rect, brush ? brush->m_hObject : nullptr); }
    void FillSolidRect(LPCRECT rect, COLORREF colour);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);
    void FrameRect(LPCRECT rect, CBrush* brush) { ::FrameRect(m_hDC, rect, brush ? brush->m_hObject : nullptr); }
    BOOL Rectangle(LPCRECT r) { return ::Rectangle(m_hDC, r->left, r->top, r->right, r->bottom); }
    int DrawText(const std::wstring& text, LPRECT rect, UINT format);
    BOOL TextOut(int x, int y, const std::wstring& text);
    CSize GetTextExtent(const std::wstring& text) const;
    BOOL GetTextMetrics(TEXTMETRICW* metrics) const { return ::GetTextMetricsW(m_hDC, metrics); }
    int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }
    BOOL BitBlt(int x, int y, int cx, int cy, CDC* source, int x1, int y1, DWORD rop);

    HDC m_hDC = nullptr;
};

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;
    PAINTSTRUCT m_ps{};
    HWND m_hWnd;
};

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* window);
    ~CClientDC() override;
    HWND m_hWnd;
};

// Message tables. An entry matches a message (and for commands and notifications a code and a
// range of control ids); its function runs the handler and answers whether it handled it.
constexpr UINT WM_REFLECT_BASE = 0xBC00;
constexpr UINT WM_CTLCOLOR = 0x0019;  // the reflected colour message (all WM_CTLCOLOR... kinds)
constexpr UINT CTLCOLOR_MSGBOX = 0;
constexpr UINT CTLCOLOR_EDIT = 1;
constexpr UINT CTLCOLOR_LISTBOX = 2;
constexpr UINT CTLCOLOR_BTN = 3;
constexpr UINT CTLCOLOR_DLG = 4;
constexpr UINT CTLCOLOR_SCROLLBAR = 5;
constexpr UINT CTLCOLOR_STATIC = 6;
constexpr UINT afx_event_message = 0xBBFF;  // control-site event entries

struct AFX_MSGMAP_ENTRY {
    UINT message;
    UINT code;
    UINT first_id;
    UINT last_id;
    BOOL (*call)(CWnd* self, WPARAM wparam, LPARAM lparam, LRESULT* result);
};
struct AFX_MSGMAP {
    const AFX_MSGMAP* (*base)();
    const AFX_MSGMAP_ENTRY* entries;  // ends with an entry of message 0 and no function
};

#define DECLARE_MESSAGE_MAP()                              \
protected:                                                 \
    static const AFX_MSGMAP* GetThisMessageMap();          \
    const AFX_MSGMAP* GetMessageMap() const override;      \
                                                           \
private:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                               \
        using ThisClass = theClass;                                                 \
        using TheBaseClass = baseClass;                                             \
        static const AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                   \
    {0, 0, 0, 0, nullptr}                                   \
    }                                                       \
    ;                                                       \
    static const AFX_MSGMAP map{&TheBaseClass::GetThisMessageMap, entries}; \
    return &map;                                            \
    }

#define AFX_SELF (static_cast<ThisClass*>(self))
#define AFX_ENTRY(message, code, first, last, body) \
    {message, code, first, last, [](CWnd* self, WPARAM wparam, LPARAM lparam, LRESULT* result) -> BOOL { body }},

// Commands and control notifications (WM_COMMAND).
#define ON_COMMAND(id, fn) AFX_ENTRY(WM_COMMAND, 0, id, id, (void)wparam; (void)lparam; (void)result; (AFX_SELF->*(fn))(); return TRUE;)
#define ON_COMMAND_RANGE(first, last, fn) \
    AFX_ENTRY(WM_COMMAND, 0, first, last, (void)lparam; (void)result; (AFX_SELF->*(fn))(LOWORD(wparam)); return TRUE;)
#define ON_CONTROL(code, id, fn) AFX_ENTRY(WM_COMMAND, code, id, id, (void)wparam; (void)lparam; (void)result; (AFX_SELF->*(fn))(); return TRUE;)
#define ON_CONTROL_RANGE(code, first, last, fn) \
    AFX_ENTRY(WM_COMMAND, code, first, last, (void)lparam; (void)result; (AFX_SELF->*(fn))(LOWORD(wparam)); return TRUE;)
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_SELENDOK(id, fn) ON_CONTROL(CBN_SELENDOK, id, fn)
#define ON_CBN_SELENDCANCEL(id, fn) ON_CONTROL(CBN_SELENDCANCEL, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_CLOSEUP(id, fn) ON_CONTROL(CBN_CLOSEUP, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
// Notifications (WM_NOTIFY): handler (NMHDR*, LRESULT*); _EX: (UINT id, NMHDR*, LRESULT*) -> BOOL.
#define ON_NOTIFY(code, id, fn) \
    AFX_ENTRY(WM_NOTIFY, code, id, id, (void)wparam; (AFX_SELF->*(fn))(reinterpret_cast<NMHDR*>(lparam), result); return TRUE;)
#define ON_NOTIFY_RANGE(code, first, last, fn) \
    AFX_ENTRY(WM_NOTIFY, code, first, last, (AFX_SELF->*(fn))(static_cast<UINT>(wparam), reinterpret_cast<NMHDR*>(lparam), result); return TRUE;)
#define ON_NOTIFY_EX(code, id, fn) \
    AFX_ENTRY(WM_NOTIFY, code, id, id, return (AFX_SELF->*(fn))(static_cast<UINT>(wparam), reinterpret_cast<NMHDR*>(lparam), result);)
// Reflected entries, in the child's table.
#define ON_NOTIFY_REFLECT(code, fn) \
    AFX_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0xFFFFFFFF, (void)wparam; (AFX_SELF->*(fn))(reinterpret_cast<NMHDR*>(lparam), result); return TRUE;)
#define ON_NOTIFY_REFLECT_EX(code, fn) \
    AFX_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0xFFFFFFFF, (void)wparam; return (AFX_SELF->*(fn))(reinterpret_cast<NMHDR*>(lparam), result);)
#define ON_CONTROL_REFLECT(code, fn) \
    AFX_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0xFFFFFFFF, (void)wparam; (void)lparam; (void)result; (AFX_SELF->*(fn))(); return TRUE;)
#define ON_CONTROL_REFLECT_EX(code, fn) \
    AFX_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0xFFFFFFFF, (void)wparam; (void)lparam; (void)result; return (AFX_SELF->*(fn))();)
#define ON_CBN_SELCHANGE_REFLECT(fn) ON_CONTROL_REFLECT(CBN_SELCHANGE, fn)
// Any message: handler (WPARAM, LPARAM) -> LRESULT.
#define ON_MESSAGE(message, fn) \
    AFX_ENTRY(message, 0, 0, 0xFFFFFFFF, *result = (AFX_SELF->*(fn))(wparam, lparam); return TRUE;)
#define ON_THREAD_MESSAGE(message, fn) ON_MESSAGE(message, fn)
// Control-site events: handler (LPDISPATCH, VARIANT*) or (); `params` is not used.
#define ON_EVENT(theClass, id, dispid, fn, params) \
    AFX_ENTRY(afx_event_message, static_cast<UINT>(dispid), id, id, (void)result; return afx_call_event(AFX_SELF, fn, wparam, lparam);)
#define BEGIN_EVENTSINK_MAP(theClass, baseClass)
#define END_EVENTSINK_MAP()
#define DECLARE_EVENTSINK_MAP()

// The window message handlers (virtual members of CWnd).
#define AFX_WM(message, call) AFX_ENTRY(message, 0, 0, 0xFFFFFFFF, (void)wparam; (void)lparam; (void)result; call; return TRUE;)
#define AFX_WM_R(message, call) AFX_ENTRY(message, 0, 0, 0xFFFFFFFF, (void)wparam; (void)lparam; *result = (call); return TRUE;)
#define ON_WM_CREATE() AFX_WM_R(WM_CREATE, AFX_SELF->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lparam)))
#define ON_WM_SIZE() AFX_WM(WM_SIZE, AFX_SELF->OnSize(static_cast<UINT>(wparam), LOWORD(lparam), HIWORD(lparam)))
#define ON_WM_MOVE() AFX_WM(WM_MOVE, AFX_SELF->OnMove(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)))
// The sender comes typed as CScrollBar* whatever control it is (a slider too, which handlers
// cast back), so it is reinterpreted: a checked downcast of a slider would be undefined.
#define ON_WM_HSCROLL() \
    AFX_WM(WM_HSCROLL, AFX_SELF->OnHScroll(LOWORD(wparam), HIWORD(wparam), reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(lparam)))))
#define ON_WM_VSCROLL() \
    AFX_WM(WM_VSCROLL, AFX_SELF->OnVScroll(LOWORD(wparam), HIWORD(wparam), reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(lparam)))))
#define ON_WM_MOUSEWHEEL() \
    AFX_WM_R(WM_MOUSEWHEEL, AFX_SELF->OnMouseWheel(GET_KEYSTATE_WPARAM(wparam), GET_WHEEL_DELTA_WPARAM(wparam), CPoint(lparam)))
#define ON_WM_MOUSEMOVE() AFX_WM(WM_MOUSEMOVE, AFX_SELF->OnMouseMove(static_cast<UINT>(wparam), CPoint(lparam)))
#define ON_WM_MOUSELEAVE() AFX_WM(WM_MOUSELEAVE, AFX_SELF->OnMouseLeave())
#define ON_WM_LBUTTONDOWN() AFX_WM(WM_LBUTTONDOWN, AFX_SELF->OnLButtonDown(static_cast<UINT>(wparam), CPoint(lparam)))
#define ON_WM_LBUTTONUP() AFX_WM(WM_LBUTTONUP, AFX_SELF->OnLButtonUp(static_cast<UINT>(wparam), CPoint(lparam)))
#define ON_WM_LBUTTONDBLCLK() AFX_WM(WM_LBUTTONDBLCLK, AFX_SELF->OnLButtonDblClk(static_cast<UINT>(wparam), CPoint(lparam)))
#define ON_WM_RBUTTONDOWN() AFX_WM(WM_RBUTTONDOWN, AFX_SELF->OnRButtonDown(static_cast<UINT>(wparam), CPoint(lparam)))
#define ON_WM_RBUTTONUP() AFX_WM(WM_RBUTTONUP, AFX_SELF->OnRButtonUp(static_cast<UINT>(wparam), CPoint(lparam)))
#define ON_WM_RBUTTONDBLCLK() AFX_WM(WM_RBUTTONDBLCLK, AFX_SELF->OnRButtonDblClk(static_cast<UINT>(wparam), CPoint(lparam)))
#define ON_WM_SETFOCUS() AFX_WM(WM_SETFOCUS, AFX_SELF->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wparam))))
#define ON_WM_KILLFOCUS() AFX_WM(WM_KILLFOCUS, AFX_SELF->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wparam))))
#define ON_WM_TIMER() AFX_WM(WM_TIMER, AFX_SELF->OnTimer(static_cast<UINT_PTR>(wparam)))
#define ON_WM_ERASEBKGND() AFX_WM_R(WM_ERASEBKGND, AFX_SELF->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wparam))))
#define ON_WM_PAINT() AFX_WM(WM_PAINT, AFX_SELF->OnPaint())
#define ON_WM_CTLCOLOR()                                                                                          \
    AFX_ENTRY(WM_CTLCOLOR, 0, 0, 0xFFFFFFFF,                                                                      \
              *result = reinterpret_cast<LRESULT>(AFX_SELF->OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wparam)), \
                                                                       CWnd::FromHandle(reinterpret_cast<HWND>(lparam)), \
                                                                       afx_ctlcolor_kind())); return TRUE;)
#define ON_WM_CTLCOLOR_REFLECT()                                                                              \
    AFX_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0xFFFFFFFF, (void)lparam;                                   \
              HBRUSH brush = AFX_SELF->CtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wparam)), afx_ctlcolor_kind()); \
              *result = reinterpret_cast<LRESULT>(brush); return brush != nullptr;)
#define ON_WM_DRAWITEM() \
    AFX_WM(WM_DRAWITEM, AFX_SELF->OnDrawItem(static_cast<int>(wparam), reinterpret_cast<LPDRAWITEMSTRUCT>(lparam)))
#define ON_WM_MEASUREITEM() \
    AFX_WM(WM_MEASUREITEM, AFX_SELF->OnMeasureItem(static_cast<int>(wparam), reinterpret_cast<LPMEASUREITEMSTRUCT>(lparam)))
#define ON_WM_CONTEXTMENU() \
    AFX_WM(WM_CONTEXTMENU, AFX_SELF->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(wparam)), CPoint(lparam)))
#define ON_WM_DESTROY() AFX_WM(WM_DESTROY, AFX_SELF->OnDestroy())
#define ON_WM_CLOSE() AFX_WM(WM_CLOSE, AFX_SELF->OnClose())
#define ON_WM_GETMINMAXINFO() AFX_WM(WM_GETMINMAXINFO, AFX_SELF->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lparam)))
#define ON_WM_SYSCOMMAND() AFX_WM(WM_SYSCOMMAND, AFX_SELF->OnSysCommand(static_cast<UINT>(wparam), lparam))
#define ON_WM_EXITSIZEMOVE() AFX_WM(WM_EXITSIZEMOVE, AFX_SELF->OnExitSizeMove())
#define ON_WM_SHOWWINDOW() AFX_WM(WM_SHOWWINDOW, AFX_SELF->OnShowWindow(static_cast<BOOL>(wparam), static_cast<UINT>(lparam)))

using LPCREATESTRUCT = CREATESTRUCTW*;
constexpr WORD EN_CHANGE = 0x0300;

class CScrollBar;

class CWnd {
public:
    CWnd() = default;
    // Unhooks the window and destroys it when it is still there.
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The object attached to a window; FromHandle makes a temporary one for a window without
    // (kept until that window is destroyed or the layer reset); null for a null handle.
    static CWnd* FromHandle(HWND window);
    static CWnd* FromHandlePermanent(HWND window);
    static CWnd* GetFocus() { return FromHandle(::GetFocus()); }
    BOOL Attach(HWND window);
    HWND Detach();
    BOOL SubclassWindow(HWND window);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // Creation; without a class name the window is of class "AfxWnd" (DefWindowProcW).
    virtual BOOL Create(LPCWSTR class_name, LPCWSTR window_name, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id, void* context = nullptr);
    BOOL CreateEx(DWORD ex_style, LPCWSTR class_name, LPCWSTR window_name, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, LPVOID param = nullptr);
    BOOL CreateEx(DWORD ex_style, LPCWSTR class_name, LPCWSTR window_name, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU id_or_menu, LPVOID param = nullptr);
    virtual BOOL DestroyWindow();

    // Messages.
    virtual LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT Default();  // the class procedure with the message being handled
    virtual BOOL OnCommand(WPARAM wparam, LPARAM lparam);
    virtual BOOL OnNotify(WPARAM wparam, LPARAM lparam, LRESULT* result);
    // Offered by the parent's default handling; runs the reflected entries.
    virtual BOOL OnChildNotify(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
    BOOL ReflectChildNotify(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual void PostNcDestroy() {}
    virtual BOOL OnInitDialog() { return TRUE; }  // reached for dialogs only
    LRESULT SendMessage(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) { return ::SendMessageW(m_hWnd, message, wparam, lparam); }
    BOOL PostMessage(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) { return ::PostMessageW(m_hWnd, message, wparam, lparam); }
    void SendMessageToDescendants(UINT message, WPARAM wparam = 0, LPARAM lparam = 0, BOOL deep = TRUE);

    // Relations.
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    int SetDlgCtrlID(int id) { return static_cast<int>(::SetWindowLongPtrW(m_hWnd, GWLP_ID, id)); }
    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    CWnd* SetParent(CWnd* parent) { return FromHandle(::SetParent(m_hWnd, parent ? parent->m_hWnd : nullptr)); }
    CWnd* GetOwner() const;  // the owner set, else the parent
    void SetOwner(CWnd* owner) { owner_ = owner ? owner->m_hWnd : nullptr; }
    CWnd* GetTopLevelParent() const;
    CWnd* GetWindow(UINT relation) const { return FromHandle(::GetWindow(m_hWnd, relation)); }
    CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;

    // Styles and state.
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE)); }
    DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)); }
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    // Returns whether the window was disabled before the call, as Win32 does.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }  // with all its ancestors
    CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }

    // Texts and fonts.
    void SetWindowTextW(const std::wstring& text) { ::SetWindowTextW(m_hWnd, text.c_str()); }
    void GetWindowTextW(std::wstring& text) const;
    std::wstring GetWindowTextW() const;
    int GetWindowTextLengthW() const { return ::GetWindowTextLengthW(m_hWnd); }
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;  // null for a window never given a font

    // Geometry and painting.
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE) { ::MoveWindow(m_hWnd, x, y, width, height, repaint); }
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags);
    void GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
    void GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
    void ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }
    void ClientToScreen(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
    void ScreenToClient(LPRECT rect) const;
    void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, rect, erase); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    BOOL RedrawWindow(LPCRECT rect = nullptr, HRGN region = nullptr, UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE) {
        return ::RedrawWindow(m_hWnd, rect, region, flags);
    }
    void ScrollWindow(int dx, int dy, LPCRECT rect = nullptr, LPCRECT clip = nullptr) { ::ScrollWindow(m_hWnd, dx, dy, rect, clip); }
    BOOL SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw = TRUE) { return ::SetScrollInfo(m_hWnd, bar, info, redraw); }
    BOOL GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask = SIF_ALL);
    int GetScrollPos(int bar) const { return ::GetScrollPos(m_hWnd, bar); }
    void ShowScrollBar(UINT bar, BOOL show = TRUE) { ::ShowScrollBar(m_hWnd, static_cast<int>(bar), show); }
    CDC* GetDC();
    int ReleaseDC(CDC* dc);
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC procedure = nullptr) { return ::SetTimer(m_hWnd, id, elapse, procedure); }
    BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
    CWnd* SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
    void CenterWindow(CWnd* alternate = nullptr);

    // Control sites: the call reaches the site of the window layer, which records it.
    // `params` holds one VTS_ byte per argument: VTS_BOOL (int), VTS_I4 (long), VTS_BSTR
    // (const wchar_t*), VTS_PVARIANT / VTS_DISPATCH (a pointer, recorded as an empty text).
    void InvokeHelper(DISPID dispid, WORD flags, VARTYPE result_type, void* result, const char* params, ...);

    // Message handlers (entries ON_WM_...); each runs Default() unless overridden.
    virtual int OnCreate(LPCREATESTRUCT create) { return static_cast<int>(Default()); }
    virtual void OnSize(UINT type, int cx, int cy) { Default(); }
    virtual void OnMove(int x, int y) { Default(); }
    virtual void OnHScroll(UINT code, UINT position, CScrollBar* bar) { Default(); }
    virtual void OnVScroll(UINT code, UINT position, CScrollBar* bar) { Default(); }
    virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint point) { return static_cast<BOOL>(Default()); }
    virtual void OnMouseMove(UINT flags, CPoint point) { Default(); }
    virtual void OnMouseLeave() { Default(); }
    virtual void OnLButtonDown(UINT flags, CPoint point) { Default(); }
    virtual void OnLButtonUp(UINT flags, CPoint point) { Default(); }
    virtual void OnLButtonDblClk(UINT flags, CPoint point) { Default(); }
    virtual void OnRButtonDown(UINT flags, CPoint point) { Default(); }
    virtual void OnRButtonUp(UINT flags, CPoint point) { Default(); }
    virtual void OnRButtonDblClk(UINT flags, CPoint point) { Default(); }
    virtual void OnSetFocus(CWnd* old) { Default(); }
    virtual void OnKillFocus(CWnd* next) { Default(); }
    virtual void OnTimer(UINT_PTR id) { Default(); }
    virtual BOOL OnEraseBkgnd(CDC* dc) { return static_cast<BOOL>(Default()); }
    virtual void OnPaint() { Default(); }
    // Offers the message to the child's reflected colour entry first, then runs Default().
    virtual HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind);
    // Offers a control's item to the child (owner-drawn menu items: see the routing above).
    virtual void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
    virtual void OnMeasureItem(int id, LPMEASUREITEMSTRUCT item);
    virtual void OnContextMenu(CWnd* window, CPoint point) { Default(); }
    virtual void OnDestroy() { Default(); }
    virtual void OnClose() { Default(); }
    virtual void OnGetMinMaxInfo(MINMAXINFO* info) { Default(); }
    virtual void OnSysCommand(UINT id, LPARAM lparam) { Default(); }
    virtual void OnExitSizeMove() { Default(); }
    virtual void OnShowWindow(BOOL show, UINT status) { Default(); }

    HWND m_hWnd = nullptr;

    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const { return GetThisMessageMap(); }

private:
    friend LRESULT CALLBACK afx_window_proc(HWND, UINT, WPARAM, LPARAM);
    void detach_at_destroy();

    WNDPROC super_ = nullptr;  // the procedure before subclassing; null when only attached
    HWND owner_ = nullptr;
    bool enabled_ = true;      // while not attached
};

// Helpers of the message table macros.
UINT afx_ctlcolor_kind();  // CTLCOLOR_... of the colour message being handled
template <class T>
BOOL afx_call_event(T* self, void (T::*fn)(LPDISPATCH, VARIANT*), WPARAM wparam, LPARAM lparam) {
    (self->*fn)(reinterpret_cast<LPDISPATCH>(wparam), reinterpret_cast<VARIANT*>(lparam));
    return TRUE;
}
template <class T>
BOOL afx_call_event(T* self, void (T::*fn)(), WPARAM, LPARAM) {
    (self->*fn)();
    return TRUE;
}

// Data exchange.
class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL save) : m_bSaveAndValidate(save), m_pDlgWnd(dialog) {}
    HWND PrepareCtrl(int id);  // the control's window; null when missing
    // Ends the exchange at once: the dialog's UpdateData answers FALSE. The exchange routine
    // that calls it has told the user why.
    [[noreturn]] void Fail();
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};
// Attaches the object to the dialog's control `id` unless it is attached already.
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
void DDX_Text(CDataExchange* exchange, int id, std::wstring& value);
void DDX_Check(CDataExchange* exchange, int id, int& value);

class CDialog : public CWnd {
public:
    CDialog() = default;
    explicit CDialog(UINT template_id, CWnd* parent = nullptr) : m_nIDHelp(template_id), m_pParentWnd(parent) {}

    // Modeless: the window from the template in AfxGetResourceHandle's module.
    using CWnd::Create;
    virtual BOOL Create(UINT template_id, CWnd* parent = nullptr);
    // The window layer's modal loop (idle steps included): the EndDialog result, or IDCANCEL
    // when the idle steps run out; -1 when the template is missing.
    virtual INT_PTR DoModal();
    void EndDialog(int result);
    BOOL OnInitDialog() override;  // UpdateData(FALSE); TRUE
    virtual void OnOK();      // UpdateData(TRUE), then EndDialog(IDOK) unless the exchange failed
    virtual void OnCancel();  // EndDialog(IDCANCEL)
    // DoDataExchange in the direction asked; FALSE when the exchange failed (CDataExchange::Fail).
    BOOL UpdateData(BOOL save = TRUE);
    virtual void DoDataExchange(CDataExchange* exchange) {}
    BOOL PreTranslateMessage(MSG* msg) override;  // IsDialogMessageW for its own window
    void NextDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
    void PrevDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
    void GotoDlgCtrl(CWnd* control) { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), 1); }
    void SetDefID(UINT id) { default_id_ = id; }

    UINT m_nIDHelp = 0;  // the template id
    CWnd* m_pParentWnd = nullptr;

protected:
    DECLARE_MESSAGE_MAP()

private:
    UINT default_id_ = IDOK;
};

// Thin control wrappers.
class CButton : public CWnd {
public:
    using CWnd::Create;
    BOOL Create(LPCWSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const { return static_cast<int>(::SendMessageW(m_hWnd, BM_GETCHECK, 0, 0)); }
    void SetCheck(int check) { ::SendMessageW(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(check), 0); }
    UINT GetState() const { return static_cast<UINT>(::SendMessageW(m_hWnd, BM_GETSTATE, 0, 0)); }
    HICON SetIcon(HICON icon) { return reinterpret_cast<HICON>(::SendMessageW(m_hWnd, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon))); }
    HICON GetIcon() const { return reinterpret_cast<HICON>(::SendMessageW(m_hWnd, BM_GETIMAGE, IMAGE_ICON, 0)); }
    UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
    void SetButtonStyle(UINT style, BOOL redraw = TRUE) { ModifyStyle(0xFFFF, style); }
};

class CStatic : public CWnd {
public:
    using CWnd::Create;
    BOOL Create(LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
    HICON SetIcon(HICON icon) { return reinterpret_cast<HICON>(::SendMessageW(m_hWnd, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0)); }
    HBITMAP SetBitmap(HBITMAP bitmap) {
        return reinterpret_cast<HBITMAP>(::SendMessageW(m_hWnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
    }
};

class CEdit : public CWnd {
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetSel(int start, int end, BOOL no_scroll = FALSE) { ::SendMessageW(m_hWnd, EM_SETSEL, static_cast<WPARAM>(start), end); }
    void GetSel(int& start, int& end) const;
    void ReplaceSel(const std::wstring& text, BOOL undo = FALSE) {
        ::SendMessageW(m_hWnd, EM_REPLACESEL, undo, reinterpret_cast<LPARAM>(text.c_str()));
    }
    void SetLimitText(UINT limit) { ::SendMessageW(m_hWnd, EM_SETLIMITTEXT, limit, 0); }
    UINT GetLimitText() const { return static_cast<UINT>(::SendMessageW(m_hWnd, EM_GETLIMITTEXT, 0, 0)); }
    BOOL SetReadOnly(BOOL read_only = TRUE) { return static_cast<BOOL>(::SendMessageW(m_hWnd, EM_SETREADONLY, read_only, 0)); }
};

class CComboBox : public CWnd {
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(const std::wstring& text) { return static_cast<int>(::SendMessageW(m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()))); }
    int InsertString(int index, const std::wstring& text) {
        return static_cast<int>(::SendMessageW(m_hWnd, CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str())));
    }
    int DeleteString(UINT index) { return static_cast<int>(::SendMessageW(m_hWnd, CB_DELETESTRING, index, 0)); }
    void ResetContent() { ::SendMessageW(m_hWnd, CB_RESETCONTENT, 0, 0); }
    int GetCount() const { return static_cast<int>(::SendMessageW(m_hWnd, CB_GETCOUNT, 0, 0)); }
    int GetCurSel() const { return static_cast<int>(::SendMessageW(m_hWnd, CB_GETCURSEL, 0, 0)); }
    int SetCurSel(int index) { return static_cast<int>(::SendMessageW(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0)); }
    void GetLBText(int index, std::wstring& text) const;
    int FindString(int start, const std::wstring& text) const {
        return static_cast<int>(::SendMessageW(m_hWnd, CB_FINDSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text.c_str())));
    }
    DWORD_PTR GetItemData(int index) const { return static_cast<DWORD_PTR>(::SendMessageW(m_hWnd, CB_GETITEMDATA, static_cast<WPARAM>(index), 0)); }
    int SetItemData(int index, DWORD_PTR data) {
        return static_cast<int>(::SendMessageW(m_hWnd, CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
    }
    int SetItemHeight(int index, UINT height) { return static_cast<int>(::SendMessageW(m_hWnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(index), height)); }
    int GetItemHeight(int index) const { return static_cast<int>(::SendMessageW(m_hWnd, CB_GETITEMHEIGHT, static_cast<WPARAM>(index), 0)); }
    BOOL GetDroppedState() const { return static_cast<BOOL>(::SendMessageW(m_hWnd, CB_GETDROPPEDSTATE, 0, 0)); }
    void ShowDropDown(BOOL show = TRUE) { ::SendMessageW(m_hWnd, CB_SHOWDROPDOWN, show, 0); }
    int SetDroppedWidth(UINT width) { return static_cast<int>(::SendMessageW(m_hWnd, CB_SETDROPPEDWIDTH, width, 0)); }
    // Reached by reflection of the parent's WM_DRAWITEM / WM_MEASUREITEM.
    virtual void DrawItem(LPDRAWITEMSTRUCT item) {}
    virtual void MeasureItem(LPMEASUREITEMSTRUCT item) {}
    BOOL OnChildNotify(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
};

class CScrollBar : public CWnd {
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
    int SetScrollPos(int position, BOOL redraw = TRUE) { return ::SetScrollPos(m_hWnd, SB_CTL, position, redraw); }
    void SetScrollRange(int min, int max, BOOL redraw = TRUE) { ::SetScrollRange(m_hWnd, SB_CTL, min, max, redraw); }
    void GetScrollRange(int* min, int* max) const { ::GetScrollRange(m_hWnd, SB_CTL, min, max); }
    BOOL SetScrollInfo(LPSCROLLINFO info, BOOL redraw = TRUE) { return ::SetScrollInfo(m_hWnd, SB_CTL, info, redraw); }
    BOOL GetScrollInfo(LPSCROLLINFO info, UINT mask = SIF_ALL);
};

class CMenu {
public:
    CMenu() = default;
    virtual ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    // The permanent object of a menu (CreatePopupMenu, CreateMenu, Attach); FromHandle makes a
    // temporary one for a menu without.
    static CMenu* FromHandle(HMENU menu);
    static CMenu* FromHandlePermanent(HMENU menu);
    BOOL CreatePopupMenu();
    BOOL CreateMenu();
    BOOL Attach(HMENU menu);
    HMENU Detach();
    BOOL DestroyMenu();
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }
    BOOL AppendMenuW(UINT flags, UINT_PTR id = 0, LPCWSTR item = nullptr) { return ::AppendMenuW(m_hMenu, flags, id, item); }
    BOOL InsertMenuW(UINT position, UINT flags, UINT_PTR id = 0, LPCWSTR item = nullptr) {
        return ::InsertMenuW(m_hMenu, position, flags, id, item);
    }
    BOOL RemoveMenu(UINT item, UINT flags) { return ::RemoveMenu(m_hMenu, item, flags); }
    BOOL DeleteMenu(UINT item, UINT flags) { return ::DeleteMenu(m_hMenu, item, flags); }
    int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
    UINT GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }
    UINT GetMenuState(UINT item, UINT flags) const { return ::GetMenuState(m_hMenu, item, flags); }
    CMenu* GetSubMenu(int position) const { return FromHandle(::GetSubMenu(m_hMenu, position)); }
    UINT CheckMenuItem(UINT item, UINT check) { return ::CheckMenuItem(m_hMenu, item, check); }
    UINT EnableMenuItem(UINT item, UINT enable) { return ::EnableMenuItem(m_hMenu, item, enable); }
    // Runs the window layer's menu loop with this menu as the tracked menu.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);
    virtual void DrawItem(LPDRAWITEMSTRUCT item) {}
    virtual void MeasureItem(LPMEASUREITEMSTRUCT item) {}

    // The CMenu of the menu being tracked; null outside TrackPopupMenu.
    static CMenu* tracked();

    HMENU m_hMenu = nullptr;

private:
    bool owned_ = false;  // created here, destroyed with the object
};

// The MFC application state.
struct AFX_EXTENSION_MODULE {
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
};

// False for a null handle; otherwise records the module as hModule and hResource and sets
// bInitialized. The resource handle (AfxGetResourceHandle) is not touched.
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
// Resets the record to its initial state (not initialised, null handles).
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);
// Releases a library held by the module. Here it only records the handle
// (afx::freed_libraries()) and returns TRUE: FreeLibrary is never called, so the entry
// point of a module that is detaching is never entered again.
BOOL AfxFreeLibrary(HINSTANCE module);

// One process-wide handle, null at start: the module whose resources (dialog templates) are used.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resource);

// The host main window; null when the host has none.
CWnd* AfxGetMainWnd();
// The framework's message box: MessageBoxW owned by the main window (none without one) with
// the host application's name as caption, "Torvane" here; recorded and answered like every box.
int AfxMessageBox(LPCWSTR text, UINT type = MB_OK, UINT help_id = 0);
inline BOOL AfxInitRichEdit2() { return TRUE; }
