#pragma once

// The built-in English texts in the layout of a language file: for each
// section its header, its lines and a closing "[]"; ended by "[[]]". The
// language file falls back to it when the flash drive's file cannot be used.
extern const char* const DefaultLanguageTable[];
