// The custom extension list of the "Post" page, its add and remove commands, and the three
// cycle information buttons.
#include "ui/xml_configuration/xml_tab_dialog.h"

#include "app/application.h"
#include "ui/toolkit/messages.h"
#include "ui/xml_configuration/xml_cycle_info.h"

#include <set>

// Destroys and recreates all rows instead of patching the list, because every row is given its
// position in m_selected_extensions and the positions shift when an earlier entry is removed.
void XMLTabDialog::RebuildExtensionRows()
{
    for (auto& row : m_extension_rows)
        row->Destroy();
    m_extension_rows.clear();
    for (std::size_t i = 0; i < m_selected_extensions.size(); ++i) {
        m_extension_rows.push_back(std::make_unique<CustomExtensionRow>());
        m_extension_rows.back()->Create(this, m_selected_extensions[i].first, m_selected_extensions[i].second,
                                        static_cast<int>(i));
    }
}

void XMLTabDialog::OnAddCustomExtension()
{
    // Extensions already attached are left out of the offer. This is what keeps duplicates out,
    // since OnCustomExtensionChosen does not check for them.
    std::set<std::wstring> chosen;
    for (const probing::extension_entry& entry : m_selected_extensions)
        chosen.insert(entry.second);
    std::vector<probing::extension_entry> offer;
    for (const probing::extension_entry& entry : m_available_extensions)
        if (!chosen.count(entry.second))
            offer.push_back(entry);
    m_add_extension_modal.Offer(std::move(offer));
    m_add_extension_modal.ShowWindow(SW_SHOW);
}

LRESULT XMLTabDialog::OnCustomExtensionChosen(WPARAM, LPARAM)
{
    ComboBoxCtrl& options = m_add_extension_modal.m_options_combo;
    // An empty list gives an empty id, which adds nothing; the rows are then merely rebuilt from
    // the same list.
    const std::wstring id = options.GetCount() > 0 ? options.GetSelectedValue().to_wstring() : std::wstring();
    if (!id.empty())
        for (const probing::extension_entry& entry : m_available_extensions)
            if (entry.second == id) {
                m_selected_extensions.push_back(entry);
                break;
            }
    extensions_changed();
    return 0;
}

LRESULT XMLTabDialog::OnRemoveCustomExtension(WPARAM, LPARAM index)
{
    changed = true;
    // A negative index turns into a huge unsigned value, so the single bounds test rejects it too.
    const auto position = static_cast<std::size_t>(index);
    if (position >= m_selected_extensions.size())
        return 0;
    m_selected_extensions.erase(m_selected_extensions.begin() + static_cast<std::ptrdiff_t>(position));
    // The record is updated at once, although the rows on screen follow only with the rebuild.
    store_extension_ids();
    // The row's own button is still handling its click: the rows go once it has returned.
    PostRebuild();
    return 0;
}

// Rows must exist before LayoutControls can place them, and the parent is told only once the new
// content size is known.
void XMLTabDialog::extensions_changed()
{
    RebuildExtensionRows();
    LayoutControls();
    QueryParent(toolkit::code_extent_changed);
    store_extension_ids();
}

void XMLTabDialog::OnShowCycleInfo(int kind)
{
    // The page only displays the information, so whatever is picked there is dropped.
    probing::CyclePick discarded;
    probing::XmlCycleInfo::Show(discarded, kind);
}

void XMLTabDialog::OnShowCycleProbingInfo() { OnShowCycleInfo(0); }

void XMLTabDialog::OnShowSurfaceInfo() { OnShowCycleInfo(1); }

void XMLTabDialog::OnShowCalibrationInfo() { OnShowCycleInfo(2); }

// Rewrites the whole id list from m_selected_extensions, so the order of the rows is the order
// that is saved.
void XMLTabDialog::store_extension_ids()
{
    ProbingApplication* app = probing_app();
    if (!app)
        return;
    app->settings.custom_extensions.clear();
    for (const probing::extension_entry& entry : m_selected_extensions)
        app->settings.custom_extensions.push_back(entry.second);
}
