#pragma once

#include "TKroObject.h"

#include <cstddef>
#include <vector>

// One section of a text file: its header line (brackets included) and the
// texts of the lines after it, in file order. The texts belong to the file's
// line items; a section lives only as long as the line list it was built from.
class FTextGroup : public TKroObject {
public:
    explicit FTextGroup(const char* header);

    const char* Header() const { return HeaderText; }
    void AddLine(const char* text) { Lines.push_back(text); }
    size_t Count() const { return Lines.size(); }
    // Line i after the header; "" for a line the section does not have, so a
    // language file with a short section never leaves a caller without text.
    const char* Line(size_t index) const { return index < Lines.size() ? Lines[index] : ""; }

private:
    const char* HeaderText;
    std::vector<const char*> Lines;
};
