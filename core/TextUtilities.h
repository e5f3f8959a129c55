#pragma once

#include <cstdint>

// Small text helpers used throughout the device. Buffers belong to the
// caller, who makes them large enough.

// Appends the decimal text of value with d implied decimals and a decimal
// comma ("0,05" for 5 with d = 2).
void AppendDecimal(char* buffer, uint32_t value, int d);
// AppendDecimal, then the last ',' of the whole buffer becomes '.'.
void AppendDecimalPoint(char* buffer, uint32_t value, int d);
int DecimalDigitCount(uint32_t value);
// Cuts or pads the buffer's text with blanks so that text, appended, ends at
// column n.
void AppendRightAligned(char* buffer, const char* text, int n);
void ZeroBuffer(void* buffer, int n);
void PadLeft(char* buffer, int n, char fill);
void PadRight(char* buffer, int n, char fill);
// The decimal number at the start of the text (leading blanks allowed); false
// when there is none or it lies outside low..high.
bool ParseDecimalInRange(const char* text, long low, long high, int* out);
int ParseHex4(const char* text, int* out);
int ParseHex2(const char* text, uint8_t* out);
// The last n (at most 8) upper-case hexadecimal digits of value, in a shared
// buffer that the next call overwrites.
const char* FormatHex(uint32_t value, int n);
void StripLineEnd(char* text);
const char* SkipBlanks(const char* text);
char* SkipBlanks(char* text);
