// Reading the probing intermediate file (Probing.PrbNci) that the add-in writes for a call.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One entry of the file: a status line (a line of digits only where a header is expected),
// or a record: its header "code name" and the line after it, its value. The name and the
// value are views into the text of the prbnci_file that holds the item.
struct prbnci_item {
    bool status = false;
    long code = 0;  // the status number, or the record's code
    std::string_view name;
    std::string_view value;
};

// A call's file as read: its text decoded as UTF-8, and its items. It moves without copying
// the text, so that its items' views stay valid, and it is not copied.
class prbnci_file {
public:
    prbnci_file(std::vector<char> text, std::vector<prbnci_item> items)
        : text_(std::move(text)), items_(std::move(items))
    {
    }
    prbnci_file(prbnci_file&&) noexcept = default;
    prbnci_file& operator=(prbnci_file&&) noexcept = default;
    prbnci_file(const prbnci_file&) = delete;
    prbnci_file& operator=(const prbnci_file&) = delete;

    const std::vector<prbnci_item>& items() const { return items_; }

private:
    std::vector<char> text_;  // a vector's buffer moves with it, where a short string's would not
    std::vector<prbnci_item> items_;
};

// Decodes the bytes as Latin-1 into UTF-8 and splits them into items, lines ended by CR LF
// or LF. Reading stops after record 15000 ("END"); empty lines where a header is expected
// are passed over.
prbnci_file read_prbnci(const std::string& bytes);

// True when the file ends with record 15000 "END", its header line and its empty value line,
// as every call's file does that was written whole.
bool ends_with_end_record(const std::string& bytes);

// The bytes decoded as Latin-1, as UTF-8.
std::string latin1_to_utf8(const std::string& bytes);

// The first status line, or -1 when the file holds none.
long first_status(const std::vector<prbnci_item>& items);
