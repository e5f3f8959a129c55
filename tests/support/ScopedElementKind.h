#pragma once

#include "ro/TKroRoElementList.h"

// Puts a row into the element factory for the lifetime of a test and the
// row it replaced back afterwards.
class ScopedElementKind {
public:
    explicit ScopedElementKind(const TKroElementKind& kind)
        : Eid(kind.Eid)
        , Previous(TKroRoElementList::SetKind(kind.Eid, &kind))
    {
    }
    ~ScopedElementKind() { TKroRoElementList::SetKind(Eid, Previous); }
    ScopedElementKind(const ScopedElementKind&) = delete;
    ScopedElementKind& operator=(const ScopedElementKind&) = delete;

private:
    uint8_t Eid;
    const TKroElementKind* Previous;
};
