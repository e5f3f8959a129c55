/*
 * Keeps the access code, the lock words and the internet password as one settings record and
 * answers from them what is locked. CodxActive switches all locking on; CodxDeactivatedTemp
 * suspends the menu locks alone. OpenProtected either opens a dialog at once or puts the code
 * keypad in its place, and that keypad compares through the same CodeMatches as AcceptsCode. Load
 * and EndTemporaryDeactivation both clear the temporary bit, one after reading and one ahead of
 * saving.
 */
#include "DSecurityCodes.h"

#include "TKroDialogInputCode.h"
#include "core/LanguageTexts.h"
#include "core/ReportLines.h"
#include "core/TKroStreamableLeaves.h"
#include "gui/RegisteredDeskTop.h"
#include "gui/TKroDeskTop.h"
#include "hardware/HKroStream.h"

namespace {

const TKroRect CodeKeypadRect { 430, 80, 767, 373 };

void WriteOnOff(HKroStream* stream, const char* label, bool on)
{
    // Texts 1 and 2 of the section are the words for on and off.
    const FTextGroup* general = LanguageSection("[General]");
    WriteReportLine(stream, label, SectionLine(general, on ? 1 : 2));
}

} // namespace

DSecurityCodes::DSecurityCodes(uint32_t masterCode, int32_t defaultCode)
    : TKroStreamable("sec_codes")
    , AccessCode(defaultCode)
    , Master(masterCode)
{
    CodeTexts = LanguageSection("[SecurityCodes]");
    Append(new TKroStreamableInt("codx", &Flags));
    Append(new TKroStreamableIntScramble("code", &AccessCode));
    Append(new TKroStreamableInt("menu", &MenuLocks));
    Append(new TKroStreamableInt("proc", &ProcessLocks));
    Append(new TKroStreamableStr("pw", InternetPassword, PasswordSize, true));
}

void DSecurityCodes::Load(TKroXML_Group* group)
{
    // The base must load first, since it fills Flags: a stored 3 then becomes 1. Clearing the bit
    // earlier would be undone by the load.
    TKroStreamable::Load(group);
    Flags &= ~CodxDeactivatedTemp;
}

void DSecurityCodes::LoadTexts() { CodeTexts = LanguageSection("[SecurityCodes]"); }

// The owner holds the dialog while the keypad asks for the code; nothing here
// needs it.
bool DSecurityCodes::OpenProtected(TKroView*, TKroView* dialog)
{
    TKroDeskTop* desktop = RegisteredDeskTop();
    if (!desktop || !dialog)
        return false;
    if (!(Flags & CodxActive)) {
        desktop->OpenWindow(dialog);
        return true;
    }
    // The keypad is handed the address of AccessCode, so this record has to outlive it.
    desktop->OpenWindow(new TKroDialogInputCode(&AccessCode, Master, SectionLine(CodeTexts, 0), CodeKeypadRect));
    return false;
}

int DSecurityCodes::MenuProtected(int32_t mask)
{
    if (Flags & CodxDeactivatedTemp)
        return 0;
    // The result is the locked part of the mask: with MenuLocks 5, mask 4 gives 4 and mask 2 gives
    // 0.
    return (Flags & CodxActive) ? (mask & MenuLocks) : 0;
}

int DSecurityCodes::ProcessProtected(int32_t mask) { return (Flags & CodxActive) ? (mask & ProcessLocks) : 0; }

bool CodeMatches(uint64_t entry, int32_t accessCode, uint32_t masterCode)
{
    // The sign is tested before the cast, which would turn -1 into a huge unsigned number.
    // Comparing in 64 bits keeps the entry 4294967297 from matching code 1, as it would if cut to
    // 32 bits.
    return (accessCode >= 0 && entry == static_cast<uint64_t>(accessCode)) || (masterCode != 0 && entry == masterCode);
}

bool DSecurityCodes::AcceptsCode(uint64_t entry) const { return CodeMatches(entry, AccessCode, Master); }

void DSecurityCodes::EndTemporaryDeactivation() { Flags &= ~CodxDeactivatedTemp; }

void DSecurityCodes::Report(HKroStream* stream)
{
    const FTextGroup* menu = LanguageSection("[SecurityMenu]");
    WriteReportSeparator(stream);
    stream->WriteLine(SectionLine(menu, 0));
    WriteReportSeparator(stream);
    stream->WriteLine("");
    stream->WriteLine(SectionLine(menu, 1));

    WriteOnOff(stream, SectionLine(LanguageSection("[SecurityCodes]"), 1), Flags & CodxActive);

    // Without CodxActive the lock words have no effect, so they are left out.
    if (Flags & CodxActive) {
        const FTextGroup* menuLocks = LanguageSection("[SecurityContrMenu]");
        stream->WriteLine(SectionLine(menuLocks, 0));
        stream->WriteLine("");
        WriteOnOff(stream, SectionLine(menuLocks, 1), MenuLocks & MenuLockProgramming);
        WriteOnOff(stream, SectionLine(menuLocks, 2), MenuLocks & MenuLockInventory);
        WriteOnOff(stream, SectionLine(menuLocks, 3), MenuLocks & MenuLockService);
        stream->WriteLine("");
        const FTextGroup* processLocks = LanguageSection("[SecurityProcess]");
        stream->WriteLine(SectionLine(processLocks, 0));
        stream->WriteLine("");
        WriteOnOff(stream, SectionLine(processLocks, 1), ProcessLocks & ProcessLockMaintenance);
    }

    const FTextGroup* internet = LanguageSection("[SecurityInternet]");
    stream->WriteLine("");
    stream->WriteLine("Internet");
    WriteOnOff(stream, SectionLine(internet, 1), Flags & CodxInternetRead);
    // The write bit is set by default, so printed alone it would show "on" although reading is
    // off.
    if (Flags & CodxInternetRead)
        WriteOnOff(stream, SectionLine(internet, 2), Flags & CodxInternetWrite);
    stream->WriteLine("");
}
