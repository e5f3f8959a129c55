#pragma once

#include "TKroRowsViews.h"
#include "gui/TKroMenu.h"
#include "gui/TKroMenuGroupList.h"

#include <cstdint>
#include <initializer_list>
#include <string>

class FTextGroup;
class TKroEmail;
class TKroEthernet;
class TKroMMC;
class TKroMedia;

// Commands of the media menus.
enum : uint32_t {
    CmEmailProperties = 60300,
    CmEmailAlarmLog = 60301,
    CmHardDiskProgram = 60401,
    CmHardDiskConfig = 60402,
    CmHardDiskCopy = 60411,
    CmHardDiskBoxAnswered = 60412,
};

class TKroMenuMMCProgram;

// The memory card's settings: "Activate". Closing applies the card's
// activation and refreshes the card menu it was opened from.
class TKroDialogProgramMMC : public TKroRowsDialog {
public:
    TKroDialogProgramMMC(TKroMMC& card, TKroRect bounds);

    TKroMMC& Card;
    // The menu to refresh on close; none when opened elsewhere.
    TKroMenuMMCProgram* Menu = nullptr;
};

// The first row of the card menu: lifting the finger opens the card's
// settings dialog.
class TKroMMCPropertyItem : public TKroGroupListItem {
public:
    TKroMMCPropertyItem(TKroMMC& card, TKroMenuMMCProgram& menu);

    void Released() override;

    TKroMMC& Card;
    TKroMenuMMCProgram& Menu;
};

// The memory card's program menu: "Properties", then one row per log of the
// card, which can be opened only while the card is activated.
class TKroMenuMMCProgram : public TKroMenuProgramList {
public:
    TKroMenuMMCProgram(TKroMMC& card, const char* title, TKroRect bounds);

    // The list's own handling; on close the card applies its activation.
    void HandleEvent(TKroEvent& event) override;
    // The log rows enabled while the card is activated, greyed otherwise.
    void Refresh();

    TKroMMC& Card;
};

// The e-mail menu: "Properties" and "Alarm log".
class TKroMenuEmail : public TKroMenu {
public:
    TKroMenuEmail(TKroEmail& email, TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;

    TKroEmail& Email;
};

// The e-mail settings: "Activate", the mail server's address and the
// destination address (letters, digits and "_-.@" only). The fields are
// grey while e-mail is not activated; closing applies the activation.
class TKroDialogConfigEmail : public TKroRowsDialog {
public:
    TKroDialogConfigEmail(TKroEmail& email, TKroRect bounds);

    TKroEmail& Email;
};

// The network settings: automatic address, own address, mask, gateway and
// port. The twelve address fields are grey while the address is obtained
// automatically; closing hands the settings to the network layer.
class TKroDialogConfigEthernet : public TKroRowsDialog {
public:
    TKroDialogConfigEthernet(TKroEthernet& ethernet, TKroRect bounds);

    TKroEthernet& Ethernet;
};

// A hard-disk menu: one entry that copies the software of the flash drive
// onto the memory card, after checking the card and asking for
// confirmation.
class TKroMenuHardDisk : public TKroMenu {
public:
    TKroMenuHardDisk(uint32_t number, TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;

    // The card's folder of this model, where its software and logs go.
    static std::string ModelFolder();

protected:
    // Refuses a card holding any of the folders under the model's folder,
    // then one without a card; otherwise asks before the copy into the
    // destination.
    void AskForCopy(size_t entryLine, std::initializer_list<const char*> refused, const std::string& destination);
    TKroRect BoxPlace() const;

    const FTextGroup* Texts;
    std::string Destination;
    const char* Title = "";
};

// The configuration copy ("OEM to SD Card"), from the service menu.
class TKroMenuConfigHardDisk : public TKroMenuHardDisk {
public:
    TKroMenuConfigHardDisk(uint32_t number, TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;
};

// The backup copy ("Backup to SD Card"), the hard disk's program menu.
class TKroMenuProgramHardDisk : public TKroMenuHardDisk {
public:
    TKroMenuProgramHardDisk(uint32_t number, TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;
};
