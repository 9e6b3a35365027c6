/*
 * Builds and places the controls of one row of the custom output list. Create makes them on the
 * page and gives each button a message, a wparam and the row's index; Layout moves them to the
 * slots that DialogLayout gives for the row's rectangle. The index is stored at Create, so the
 * buttons of a row that changes its place need the new index.
 */
#include "ui/custom_output/custom_log_row.h"

#include "probing/custom_log_choices.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "utility/text.h"

namespace {

constexpr COLORREF custom_log_row_value_colour = RGB(61, 142, 174);

void custom_log_row_notify(CustomIconMessageButton& button, UINT message, int wparam, int index)
{
    button.notify_message = static_cast<int>(message);
    button.notify_wparam = wparam;
    button.notify_lparam = index;
}

}  // namespace

std::wstring CustomLogRow::CategoriesText(const probing::custom_log& record)
{
    std::vector<std::wstring> upper;
    // Categories bore and web give BORE,WEB.
    for (const std::wstring& key : record.categories)
        upper.push_back(utility::to_upper(key));
    return utility::join(upper, L",");
}

std::wstring CustomLogRow::StrategiesText(const probing::custom_log& record)
{
    std::vector<std::wstring> texts;
    // Empty texts are dropped before joining, so they leave no doubled comma: A, an empty text and
    // B give A,B.
    for (const std::wstring& key : record.strategies)
        if (std::wstring text = probing::custom_log_strategy_text(key); !text.empty())
            texts.push_back(std::move(text));
    return utility::join(texts, L",");
}

void CustomLogRow::Create(CWnd* page, const probing::custom_log& record, int index)
{
    // Matched by index with captions, labels and values, so a further pair has to be added to all
    // four at the same place.
    const std::wstring texts[] = {record.id, CategoriesText(record), StrategiesText(record)};
    const wchar_t* captions[] = {L"ID", L"Categories", L"Strategies"};
    CreateFrameStatic(frame, true, page);
    CustomIconMessageButton::CreateIconButton(edit_button, 3563, false, page);
    custom_log_row_notify(edit_button, toolkit::WM_EDIT_CUSTOM_LOG, 1, index);
    CustomIconMessageButton::CreateIconButton(delete_button, 3564, false, page);
    custom_log_row_notify(delete_button, toolkit::WM_DELETE_CUSTOM_LOG, 1, index);
    box.CreateControl(page);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i].CreateControl(captions[i], 0, page);
        values[i].CreateControl(texts[i], custom_log_row_value_colour, page);
    }
    CustomIconMessageButton::CreateMoveUpButton(move_up_button, page);
    // Both move buttons send the same message; the wparam tells them apart, 1 for up and 0 for
    // down.
    custom_log_row_notify(move_up_button, toolkit::WM_MOVE_CUSTOM_LOG, 1, index);
    CustomIconMessageButton::CreateMoveDownButton(move_down_button, page);
    custom_log_row_notify(move_down_button, toolkit::WM_MOVE_CUSTOM_LOG, 0, index);
}

void CustomLogRow::Layout(const CRect& row)
{
    const CRect none(0, 0, 0, 0);
    const auto place = [&](CWnd& window, int kind) { MoveToSlot(window, DialogLayout::GetControlRect(row, none, kind)); };
    place(box, 2);
    place(move_up_button, 0);
    place(move_down_button, 1);
    place(edit_button, 32);
    place(delete_button, 33);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Pair i takes slots 4 + i and 13 + i: Categories, i = 1, has its label in slot 5 and its
        // value in slot 14.
        place(labels[i], 4 + static_cast<int>(i));
        place(values[i], 13 + static_cast<int>(i));
    }
    place(frame, 38);
}
