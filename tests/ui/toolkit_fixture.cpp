/*
 * Routes the messages of the test panel and page to their handlers. Page commands and container
 * messages end up in the shared event log in order of arrival.
 */
#include "toolkit_fixture.h"

BEGIN_MESSAGE_MAP(TestPanel, CWnd)
    ON_MESSAGE(WM_PANEL_REQUEST, &TestPanel::OnPanelRequest)
    ON_MESSAGE(WM_PAGE_COMMAND, &TestPanel::OnPageCommand)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(TestPage, TabDialog)
    ON_MESSAGE(WM_PAGE_COMMAND, &TestPage::OnPageCommand)
    ON_MESSAGE(toolkit::WM_CONTAINER_DELETE, &TestPage::OnContainer)
    ON_MESSAGE(toolkit::WM_CONTAINER_EDIT, &TestPage::OnContainer)
    ON_MESSAGE(toolkit::WM_CONTAINER_NEW, &TestPage::OnContainer)
    ON_MESSAGE(toolkit::WM_CONTAINER_MOVE_UP, &TestPage::OnContainer)
    ON_MESSAGE(toolkit::WM_CONTAINER_MOVE_DOWN, &TestPage::OnContainer)
END_MESSAGE_MAP()

LRESULT TestPage::OnContainer(WPARAM id, LPARAM index) {
    // The five container messages log alike: only id and index are kept.
    event_log().push_back("container " + std::to_string(id) + " " + std::to_string(index));
    return 0;
}
