// The add-in's private window messages and the codes its windows share.
#pragma once

#include <windows.h>

// Page (or sub-dialog) to its panel, sent with a 5000 ms time-out; wParam is the request code.
constexpr UINT WM_PANEL_REQUEST = 32918;
// Panel to page, or control to its owner; wParam is the command or notification code.
constexpr UINT WM_PAGE_COMMAND = 32919;

namespace toolkit {

// WM_PANEL_REQUEST: the page's content extent changed.
constexpr UINT code_extent_changed = 32920;
// WM_PAGE_COMMAND from a control: its value changed (posted, lParam the tag).
constexpr UINT code_value_changed = 32921;
// WM_PAGE_COMMAND from a check button: clicked (sent, lParam the button's value).
constexpr UINT code_check_clicked = 32922;
// WM_PAGE_COMMAND from a slider: dragging started / ended (posted, lParam the slider's id).
constexpr UINT code_drag_started = 32923;
constexpr UINT code_drag_ended = 32924;
// WM_PAGE_COMMAND from a panel: the page has just become visible (one code per panel family).
constexpr UINT code_page_shown = 32939;
constexpr UINT code_page_shown_other = 32948;
// Both directions: data shown by other pages changed / refresh every control.
constexpr UINT code_refresh_all = 32941;
// WM_PAGE_COMMAND from a typed edit: the right button was released (posted, lParam the tag).
constexpr UINT code_right_click = 32961;
// WM_PAGE_COMMAND from the axis combination picker: chosen or cancelled (posted, lParam the
// requester value the picker was shown for).
constexpr UINT code_axis_combination_chosen = 32969;
// WM_PAGE_COMMAND from the custom output list: a cycle's custom outputs changed (posted,
// lParam -1).
constexpr UINT code_custom_logs_changed = 32994;
// WM_PAGE_COMMAND from the result list: a result of the current cycle was switched on or off
// (posted, lParam -1).
constexpr UINT code_results_changed = 32951;
// WM_PAGE_COMMAND from the bulk edit window to its owner: Update changed the marked cycles
// (posted, lParam 0).
constexpr UINT code_bulk_edit_applied = 32925;
// WM_PAGE_COMMAND from the manual entry dialog to its owner: OK (posted, lParam the id of the
// field whose text was edited, -1 for none).
constexpr UINT code_manual_entry_accepted = 32926;
// WM_PAGE_COMMAND a page posts to itself (TabDialog::PostRebuild): rebuild its rows once the
// handler that changed them (a row's own button) has returned (lParam 0).
constexpr UINT code_rebuild_rows = 32928;
// WM_PAGE_COMMAND from a panel: the panel closes with OK or Cancel.
constexpr UINT code_panel_closes = 32986;
// The load dialog of measurement results to its data page: a set was accepted (posted,
// wParam and lParam -1).
constexpr UINT WM_RESULT_SET_ACCEPTED = 32985;
// A result set row's delete button to its page (sent, wParam 1, lParam the list position).
constexpr UINT WM_DELETE_RESULT_SET = 32987;
// Report rows' buttons to the report view page (sent, lParam the row index): open, remove.
constexpr UINT WM_OPEN_REPORT = 32991;
constexpr UINT WM_REMOVE_REPORT = 32995;
// An output row's delete button to the report generation page (sent, lParam the row index).
constexpr UINT WM_DELETE_REPORT_OUTPUT = 32992;
// An information pop-up to its owner (posted): asked for its size limits (wParam and lParam
// the result's op_id and cut_id), or a user's move or resize ended (both -1).
constexpr UINT WM_INFO_POPUP_MOVED = 32993;
// An information pop-up to its owner (posted): clicked (wParam op_id, lParam cut_id).
constexpr UINT WM_INFO_POPUP_CLICKED = 32996;
// Wake value of the function-panel wait: a child window of a page closed, keep waiting.
// As a page message: rebuild what the page shows.
constexpr long wake_child_closed = 32984;

// The icon buttons' hover timer.
constexpr UINT_PTR hover_timer_id = 32927;
constexpr UINT hover_timer_period = 10;

// Messages an expand button sends to its parent (one-icon and two-icon mode).
constexpr UINT WM_EXPAND_MENU = 32989;
constexpr UINT WM_EXPAND_TOGGLE = 32990;

// Messages a row container posts to its parent: delete, edit, new, move up, move down.
constexpr UINT WM_CONTAINER_DELETE = 33078;
constexpr UINT WM_CONTAINER_EDIT = 33079;
constexpr UINT WM_CONTAINER_NEW = 33080;
constexpr UINT WM_CONTAINER_MOVE_UP = 33081;
constexpr UINT WM_CONTAINER_MOVE_DOWN = 33082;

// WM_PANEL_REQUEST from a page: the panel may change its page from now on.
constexpr UINT code_allow_page_change = 32930;
// The custom output editor. List page rows to the page: edit, delete and move an output
// (lParam the row index; move: wParam 1 up, 0 down).
constexpr UINT WM_EDIT_CUSTOM_LOG = 32979;
constexpr UINT WM_DELETE_CUSTOM_LOG = 32978;
constexpr UINT WM_MOVE_CUSTOM_LOG = 32958;
// New-output dialog to the list page: the edited record is prepared (wParam -1, lParam -1).
constexpr UINT WM_CUSTOM_LOG_PREPARED = 32980;
// Settings page to its modal (WM_PANEL_REQUEST): the record is saved, close.
constexpr UINT code_custom_log_saved = 32981;
// Modal to its pages (WM_PAGE_COMMAND): check and save the record.
constexpr UINT code_save_custom_log = 32982;
// A line row's delete button to the settings page (wParam the row number).
constexpr UINT WM_DELETE_OUTPUT_LINE = 32983;
// The list page's own: rebuild the rows (also posted to itself after a row's click).
constexpr UINT WM_REBUILD_CUSTOM_LOG_ROWS = 32984;
// A page to itself: rebuild its rows once the click that changed them has been handled.
constexpr UINT WM_REBUILD_ROWS_LATER = 33083;
}  // namespace toolkit
