/*
 * Loads the page from the given template, translates its title key, and routes WM_PAGE_COMMAND to
 * the handler that returns 0.
 */
#include "ui/cycle_editor/editor_placeholder_tab.h"

#include "app/translator.h"
#include "ui/toolkit/messages.h"

EditorPlaceholderTab::EditorPlaceholderTab(UINT template_id, const wchar_t* title_key)
    : TabDialog(template_id, nullptr, true), template_id(template_id)
{
    title = probing::translate(title_key);
}

BEGIN_MESSAGE_MAP(EditorPlaceholderTab, TabDialog)
    ON_MESSAGE(WM_PAGE_COMMAND, &EditorPlaceholderTab::OnPageMessage)
END_MESSAGE_MAP()
