#pragma once

#include "HKroStream.h"

#include <cstdio>

// A device file that is replaced in one step: the text is written into a
// temporary file beside the destination, flushed, and renamed over the
// destination only when every write and the close succeeded. A failure or a
// cut at any point leaves the old destination whole. Used for the files that
// hold the only copy of something.
class HKroAtomicFile : public HKroStream {
public:
    static constexpr int PathSize = 256;

    explicit HKroAtomicFile(const char* destination);
    ~HKroAtomicFile() override;

    // Creates the temporary file anew. 0 ready, 1 failed.
    int Begin();
    // 0 written; 1 failed (the status becomes StreamWriteFailed).
    int Write(const char* text) override;
    // Flushes, closes and renames over the destination. 0 replaced; 1 when
    // anything failed, the temporary file is then removed.
    int Commit();
    // Drops the temporary file; the destination stays as it was.
    void Abort();

private:
    char Destination[PathSize];
    char Temporary[PathSize];
    FILE* File = nullptr;
};
