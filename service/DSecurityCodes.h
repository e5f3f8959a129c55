#pragma once

#include "core/TKroStreamableItem.h"

#include <cstdint>

class FTextGroup;
class TKroView;

// Bits of the flag word "codx".
enum : int32_t {
    CodxActive = 1,
    CodxDeactivatedTemp = 2,
    CodxInternetRead = 4,
    CodxInternetWrite = 8,
};

// Bits of the menu lock word "menu".
enum : int32_t {
    MenuLockProgramming = 1,
    MenuLockInventory = 2,
    MenuLockService = 4,
    MenuLockMaintenance = 8,
};

// Bits of the process lock word "proc".
enum : int32_t {
    ProcessLockMaintenance = 1,
};

// Whether a keypad entry (up to 10 digits, read in 64 bits) is the access
// code or the master code; masterCode 0 is no master code.
bool CodeMatches(uint64_t entry, int32_t accessCode, uint32_t masterCode);

// The security state of the device, record "sec_codes": whether the security
// is active or temporarily lifted, the access code, the menu and process
// lock words, and the internet password with its access bits. The access
// code and the password are written to the settings file only as sealed
// tokens. The master code and the default access code come from the
// device's factory configuration and are never written anywhere.
class DSecurityCodes : public TKroStreamable {
public:
    static constexpr int PasswordSize = 16;

    // masterCode 0: the device has no master code.
    DSecurityCodes(uint32_t masterCode, int32_t defaultCode);

    // The temporary deactivation never outlives a restart: it is dropped from
    // the loaded flags.
    void Load(TKroXML_Group* group) override;
    // Looks the keypad's section up again (after a change of language).
    void LoadTexts() override;
    // The report names the states only: no code and no password.
    void Report(HKroStream* stream) override;

    // Opens the dialog on the desktop while the security is off and answers
    // true: the desktop owns it from then on. While the security is on, a
    // code keypad opens instead and the answer is false: the owner keeps the
    // dialog, opens it when CmdCodeAccepted reaches it and deletes it when it
    // is never opened. Without a desktop nothing opens and the answer is
    // false.
    virtual bool OpenProtected(TKroView* owner, TKroView* dialog);
    // Non-zero when a menu entry of the mask is locked: never while the
    // security is temporarily lifted.
    virtual int MenuProtected(int32_t mask);
    // Non-zero when a process action of the mask is locked; the temporary
    // deactivation does not lift process locks.
    virtual int ProcessProtected(int32_t mask);
    // Called by the main menu when it closes, before it saves, so the
    // temporary deactivation is never stored.
    virtual void EndTemporaryDeactivation();

    // True when a keypad entry (up to 10 digits) is the access code or the
    // master code; a device without a master code accepts the access code
    // only.
    bool AcceptsCode(uint64_t entry) const;
    // 0: none.
    uint32_t MasterCode() const { return Master; }

    const FTextGroup* Texts() const { return CodeTexts; }

    int32_t Flags = CodxInternetWrite;
    int32_t AccessCode;
    int32_t MenuLocks = 0;
    int32_t ProcessLocks = 0;
    char InternetPassword[PasswordSize] = "";

private:
    FTextGroup* CodeTexts = nullptr;
    uint32_t Master;
};
