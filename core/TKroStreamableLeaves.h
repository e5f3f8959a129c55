#pragma once

#include "TKroStreamableItem.h"

#include <cstdint>

// The leaves of a persistent record: each is bound to its owner's member(s)
// and writes them as one "<tag>value</tag>" line. A tag missing in the file
// leaves the member as the constructor set it.

// A byte as decimal digits; read back modulo 256.
class TKroStreamableChar : public TKroStreamableItem {
public:
    TKroStreamableChar(const char* tag, uint8_t* value);
    void Load(TKroXML_Group* group) override;
    void Save(HKroStream* stream) override;

private:
    uint8_t* Bound;
};

// A 32-bit int as the decimal digits of its unsigned value (-1 is written
// 4294967295); read back modulo 2^32, so the same bits return.
class TKroStreamableInt : public TKroStreamableItem {
public:
    TKroStreamableInt(const char* tag, int32_t* value);
    void Load(TKroXML_Group* group) override;
    void Save(HKroStream* stream) override;

private:
    int32_t* Bound;
};

// A 32-bit long, stored as TKroStreamableInt stores an int.
class TKroStreamableLong : public TKroStreamableItem {
public:
    TKroStreamableLong(const char* tag, int32_t* value);
    void Load(TKroXML_Group* group) override;
    void Save(HKroStream* stream) override;

private:
    int32_t* Bound;
};

// A secret int (the access code): its decimal text is written as a sealed
// token. Without a seal the line is left out; a seal that fails also makes
// the stream report a failed write. A token that does not open leaves the
// member unchanged.
class TKroStreamableIntScramble : public TKroStreamableItem {
public:
    TKroStreamableIntScramble(const char* tag, int32_t* value);
    void Load(TKroXML_Group* group) override;
    void Save(HKroStream* stream) override;

private:
    int32_t* Bound;
};

// A text in the owner's buffer of the given capacity. The empty text is
// written as "?", and a value beginning with '?' reads back empty; a longer
// value is cut to capacity - 1. With the secret flag the text is written as a
// sealed token, as TKroStreamableIntScramble writes its number.
class TKroStreamableStr : public TKroStreamableItem {
public:
    TKroStreamableStr(const char* tag, char* buffer, int capacity, bool secret = false);
    void Load(TKroXML_Group* group) override;
    void Save(HKroStream* stream) override;

private:
    char* Buffer;
    int Capacity;
    bool Secret;
};

// The low 16 bits as 4 upper-case hexadecimal digits; any other character
// read makes the member 0xFFFF.
class TKroStreamableHexInt : public TKroStreamableItem {
public:
    TKroStreamableHexInt(const char* tag, int32_t* value);
    void Load(TKroXML_Group* group) override;
    void Save(HKroStream* stream) override;

private:
    int32_t* Bound;
};

// The state byte of a related object as 2 hexadecimal digits (a bad digit
// reads as 255). After every load, also with the tag missing, the copy is set
// to the byte.
class TKroStreamableRelObject : public TKroStreamableItem {
public:
    TKroStreamableRelObject(const char* tag, uint8_t* state, uint32_t* copy);
    void Load(TKroXML_Group* group) override;
    void Save(HKroStream* stream) override;

private:
    uint8_t* State;
    uint32_t* Copy;
};

// A recorder item in fixed columns: maximum at 0, minimum at 8, the id as 2
// hexadecimal digits at 16, the channel number at 19 ("100    ,0      ,1A-3").
// After every load, also with the tag missing, the id copy is set to the id.
class TKroStreamableRecItem : public TKroStreamableItem {
public:
    TKroStreamableRecItem(const char* tag, int32_t* number, uint8_t* id, uint8_t* idCopy, int32_t* maximum,
        int32_t* minimum);
    void Load(TKroXML_Group* group) override;
    void Save(HKroStream* stream) override;

private:
    int32_t* Number;
    uint8_t* Id;
    uint8_t* IdCopy;
    int32_t* Maximum;
    int32_t* Minimum;
};

// An IPv4 address of four ints, each padded to 3 digits ("010.010.010.141")
// and read back from the columns 0, 4, 8 and 12.
class TKroStreamableIp : public TKroStreamableItem {
public:
    TKroStreamableIp(const char* tag, int32_t* part1, int32_t* part2, int32_t* part3, int32_t* part4);
    void Load(TKroXML_Group* group) override;
    void Save(HKroStream* stream) override;

private:
    int32_t* Parts[4];
};
