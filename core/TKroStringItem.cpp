/*
 * Keeps one line of text, copied or borrowed; the same flag decides copying and freeing, and null
 * becomes empty.
 */
#include "TKroStringItem.h"

#include <cstring>

TKroStringItem::TKroStringItem(const char* text, bool owns)
    : Line(text ? text : "")
    , Owns(owns)
{
    if (Owns) {
        size_t size = std::strlen(Line) + 1;
        char* copy = new char[size];
        std::memcpy(copy, Line, size);
        Line = copy;
    }
}

TKroStringItem::~TKroStringItem()
{
    if (Owns)
        delete[] Line;
}
