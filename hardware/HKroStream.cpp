/*
 * Supplies the neutral answers of a stream: most operations do nothing and answer 0, while the
 * medium counts as present and writable. WriteLine goes through the virtual Write, so a medium
 * that overrides only Write gets whole lines too.
 */
#include "HKroStream.h"

int HKroStream::Write(const char*) { return 0; }

int HKroStream::WriteLine(const char* text)
{
    Write(text);
    return Write("\n");
}

int HKroStream::WriteLine2(const char*) { return 0; }
int HKroStream::ReadLine(char*, int) { return 0; }
void HKroStream::Clear() {}
// Bit 0 is the enabled flag, clear at the start; the other bits stay untouched.
void HKroStream::Enable() { Flags |= 1; }
void HKroStream::Disable() { Flags &= uint8_t(~1u); }
int HKroStream::SetName(const char*) { return 0; }
void HKroStream::SetName2(const char*) {}
int HKroStream::Exists(const char*) { return 0; }
void HKroStream::Delete() {}
void HKroStream::Delete2() {}
void HKroStream::CopyBack() {}
int HKroStream::CopyFiltered(const char*) { return 0; }
int HKroStream::GetFileDate(const char*, int*, int*, int*) { return 0; }
int HKroStream::IsPresent() { return 1; }
int HKroStream::IsWritable() { return 1; }
uint32_t HKroStream::Check() { return 0; }
int HKroStream::KeepsFiles() { return 0; }
