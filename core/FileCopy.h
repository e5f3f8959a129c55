#pragma once

// Copies source over destination in 512-byte blocks. The destination is
// opened first, so a missing source leaves it empty. 0 copied, -1 failed
// (including a failed write or close).
int CopyFile(const char* destination, const char* source);

// CopyFile into a temporary file beside the destination, flushed to the disk,
// then one rename over it: a cut in the middle, or a power loss of the
// computer after it, leaves the old or the new destination whole. 0 stored,
// -1 not.
int CopyFileAtomically(const char* destination, const char* source);

// Folder copies are not made by this device; answers 1, which its callers
// take as done.
int CopyDirectory(const char* sourceFolder, const char* pattern, const char* destinationFolder,
    const char* text1, const char* text2);
