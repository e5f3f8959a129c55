/*
 * Builds the pages of the Information dialog once, in the constructor, from the elements found in
 * the global registry. The basic pages are added in any case; the others depend on an element
 * being present, on a device feature, or on both. Every page goes through AddTab, which gives it
 * the next free row, so the order of the calls is the order of the tabs. After construction this
 * code does no more: each page works with the pointers and values it was handed.
 */
#include "AppDialogInfo.h"

#include "DServiceNumber.h"
#include "TKroInfoAlarmHistory.h"
#include "TKroInfoBattery.h"
#include "TKroInfoCircuitBoards.h"
#include "TKroInfoCurrentIO.h"
#include "TKroInfoDigitalIO.h"
#include "TKroInfoEmail.h"
#include "TKroInfoEthernet.h"
#include "TKroInfoRS485.h"
#include "TKroInfoRoCounters.h"
#include "TKroInfoServiceNumber.h"
#include "TKroInfoSoftwareVersion.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "core/TKroTarget.h"
#include "hardware/HKroGroup.h"
#include "hardware/HardwareAccess.h"
#include "logging/TKroEmail.h"
#include "logging/TKroEthernet.h"
#include "logging/TKroHardDisk.h"
#include "logging/TKroSerialPort.h"
#include "process/TKroBattery.h"
#include "process/TKroInstallation.h"
#include "process/TKroMonitorValue.h"
#include "process/TKroSystemManager.h"

namespace {

// Tab numbers, shown as the window number while the tab's page is open.
enum : uint32_t {
    // The numbers identify the pages and do not place them: the row comes from AddTab. A new page
    // can therefore take a free number, as 257 does between 255 and 260.
    TabGeneral = 205,
    TabServiceNumber = 210,
    TabInputs = 215,
    TabOutputs = 220,
    TabCounters = 225,
    TabAlarmHistory = 230,
    TabEthernet = 235,
    TabEmail = 240,
    TabRs485 = 245,
    TabRs232 = 250,
    TabCurrentOutputs = 255,
    TabCurrentInputs = 257,
    TabBattery = 260,
    TabCircuitBoards = 265,
};

// A group that is missing and a group without channels count the same, so neither gives an empty
// page.
bool HasChannels(HKroGroup* group) { return group && group->FirstChannel(); }

} // namespace

AppDialogInfo::AppDialogInfo(const char*, TKroRect bounds)
    : TKroTabDialog("", DialogNumber, bounds)
    , Texts(LanguageSection("[Information]"))
{
    // The base is built with an empty title because Texts is loaded after it; the real title can
    // be set only here.
    Title = SectionLine(Texts, 0);
    const TKroRect page = PageRect;

    AddTab(SectionLine(Texts, 1), TabGeneral,
        new TKroInfoSoftwareVersion("", page, Registry.RegTarget ? Registry.RegTarget->Name() : "", BaseVersion,
            Registry.RegVersionText));
    AddTab(SectionLine(Texts, 2), TabServiceNumber,
        new TKroInfoServiceNumber("", page, Registry.RegServiceNumber ? Registry.RegServiceNumber->Number : ""));
    AddTab(SectionLine(Texts, 3), TabInputs,
        new TKroInfoDigitalIO("", page, Registry.RegHwGroup1, HwTypeDigitalIn, EvInputChanged));
    AddTab(SectionLine(Texts, 4), TabOutputs,
        new TKroInfoDigitalIO("", page, Registry.RegHwGroup2, HwTypeRelay, EvOutputChanged));

    // The counters page needs both the manager and its installation. It is handed the addresses of
    // the two counters, not their values.
    TKroSystemManager* manager = Registry.RegSystemManager;
    if (TKroInstallation* installation = manager ? manager->GetInstallation() : nullptr) {
        uint32_t* service = nullptr;
        uint32_t* maintenance = nullptr;
        manager->GetCounters(&service, &maintenance);
        AddTab(SectionLine(Texts, 5), TabCounters,
            new TKroInfoRoCounters("", page, service, maintenance, installation->GetMonitor()));
    }
    // The cast gives null for an empty registry entry as well as for an element of another type,
    // and in both cases the tab is left out.
    if (auto* hardDisk = dynamic_cast<TKroHardDisk*>(Registry.RegHardDisk))
        AddTab(SectionLine(Texts, 6), TabAlarmHistory, new TKroInfoAlarmHistory("", page, hardDisk->GetHistory()));

    // The feature and the element are tested separately: a device with the network feature but no
    // email element still gets its Ethernet page.
    if (HasFeature(FeatureNetwork)) {
        if (auto* network = dynamic_cast<TKroEthernet*>(Registry.RegEthernet))
            AddTab("Ethernet", TabEthernet, new TKroInfoEthernet(network, "Ethernet", page));
        if (auto* email = dynamic_cast<TKroEmail*>(Registry.RegEmail))
            AddTab("Email", TabEmail, new TKroInfoEmail(email, page));
    }
    if (HasFeature(FeatureRs485))
        if (auto* port = dynamic_cast<TKroSerialPort*>(Registry.RegSerialPortRs485))
            AddTab("RS485", TabRs485, new TKroInfoRS485(port, page));
    // RS232 uses the same page class as RS485, just with the other port.
    if (HasFeature(FeatureRs232))
        if (auto* port = dynamic_cast<TKroSerialPort*>(Registry.RegSerialPortRs232))
            AddTab("RS232", TabRs232, new TKroInfoRS485(port, page));
    // The text lines follow the language section and not the tab order: 9 and 10 are used here,
    // before 7 and 8.
    if (HasChannels(Registry.RegHwGroup8))
        AddTab(SectionLine(Texts, 9), TabCurrentOutputs,
            new TKroInfoCurrentIO("", page, Registry.RegHwGroup8, HwTypeCurrentOut));
    if (HasChannels(Registry.RegHwGroup9))
        AddTab(SectionLine(Texts, 10), TabCurrentInputs,
            new TKroInfoCurrentIO("", page, Registry.RegHwGroup9, HwTypeCurrentIn));
    if (auto* battery = dynamic_cast<TKroBattery*>(Registry.RegBattery); battery && HasFeature(FeatureBattery))
        AddTab(SectionLine(Texts, 7), TabBattery, new TKroInfoBattery(battery, page));
    AddTab(SectionLine(Texts, 8), TabCircuitBoards, new TKroInfoCircuitBoards("", page, Registry.RegBoardList));
}

void AppDialogInfo::AddTab(const char* text, uint32_t number, TKroView* page)
{
    // Rows rises only when a tab is really inserted, which keeps the rows without gaps. With no
    // optional page the circuit boards get row 4; with all of them they get row 13.
    Insert(new TKroTabItem(text, number, Rows++, page));
}
