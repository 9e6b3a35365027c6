// CMenu: permanent objects per menu handle and the tracked menu.
#include "afx_internal.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace {

// Handles resolve to objects in two steps: FromHandle looks here, then among the temporaries, and
// makes a temporary when both miss. Attach enters an object here and Detach takes it out; the map
// does not own it.
std::unordered_map<HMENU, CMenu*> permanent;
std::unordered_map<HMENU, std::unique_ptr<CMenu>>& temporaries() {
    static auto* map = new std::unordered_map<HMENU, std::unique_ptr<CMenu>>;  // never destroyed
    return *map;
}
std::vector<CMenu*> tracking;

}  // namespace

CMenu::~CMenu() {
    if (!m_hMenu) return;
    // Menus made by the two create methods die with their object; an attached handle is just let
    // go.
    if (owned_) DestroyMenu();
    else Detach();
}

CMenu* CMenu::FromHandlePermanent(HMENU menu) {
    auto found = permanent.find(menu);
    return found == permanent.end() ? nullptr : found->second;
}

CMenu* CMenu::FromHandle(HMENU menu) {
    if (!menu || !::IsMenu(menu)) return nullptr;
    if (CMenu* object = FromHandlePermanent(menu)) return object;
    auto& temps = temporaries();
    if (auto found = temps.find(menu); found != temps.end()) return found->second.get();
    auto object = std::make_unique<CMenu>();
    object->m_hMenu = menu;
    return temps.emplace(menu, std::move(object)).first->second.get();
}

BOOL CMenu::Attach(HMENU menu) {
    // A null handle fails here, so the create methods can pass the system call's result straight
    // in.
    if (!menu || m_hMenu || FromHandlePermanent(menu)) return FALSE;
    m_hMenu = menu;
    permanent[menu] = this;
    return TRUE;
}

HMENU CMenu::Detach() {
    const HMENU menu = m_hMenu;
    // A temporary carries a handle without an entry, so detaching it must leave the handle's
    // permanent object in the map.
    if (FromHandlePermanent(menu) == this) permanent.erase(menu);
    m_hMenu = nullptr;
    owned_ = false;
    return menu;
}

BOOL CMenu::CreatePopupMenu() {
    if (!Attach(::CreatePopupMenu())) return FALSE;
    owned_ = true;
    return TRUE;
}

BOOL CMenu::CreateMenu() {
    if (!Attach(::CreateMenu())) return FALSE;
    owned_ = true;
    return TRUE;
}

BOOL CMenu::DestroyMenu() {
    if (!m_hMenu) return FALSE;
    return ::DestroyMenu(Detach());
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect) {
    // A stack, because a menu can open while another is tracked.
    tracking.push_back(this);
    const BOOL result = ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner ? owner->m_hWnd : nullptr, rect);
    tracking.pop_back();
    return result;
}

CMenu* CMenu::tracked() { return tracking.empty() ? nullptr : tracking.back(); }
