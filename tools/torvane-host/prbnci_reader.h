// Reading the probing intermediate file (Probing.PrbNci) that the add-in writes for a call.
#pragma once

#include <string>
#include <vector>

// One entry of the file: a status line (a line of digits only where a header is expected),
// or a record: its header "code name" and the line after it, its value.
struct prbnci_item {
    bool status = false;
    long code = 0;  // the status number, or the record's code
    std::string name;
    std::string value;
};

// Decodes the bytes as Latin-1 into UTF-8 and splits them into items, lines ended by CR LF
// or LF. Reading stops after record 15000 ("END"); empty lines where a header is expected
// are passed over.
std::vector<prbnci_item> read_prbnci(const std::string& bytes);

// True when the file ends with record 15000 "END", its header line and its empty value line,
// as every call's file does that was written whole.
bool ends_with_end_record(const std::string& bytes);

// The bytes decoded as Latin-1, as UTF-8.
std::string latin1_to_utf8(const std::string& bytes);

// The first status line, or -1 when the file holds none.
long first_status(const std::vector<prbnci_item>& items);
