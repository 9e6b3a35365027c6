// CWnd: the handle maps, attaching and subclassing, the message tables and reflection, the
// pre-translate walk and control-site events.
#include "mfc/afx_internal.h"

#include <ui_standin.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace {

// Ties CWnd objects to window handles and sends each window's messages through its object's
// message map. An attached object is found from its handle through ui::detail, while windows
// without one get a temporary wrapper from a map here. afx_window_proc is the entry point:
// WindowProc tries OnWndMsg, which offers control messages to the child's object before the
// parent's own map, and whatever is left goes to the procedure that was there before subclassing.
// The handling stack records the messages in progress so that Default can pass on the innermost
// one. The remaining methods are mostly thin wrappers over the window functions.
struct current_message {
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
};

std::unordered_map<HWND, std::unique_ptr<CWnd>>& temporaries() {
    static auto* map = new std::unordered_map<HWND, std::unique_ptr<CWnd>>;  // never destroyed
    return *map;
}
// A stack, because a handler can cause further messages before it returns; the last entry is the
// one being handled now.
std::vector<current_message> handling;
// Kind of the colour message in progress, counted from WM_CTLCOLORMSGBOX, so WM_CTLCOLORSTATIC
// gives 6. One WM_CTLCOLOR map entry serves the whole group, and this tells the kinds apart.
UINT colour_kind = 0;
// The object waiting for the window that CreateEx is making; null at other times.
CWnd* pending = nullptr;

bool is_colour_message(UINT message) { return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC; }

// Offers a message to the target's object first, then to each ancestor's, until one takes it.
// GetParent returns the owner of an owned popup, so the walk goes on from a dialog to its owner.
// IsWindow is asked at each step because a handler may destroy windows.
BOOL pre_translate_walk(MSG* msg) {
    for (HWND window = msg->hwnd; window && IsWindow(window); window = ::GetParent(window)) {
        if (CWnd* object = CWnd::FromHandlePermanent(window))
            if (object->PreTranslateMessage(msg)) return TRUE;
    }
    return FALSE;
}

void deliver_event(HWND container, int id, long dispid, const std::vector<std::wstring>& args) {
    CWnd* object = CWnd::FromHandlePermanent(container);
    if (!object) return;
    // Events share the message tables: the dispatch id takes the place of the notification code
    // and the control's id that of the command id.
    const AFX_MSGMAP_ENTRY* entry = afx::detail::find_entry(object, afx_event_message, static_cast<UINT>(dispid), static_cast<UINT>(id));
    if (!entry) return;
    std::wstring url = args.empty() ? std::wstring() : args.front();
    // The variant borrows the buffer of the local string, so a handler has to copy the text if it
    // needs it after returning. An event without arguments delivers an empty string.
    VARIANT value{VT_BSTR, url.data(), 0, 0};
    LRESULT result = 0;
    entry->call(object, reinterpret_cast<WPARAM>(::GetDlgItem(container, id)), reinterpret_cast<LPARAM>(&value), &result);
}

// Offers a message to the child's object; true when a reflected entry kept it.
bool reflect_to(CWnd* parent, HWND child, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
    CWnd* object = CWnd::FromHandlePermanent(child);
    // An object is not offered its own message as if it were its child; the parent's map handles
    // that case.
    if (!object || object == parent) return false;
    return object->OnChildNotify(message, wparam, lparam, result) != FALSE;
}

// An item that opens a submenu has no command id of its own, so it is matched by the submenu's
// handle cut to a UINT. An invalid menu has a count of -1 and the loop does not run.
bool menu_holds(HMENU menu, UINT id) {
    for (int i = 0, n = ::GetMenuItemCount(menu); i < n; ++i) {
        const HMENU sub = ::GetSubMenu(menu, i);
        if (sub ? static_cast<UINT>(reinterpret_cast<std::uintptr_t>(sub)) == id : ::GetMenuItemID(menu, i) == id) return true;
    }
    return false;
}

// Depth first, looking at a menu's own items before its submenus, so the first holder wins if an
// id occurs twice.
HMENU holder_of(HMENU menu, UINT id) {
    if (menu_holds(menu, id)) return menu;
    for (int i = 0, n = ::GetMenuItemCount(menu); i < n; ++i)
        if (const HMENU sub = ::GetSubMenu(menu, i))
            if (HMENU found = holder_of(sub, id)) return found;
    return nullptr;
}

void route_menu_draw(LPDRAWITEMSTRUCT item) {
    // For menu items hwndItem carries the menu's handle, not a window. A menu without an object of
    // its own is drawn by the one being tracked.
    CMenu* menu = CMenu::FromHandlePermanent(reinterpret_cast<HMENU>(item->hwndItem));
    if (!menu) menu = CMenu::tracked();
    if (menu) menu->DrawItem(item);
}

// MEASUREITEMSTRUCT names no menu, so the holder is searched for by item id, starting from the
// tracked menu. Without a tracked menu the sizes stay as they came.
void route_menu_measure(LPMEASUREITEMSTRUCT item) {
    CMenu* top = CMenu::tracked();
    if (!top) return;
    CMenu* menu = CMenu::FromHandlePermanent(holder_of(top->m_hMenu, item->itemID));
    (menu ? menu : top)->MeasureItem(item);
}

}  // namespace

namespace afx::detail {

// Runs on every successful Attach; it passes the same two functions each time.
void install_hooks() {
    ui::set_pre_translate_hook(pre_translate_walk);
    ui::set_control_event_handler(deliver_event);
}

void create_with(CWnd* object) {
    pending = object;
    ui::detail::set_creation_hook([](HWND window) {
        if (!pending) return;
        CWnd* target = pending;
        // Cleared before subclassing so that the first window created takes the object, and
        // children made during its creation find nothing pending.
        pending = nullptr;
        target->SubclassWindow(window);
    });
}

// Needed when creation fails before the hook runs; otherwise the next window created would be
// bound to this object.
void created() { pending = nullptr; }

// Searches the object's own class first and then its bases, so a derived entry hides a base entry
// for the same message, code and id. Each table ends at an entry with a null call, and id ranges
// include both ends: 100 to 102 matches 100, 101 and 102.
const AFX_MSGMAP_ENTRY* find_entry(const CWnd* object, UINT message, UINT code, UINT id) {
    for (const AFX_MSGMAP* map = object->GetMessageMap(); map; map = map->base ? map->base() : nullptr)
        for (const AFX_MSGMAP_ENTRY* entry = map->entries; entry->call; ++entry)
            if (entry->message == message && entry->code == code && id >= entry->first_id && id <= entry->last_id)
                return entry;
    return nullptr;
}

}  // namespace afx::detail

LRESULT CALLBACK afx_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    CWnd* object = CWnd::FromHandlePermanent(window);
    if (!object) return ::DefWindowProcW(window, message, wparam, lparam);
    handling.push_back({message, wparam, lparam});
    const LRESULT result = object->WindowProc(message, wparam, lparam);
    handling.pop_back();
    // WM_NCDESTROY is the last message a window gets. The attachment is compared again before
    // object is used, because a handler may have detached or deleted it meanwhile.
    if (message == WM_NCDESTROY && CWnd::FromHandlePermanent(window) == object) object->detach_at_destroy();
    return result;
}

// End of each search through the bases: no base map, and a table holding just its terminator.
const AFX_MSGMAP* CWnd::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map{nullptr, entries};
    return &map;
}

CWnd::~CWnd() {
    if (!m_hWnd) return;
    const HWND window = m_hWnd;
    // Read before detaching, which clears it. A temporary wrapper is not the attached object, so
    // its end leaves the window alive.
    const bool attached = FromHandlePermanent(window) == this;
    // Detached before the window is destroyed, so the messages sent during destruction go to the
    // original procedure and not to a half-destroyed object.
    UnsubclassWindow();
    m_hWnd = nullptr;
    if (attached && IsWindow(window)) ::DestroyWindow(window);
}

CWnd* CWnd::FromHandlePermanent(HWND window) { return static_cast<CWnd*>(ui::detail::attached_object(window)); }

// Prefers the attached object, then an existing wrapper, then makes one. Wrappers belong to the
// map, so callers must not delete them, nor keep them long: a later sweep or Attach can free them.
CWnd* CWnd::FromHandle(HWND window) {
    if (!window || !IsWindow(window)) return nullptr;
    if (CWnd* object = FromHandlePermanent(window)) return object;
    auto& temps = temporaries();
    if (auto found = temps.find(window); found != temps.end()) return found->second.get();
    // The sweep runs once there are more than 512 wrappers and drops those whose window is gone.
    // The handle is nulled first so that the wrapper's destructor returns at once.
    if (temps.size() > 512)
        std::erase_if(temps, [](auto& entry) {
            if (IsWindow(entry.first)) return false;
            entry.second->m_hWnd = nullptr;
            return true;
        });
    auto object = std::make_unique<CWnd>();
    object->m_hWnd = window;
    return temps.emplace(window, std::move(object)).first->second.get();
}

// One object per window and one window per object: a null handle, an object in use or a window
// already taken is refused. A temporary wrapper for the window is freed, which ends pointers to it
// handed out by FromHandle.
BOOL CWnd::Attach(HWND window) {
    if (!window || m_hWnd || FromHandlePermanent(window)) return FALSE;
    if (auto found = temporaries().find(window); found != temporaries().end()) {
        found->second->m_hWnd = nullptr;
        temporaries().erase(found);
    }
    m_hWnd = window;
    ui::detail::attach_object(window, this);
    afx::detail::install_hooks();
    return TRUE;
}

// Puts the saved procedure back while the window still exists, then unlinks both sides. The
// attachment is cleared just if it points here, so a temporary wrapper cannot undo another
// object's.
HWND CWnd::Detach() {
    const HWND window = m_hWnd;
    if (!window) return nullptr;
    if (super_ && IsWindow(window)) ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(super_));
    super_ = nullptr;
    if (FromHandlePermanent(window) == this) ui::detail::attach_object(window, nullptr);
    m_hWnd = nullptr;
    return window;
}

BOOL CWnd::SubclassWindow(HWND window) {
    // Repeating the call for the same window succeeds; without this line Attach would refuse it,
    // since m_hWnd is already set.
    if (m_hWnd == window && window && FromHandlePermanent(window) == this) return TRUE;
    if (!IsWindow(window) || !Attach(window)) return FALSE;
    // The old procedure has to be saved before it is replaced, as DefWindowProc and Detach depend
    // on it.
    super_ = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC));
    ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&afx_window_proc));
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (!parent) return FALSE;
    const HWND control = ::GetDlgItem(parent->m_hWnd, static_cast<int>(id));
    // Accepts a control that this object already holds, for instance when a dialog binds its
    // members more than once.
    if (m_hWnd && m_hWnd == control) return TRUE;
    return control ? SubclassWindow(control) : FALSE;
}

HWND CWnd::UnsubclassWindow() { return Detach(); }

// Detaches first, so PostNcDestroy sees a null m_hWnd. It comes last because an override may
// delete the object.
void CWnd::detach_at_destroy() {
    Detach();
    PostNcDestroy();
}

BOOL CWnd::Create(LPCWSTR class_name, LPCWSTR window_name, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void*) {
    return CreateEx(0, class_name, window_name, style, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD ex_style, LPCWSTR class_name, LPCWSTR window_name, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param) {
    // Turns edges into a size: left 10, top 20, right 110, bottom 70 becomes 100 by 50 at (10,
    // 20). The id travels in the menu argument, as CreateWindowEx expects for a child window.
    return CreateEx(ex_style, class_name, window_name, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), param);
}

BOOL CWnd::CreateEx(DWORD ex_style, LPCWSTR class_name, LPCWSTR window_name, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU id_or_menu, LPVOID param) {
    if (m_hWnd) return FALSE;
    if (!class_name) {
        WNDCLASSW info;
        // Without a class name a shared class is used, registered the first time it is needed. Its
        // procedure does just the default handling, which becomes super_ once the object
        // subclasses the window.
        if (!GetClassInfoW(nullptr, L"AfxWnd", &info)) {
            WNDCLASSW window_class{};
            window_class.lpfnWndProc = ::DefWindowProcW;
            window_class.lpszClassName = L"AfxWnd";
            RegisterClassW(&window_class);
        }
        class_name = L"AfxWnd";
    }
    // The object has to be pending before CreateWindowExW, because the creation hook subclasses
    // the window during that call and not after it.
    afx::detail::create_with(this);
    const HWND window = CreateWindowExW(ex_style, class_name, window_name, style, x, y, width, height, parent,
                                        id_or_menu, nullptr, param);
    afx::detail::created();
    // Also fails if the object was not bound to the new window, or lost it again during creation.
    return window && m_hWnd == window;
}

BOOL CWnd::DestroyWindow() { return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wparam, lparam, &result)) result = DefWindowProc(message, wparam, lparam);
    return result;
}

// Goes to the procedure saved by SubclassWindow, which gives a subclassed control its normal
// behaviour; an object that was just attached has none and gets the system default.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    if (super_) return ::CallWindowProcW(super_, m_hWnd, message, wparam, lparam);
    return ::DefWindowProcW(m_hWnd, message, wparam, lparam);
}

// Passes on the message with the arguments it arrived with, whatever the handler did to its own
// copies. Outside any message it returns 0.
LRESULT CWnd::Default() {
    if (handling.empty()) return 0;
    const current_message now = handling.back();
    return DefWindowProc(now.message, now.wparam, now.lparam);
}

UINT afx_ctlcolor_kind() { return colour_kind; }

BOOL CWnd::OnWndMsg(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
    using afx::detail::find_entry;
    switch (message) {
    case WM_COMMAND: return OnCommand(wparam, lparam);
    case WM_NOTIFY: return OnNotify(wparam, lparam, result);
    case WM_DRAWITEM: {
        auto* item = reinterpret_cast<LPDRAWITEMSTRUCT>(lparam);
        // Order matters: the control's own object first, then this window's map, and for menus
        // last the menu object. Returning FALSE sends the message on to DefWindowProc.
        if (item->CtlType != ODT_MENU && reflect_to(this, item->hwndItem, message, wparam, lparam, result)) return TRUE;
        if (const AFX_MSGMAP_ENTRY* entry = find_entry(this, message, 0, 0)) return entry->call(this, wparam, lparam, result);
        if (item->CtlType != ODT_MENU) return FALSE;
        route_menu_draw(item);
        *result = TRUE;
        return TRUE;
    }
    case WM_MEASUREITEM: {
        auto* item = reinterpret_cast<LPMEASUREITEMSTRUCT>(lparam);
        // The structure holds just the control's id, so the window is looked up among this
        // window's children.
        if (item->CtlType != ODT_MENU &&
            reflect_to(this, ::GetDlgItem(m_hWnd, static_cast<int>(item->CtlID)), message, wparam, lparam, result))
            return TRUE;
        if (const AFX_MSGMAP_ENTRY* entry = find_entry(this, message, 0, 0)) return entry->call(this, wparam, lparam, result);
        if (item->CtlType != ODT_MENU) return FALSE;
        route_menu_measure(item);
        *result = TRUE;
        return TRUE;
    }
    default: break;
    }
    if (is_colour_message(message)) {
        // Saved and restored because a handler can trigger another colour message, which would
        // leave its own kind behind.
        const UINT saved = colour_kind;
        colour_kind = message - WM_CTLCOLORMSGBOX;
        BOOL handled = reflect_to(this, reinterpret_cast<HWND>(lparam), message, wparam, lparam, result);
        if (!handled)
            if (const AFX_MSGMAP_ENTRY* entry = find_entry(this, WM_CTLCOLOR, 0, 0)) handled = entry->call(this, wparam, lparam, result);
        colour_kind = saved;
        return handled;
    }
    if (const AFX_MSGMAP_ENTRY* entry = find_entry(this, message, 0, 0)) return entry->call(this, wparam, lparam, result);
    return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wparam, LPARAM lparam) {
    LRESULT result = 0;
    // lparam is the control's window, and zero for a command from a menu, which therefore goes
    // straight to the map.
    if (lparam && reflect_to(this, reinterpret_cast<HWND>(lparam), WM_COMMAND, wparam, lparam, &result)) return TRUE;
    // The high word is the notification code and the low word the id: a click on button 5 gives
    // code 0 and id 5, the same pair as menu command 5, so one entry serves both.
    if (const AFX_MSGMAP_ENTRY* entry = afx::detail::find_entry(this, WM_COMMAND, HIWORD(wparam), LOWORD(wparam)))
        return entry->call(this, wparam, lparam, &result);
    return FALSE;
}

BOOL CWnd::OnNotify(WPARAM wparam, LPARAM lparam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lparam);
    if (!header) return FALSE;
    // The control's object gets the first chance, and the parent's map sees just what it declines.
    if (reflect_to(this, header->hwndFrom, WM_NOTIFY, wparam, lparam, result)) return TRUE;
    if (const AFX_MSGMAP_ENTRY* entry =
            afx::detail::find_entry(this, WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom)))
        return entry->call(this, header->idFrom, lparam, result);
    return FALSE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
    return ReflectChildNotify(message, wparam, lparam, result);
}

// Looks in the control's own map under the message number raised by WM_REFLECT_BASE, which keeps
// these entries apart from those for messages sent to the control itself. The id is 0, since the
// control is the sender. Messages of other kinds find no entry and return FALSE.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
    using afx::detail::find_entry;
    LRESULT ignored = 0;
    // Lets callers pass no result pointer while handlers can still write through theirs.
    if (!result) result = &ignored;
    const AFX_MSGMAP_ENTRY* entry = nullptr;
    if (message == WM_COMMAND) entry = find_entry(this, WM_REFLECT_BASE + WM_COMMAND, HIWORD(wparam), 0);
    else if (message == WM_NOTIFY) entry = find_entry(this, WM_REFLECT_BASE + WM_NOTIFY, reinterpret_cast<NMHDR*>(lparam)->code, 0);
    else if (is_colour_message(message)) entry = find_entry(this, WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0);
    else if (message == WM_DRAWITEM || message == WM_MEASUREITEM) entry = find_entry(this, WM_REFLECT_BASE + message, 0, 0);
    return entry ? entry->call(this, wparam, lparam, result) : FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// Default resends the original colour message, so the brush comes from the previous procedure.
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }

// A class that maps WM_DRAWITEM and calls this base method still has its menu items drawn by their
// menu object, because the mapped entry is found before OnWndMsg does that routing.
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT item) {
    if (item->CtlType == ODT_MENU) route_menu_draw(item);
    else Default();
}

void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT item) {
    if (item->CtlType == ODT_MENU) route_menu_measure(item);
    else Default();
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wparam, LPARAM lparam, BOOL deep) {
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        ::SendMessageW(child, message, wparam, lparam);
        // FromHandle supplies a wrapper for children without an object, so the recursion also
        // passes through plain windows.
        if (deep)
            if (CWnd* object = FromHandle(child)) object->SendMessageToDescendants(message, wparam, lparam, deep);
    }
}

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }

// The stored owner counts just while its window exists; after that the parent is used.
CWnd* CWnd::GetOwner() const { return owner_ && IsWindow(owner_) ? FromHandle(owner_) : GetParent(); }

CWnd* CWnd::GetTopLevelParent() const { return FromHandle(::GetAncestor(m_hWnd, GA_ROOT)); }

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
    return FromHandle(::GetNextDlgTabItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
}

namespace {
BOOL modify(HWND window, int index, DWORD remove, DWORD add, UINT flags) {
    const auto old = static_cast<DWORD>(::GetWindowLongPtrW(window, index));
    // Removal comes first, so a bit named in both sets ends up on: 0x50 with 0x10 removed and 0x11
    // added gives 0x51.
    const DWORD style = (old & ~remove) | add;
    if (style == old) return FALSE;
    ::SetWindowLongPtrW(window, index, static_cast<LONG_PTR>(style));
    // With zero flags the window is not refreshed; callers pass SWP_FRAMECHANGED when a new style
    // alters the frame.
    if (flags) ::SetWindowPos(window, nullptr, 0, 0, 0, 0, flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}
}  // namespace

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) { return modify(m_hWnd, GWL_STYLE, remove, add, flags); }
BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) { return modify(m_hWnd, GWL_EXSTYLE, remove, add, flags); }

BOOL CWnd::EnableWindow(BOOL enable) {
    if (m_hWnd) return ::EnableWindow(m_hWnd, enable);
    // Before a window exists the setting is kept in enabled_. The result follows the platform's
    // convention: nonzero if it was disabled before.
    const BOOL was_disabled = enabled_ ? FALSE : TRUE;
    enabled_ = enable != FALSE;
    return was_disabled;
}

BOOL CWnd::IsWindowEnabled() const {
    if (m_hWnd) return ::IsWindowEnabled(m_hWnd);
    return enabled_ ? TRUE : FALSE;
}

void CWnd::GetWindowTextW(std::wstring& text) const { text = GetWindowTextW(); }

std::wstring CWnd::GetWindowTextW() const {
    // One extra character makes room for the terminator. The second call's count then trims the
    // string, as the reported length can exceed the text actually copied.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(m_hWnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(m_hWnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
    ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), redraw);
}

CFont* CWnd::GetFont() const {
    return afx::detail::font_object(reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0)));
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags) {
    return ::SetWindowPos(m_hWnd, after ? after->m_hWnd : nullptr, x, y, cx, cy, flags);
}

// A RECT is laid out as two points, so a count of 2 converts both corners in one call.
void CWnd::ClientToScreen(LPRECT rect) const { ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(rect), 2); }
void CWnd::ScreenToClient(LPRECT rect) const { ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(rect), 2); }

BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask) {
    info->cbSize = sizeof(SCROLLINFO);
    info->fMask = mask;
    return ::GetScrollInfo(m_hWnd, bar, info);
}

CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }

int CWnd::ReleaseDC(CDC* dc) {
    if (!dc) return 0;
    // The handle is copied out first and dc is not used after forget_dc.
    const HDC handle = dc->m_hDC;
    afx::detail::forget_dc(handle);
    return ::ReleaseDC(m_hWnd, handle);
}

void CWnd::CenterWindow(CWnd* alternate) {
    RECT own, over;
    ::GetWindowRect(m_hWnd, &own);
    // Centres on the given window, else on the parent or owner, else on the desktop.
    const HWND around = alternate ? alternate->m_hWnd : (::GetParent(m_hWnd) ? ::GetParent(m_hWnd) : ::GetDesktopWindow());
    ::GetWindowRect(around, &over);
    // Worked in screen coordinates: a window 200 wide over one spanning 0 to 800 starts at 300. If
    // it is larger than the other it sticks out equally on both sides.
    POINT at{over.left + (over.right - over.left - (own.right - own.left)) / 2,
             over.top + (over.bottom - over.top - (own.bottom - own.top)) / 2};
    // SetWindowPos places a child relative to its parent's client area, so the screen point has to
    // be converted.
    if (GetStyle() & WS_CHILD) ::ScreenToClient(::GetParent(m_hWnd), &at);
    ::SetWindowPos(m_hWnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::InvokeHelper(DISPID dispid, WORD flags, VARTYPE, void*, const char* params, ...) {
    std::vector<std::wstring> args;
    va_list list;
    va_start(list, params);
    // Each byte of params gives the type of one argument, and the texts are collected in that
    // order: the bytes 0x08, 0x03 with L"a" and 5 give "a" and "5". A null params means no
    // arguments.
    for (const char* kind = params ? params : ""; *kind; ++kind) {
        switch (static_cast<unsigned char>(*kind)) {
        case 0x03: args.push_back(std::to_wstring(va_arg(list, long))); break;
        case 0x0B: args.push_back(va_arg(list, int) ? L"true" : L"false"); break;
        case 0x08: {
            const wchar_t* text = va_arg(list, const wchar_t*);
            args.push_back(text ? text : L"");
            break;
        }
        // An argument of another type still has to be read to reach the next one; it is taken as
        // pointer-sized and leaves an empty string to hold its place.
        default:
            (void)va_arg(list, void*);
            args.emplace_back();
            break;
        }
    }
    va_end(list);
    ui::control_site_invoke(m_hWnd, dispid, flags, std::move(args));
}
