// The base of every tab page: its fields, keyboard handling, background and panel query.
#pragma once

#include <tv_gui_base.h>

#include <string>

// The keys of the add-in's pages: Return and Down move the focus of `dialog` to its next
// control, Up to the previous one, whenever some window has the focus; true when the key was
// used.
bool MoveFocusByKey(CWnd& dialog, const MSG* msg);

class TabDialog : public TvDialog {
public:
    // `parent` is not used: the panel creates the page window later.
    TabDialog(UINT template_id, CWnd* parent, bool white_background);

    // The template the panel creates the page window from.
    virtual UINT GetTemplateId() const = 0;
    // White (0xFFFFFF) or the button face colour; TRUE.
    BOOL OnEraseBkgnd(CDC* dc) override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override { TvDialog::DoDataExchange(exchange); }
    // Return and Down move the focus to the next control, Up to the previous one; the key is
    // consumed whenever some window has the focus.
    BOOL PreTranslateMessage(MSG* msg) override;

    // Sends WM_PANEL_REQUEST (code, 0) to the parent with a 5000 ms limit; 0 without an answer.
    LRESULT QueryParent(int code);
    // Posts WM_PAGE_COMMAND / code_rebuild_rows to the page itself: rows whose own button
    // changed them are rebuilt after that button's handling has returned.
    void PostRebuild();
    // Stores the values the page reads only together (a range's two ends), once both are in:
    // its panel calls it when the panel commits (OK, Apply, Save); the operation panel also
    // when the page is left.
    // A pair the page refuses gets one box there, its edits show the stored values again and
    // nothing stored changes. The base has no such values.
    virtual void CommitPage() {}

    bool changed = false;
    int tab_index = -1;
    bool white_background;
    std::wstring title;
    int content_width = 0, content_height = 0;
    int visible_width = 0, visible_height = 0;
    int horizontal_scroll = 0, vertical_scroll = 0;

protected:
    DECLARE_MESSAGE_MAP()
};
