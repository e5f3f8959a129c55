/*
 * Gives a log format its empty default texts and builds the paths of its day file and working
 * copy. Both paths start from the registered target's model name and serial number, filtered by
 * CopyPathSafe, and take the folder through a virtual getter, so a derived format can redirect its
 * files. The append functions at the end extend text already in the buffer, which must be
 * terminated beforehand.
 */
#include "TKroLogFormat.h"

#include "core/ObjectRegistry.h"
#include "core/TKroTarget.h"
#include "hardware/DClock.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

constexpr size_t IdentitySize = 32;

void IdentityTexts(char* model, char* serial)
{
    TKroTarget* target = Registry.RegTarget;
    CopyPathSafe(model, IdentitySize, target ? target->Name() : "");
    CopyPathSafe(serial, IdentitySize, target ? target->SerialNumber() : "");
}

} // namespace

void CopyPathSafe(char* buffer, size_t size, const char* text)
{
    size_t n = 0;
    // The bound keeps a byte for the terminator, so a 32-byte buffer takes at most 31 characters.
    // Skipped characters use no room: "AB-12/3" becomes "AB123".
    for (; text && *text && n + 1 < size; ++text) {
        // The cast is needed because isalnum is undefined for negative char values other than EOF.
        if (std::isalnum(static_cast<unsigned char>(*text)))
            buffer[n++] = *text;
    }
    buffer[n] = '\0';
}

TKroLogFormat::TKroLogFormat(int32_t index, const char* name, const char* folder, const char* prefix,
    const char* extension, uint8_t formatFlags)
    : TKroFormat(index, name)
    , Folder(folder)
    , Prefix(prefix)
    , Extension(extension)
{
    FormatFlags = formatFlags;
}

void TKroLogFormat::FormatHeader(char* buffer, size_t size, TKroObject*)
{
    if (size)
        buffer[0] = '\0';
}

void TKroLogFormat::FormatRecord(char* buffer, size_t size, TKroObject*)
{
    if (size)
        buffer[0] = '\0';
}

void TKroLogFormat::FormatStartupRecord(char* buffer, size_t size, TKroObject* subject)
{
    FormatRecord(buffer, size, subject);
}

void TKroLogFormat::FormatFooter(char* buffer, size_t size)
{
    if (size)
        buffer[0] = '\0';
}

const char* TKroLogFormat::GetExtension() { return Extension; }
const char* TKroLogFormat::GetPrefix() { return Prefix; }
const char* TKroLogFormat::GetFolder() { return Folder; }

void TKroLogFormat::BuildDayPath(char* buffer, size_t size, int year, int month, int day)
{
    char model[IdentitySize];
    char serial[IdentitySize];
    IdentityTexts(model, serial);
    // The date has a fixed width: 2024, 3, 7 gives 240307.
    std::snprintf(buffer, size, "\\%s\\log\\%s\\%s\\%s%02d%02d%02d%s", model, serial, GetFolder(), GetPrefix(),
        year % 100, month, day, GetExtension());
}

void TKroLogFormat::BuildTodayPath(char* buffer, size_t size)
{
    DClock* clock = Registry.RegClock;
    if (!clock) {
        // Without a clock the date part becomes 000000, so the caller still gets a path.
        BuildDayPath(buffer, size, 0, 0, 0);
        return;
    }
    BuildDayPath(buffer, size, clock->GetYear(), clock->GetMonth(), clock->GetDay());
}

void TKroLogFormat::BuildTempPath(char* buffer, size_t size)
{
    char model[IdentitySize];
    char serial[IdentitySize];
    IdentityTexts(model, serial);
    // No date enters this name, so the path stays the same when the day changes.
    std::snprintf(buffer, size, "\\%s\\log\\%s\\%s\\temp\\%s.tmp", model, serial, GetFolder(), GetName());
}

void AppendXmlEscaped(char* buffer, size_t size, const char* text)
{
    size_t used = std::strlen(buffer);
    for (; text && *text; ++text) {
        const char* entity = nullptr;
        switch (*text) {
        case '&':
            entity = "&amp;";
            break;
        case '<':
            entity = "&lt;";
            break;
        case '>':
            entity = "&gt;";
            break;
        case '"':
            entity = "&quot;";
            break;
        default:
            break;
        }
        const size_t length = entity ? std::strlen(entity) : 1;
        // An entity goes in whole or not at all, with a byte left for the terminator. With size 10
        // and used 5, '<' needs 4 and fits, while '&' needs 5 and ends the loop.
        if (used + length >= size)
            break;
        if (entity)
            std::memcpy(buffer + used, entity, length);
        else
            buffer[used] = *text;
        used += length;
    }
    if (used < size)
        buffer[used] = '\0';
}

void AppendLogText(char* buffer, size_t size, const char* text)
{
    const size_t used = std::strlen(buffer);
    // Keeps size - used from wrapping around when the buffer is already full.
    if (used + 1 < size)
        std::snprintf(buffer + used, size - used, "%s", text);
}
