// Headless stand-in for the host's TvGuiBase dialog and typed-edit classes.
//
// Choices of this stand-in:
// - TvDialog ignores IDOK and IDCANCEL while it is a WS_CHILD dialog: its OnOK and OnCancel do
//   nothing then (a page inside another dialog stays open); as a top-level dialog they are
//   CDialog's.
// - Typed edits (TvInt, TvReal, TvString) keep a value. UpdateData(FALSE) shows it as text,
//   UpdateData(TRUE) reads the text back:
//   - integers are written as "%d"; a real is written as the shortest fixed-point text that
//     reads back as the same value (no exponent, no trailing zeros, "-0" written "0");
//   - reading ignores the locale: the whole text, spaces around it and a leading '+' allowed,
//     must be a decimal number ('.' as decimal point, no exponent; an integer edit takes
//     integers only);
//   - a range is set by Init when min < max; a value outside it is not taken, unless it is
//     the value the edit holds;
//   - a value the edit takes is stored as typed. A text the edit showed itself and left
//     alone is never refused: holding no value it takes, it keeps the value (an empty edit
//     never shown, a stored value outside the range). Any other text is refused: the edit shows its value again, AfxMessageBox (warning
//     icon, the application's name as caption) says what it takes ("Please enter an integer
//     between 0 and 6.", "Please enter a number.": the bounds as the edit shows values), and
//     UpdateData answers FALSE with the value unchanged.
//   DDX_ProcessEditInt / Real / String attach the edit like DDX_Control, then run the edit's
//   UpdateData with the exchange's direction; a refused value fails the exchange
//   (CDataExchange::Fail), so the dialog's UpdateData answers FALSE.
// - The option setters only store their values.
#pragma once

#include <felwick.h>

#include <optional>
#include <string>

class TvDialog : public UIDialog {
public:
    TvDialog(UINT template_id, CWnd* parent, int option1 = -1, bool option2 = false, int option3 = 1, bool option4 = true)
        : UIDialog(template_id, parent), m_option1(option1), m_option2(option2), m_option3(option3), m_option4(option4) {}
    void OnOK() override;
    void OnCancel() override;

    int m_option1;
    bool m_option2;
    int m_option3;
    bool m_option4;
};

// The shared part of the typed edits.
class TvValueEdit : public CBCGPEdit {
public:
    void SetIsRibbonBar(bool value) { m_is_ribbon_bar = value; }
    void SetIsModeless(bool value) { m_is_modeless = value; }
    void SetIsSelcue(bool value) { m_is_selcue = value; }
    void SetSelcueSuspendState(bool value) { m_selcue_suspended = value; }
    virtual BOOL UpdateData(BOOL save = TRUE) = 0;

    afx_msg void OnKillFocus(CWnd* next) override { CBCGPEdit::OnKillFocus(next); }
    afx_msg void OnMouseMove(UINT flags, CPoint point) override { CBCGPEdit::OnMouseMove(flags, point); }
    afx_msg void OnRButtonDown(UINT flags, CPoint point) override { CBCGPEdit::OnRButtonDown(flags, point); }
    afx_msg HBRUSH CtlColor(CDC* dc, UINT kind);  // a white background

    bool m_is_ribbon_bar = false;
    bool m_is_modeless = false;
    bool m_is_selcue = false;
    bool m_selcue_suspended = false;

protected:
    // Shows the text and remembers it as the edit's own.
    void Show(const std::wstring& text);
    // The text the edit last showed or took.
    std::wstring m_shown;
    DECLARE_MESSAGE_MAP()
};

class TvInt : public TvValueEdit {
public:
    void Init(int value, int min, int max);
    void setValue(int value) { m_value = value; }
    BOOL UpdateData(BOOL save = TRUE) override;
    // Within the range, or any value while the edit has none.
    bool InRange(int value) const { return m_min >= m_max || (m_min <= value && value <= m_max); }
    int m_value = 0;
    int m_min = 0, m_max = 0;
};

class TvReal : public TvValueEdit {
public:
    void Init(double value, double min, double max, int decimals);
    void setValue(double value) { m_value = value; }
    BOOL UpdateData(BOOL save = TRUE) override;
    bool InRange(double value) const { return m_min >= m_max || (m_min <= value && value <= m_max); }
    double m_value = 0;
    double m_min = 0, m_max = 0;
    int m_decimals = 0;
};

class TvString : public TvValueEdit {
public:
    void Init(const std::wstring& text, int max_length);
    void setValue(const std::wstring& text) { m_value = text; }
    BOOL UpdateData(BOOL save = TRUE) override;
    std::wstring m_value;
    int m_max_length = 0;
};

void DDX_ProcessEditInt(CDataExchange* exchange, int id, TvInt& edit);
void DDX_ProcessEditReal(CDataExchange* exchange, int id, TvReal& edit);
void DDX_ProcessEditString(CDataExchange* exchange, int id, TvString& edit);

namespace tv {
// The texts of the typed edits (see above); nothing when the text does not parse.
std::optional<int> parse_int(const std::wstring& text);
std::optional<double> parse_real(const std::wstring& text);
std::wstring format_real(double value);
}  // namespace tv
