/*
 * Tests the Information dialog of a simulated device: which tabs it offers, what each page draws
 * and when an open page redraws. Most tests set device state through the registry, have the
 * fixture build the dialog, and compare the drawn texts, noted as "x,y 'text' colour" relative to
 * the page, with expected lists. Some pages copy their data when they are built and others read it
 * when they draw, so a test that changes copied data has to drop the dialog before it looks again.
 * Redraw tests record the screen while the device ticks or an event is handed to a page, and the
 * last two compare whole pictures.
 */
#include "ServiceDeviceFixture.h"

#include "core/TKroEvent.h"
#include "hardware/HKroCircuitBoard.h"
#include "hardware/HKroGroup.h"
#include "logging/TKroEmail.h"
#include "logging/TKroSerialPort.h"
#include "process/TKroBattery.h"
#include "process/TKroInstallation.h"
#include "process/TKroMonitorValue.h"
#include "service/AppDialogInfo.h"
#include "service/DServiceNumber.h"
#include "service/TKroInfoAlarmHistory.h"
#include "service/TKroInfoCurrentIO.h"
#include "service/TKroInfoRoCounters.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using Tabs = std::vector<std::pair<std::string, uint32_t>>;

std::string PicturePath(const char* name) { return std::string(RO_TEST_DATA) + "/service/" + name; }

// Names and numbers in the order of the client's children, which the tests compare as well.
// Battery, number 260, is absent because the default model does not measure its battery; where it
// appears, it stands between 257 and 265.
const Tabs AllTabs = {
    { "General", 205 },
    { "Service number", 210 },
    { "Inputs", 215 },
    { "Outputs", 220 },
    { "Counters", 225 },
    { "Alarm history", 230 },
    { "Ethernet", 235 },
    { "Email", 240 },
    { "RS485", 245 },
    { "RS232", 250 },
    { "Outputs 0-20mA", 255 },
    { "Inputs 0-20mA", 257 },
    { "Circuit boards", 265 },
};

// Works on its own copy, so AllTabs stays whole for the next comparison. A name that is not in the
// list removes nothing and raises no error.
Tabs Without(Tabs tabs, const std::vector<std::string>& left)
{
    for (const std::string& text : left)
        std::erase_if(tabs, [&](const auto& tab) { return tab.first == text; });
    return tabs;
}

// The tail of a recorded text after its position: Quoted("LP", 9) gives "'LP' 9", and with "31,16
// " in front it matches a drawn entry.
std::string Quoted(const char* text, int colour) { return std::string("'") + text + "' " + std::to_string(colour); }

// The simulated device with the Information dialog built in the wide dialog
// rectangle (or where a test puts it).
class InfoDialogTest : public ServiceDeviceTest {
protected:
    std::unique_ptr<AppDialogInfo> Info;

    void TearDown() override
    {
        // As a member the dialog would otherwise live until the fixture object is destroyed, which
        // is after the base class has torn down the device.
        Info.reset();
        ServiceDeviceTest::TearDown();
    }

    AppDialogInfo* Build(TKroRect bounds = Registry.RegScreen->WideDialogRect())
    {
        // The new dialog is constructed before the assignment destroys the previous one, so two
        // exist for a moment. The returned pointer is good only until the next Build, Restart or
        // Info.reset().
        Info = std::make_unique<AppDialogInfo>("Anything", bounds);
        return Info.get();
    }
    // Built and opened on the desktop, which owns it.
    AppDialogInfo* Open(TKroRect bounds = Registry.RegScreen->WideDialogRect())
    {
        auto* info = new AppDialogInfo("Anything", bounds);
        Desktop->OpenWindow(info);
        return info;
    }
    static Tabs TabsOf(AppDialogInfo* info)
    {
        Tabs tabs;
        for (TKroView* view = info->Client->First; view; view = view->Next) {
            // The cast is unchecked: it relies on the client holding nothing but tab items.
            auto* tab = static_cast<TKroTabItem*>(view);
            tabs.emplace_back(tab->Text, tab->Value);
        }
        return tabs;
    }
    static TKroTabItem* Tab(AppDialogInfo* info, uint32_t number)
    {
        for (TKroView* view = info->Client->First; view; view = view->Next)
            if (auto* tab = static_cast<TKroTabItem*>(view); tab->Value == number)
                return tab;
        return nullptr;
    }
    // Returns null for a tab the dialog does not have, which lets PageTexts report a missing page
    // instead of crashing.
    static TKroScroller* Page(AppDialogInfo* info, uint32_t number)
    {
        TKroTabItem* tab = Tab(info, number);
        return tab ? static_cast<TKroScroller*>(tab->GetPage()) : nullptr;
    }
    // What the page of the tab draws, relative to the page.
    Texts PageTexts(uint32_t number)
    {
        // An existing dialog is used again, with whatever its pages copied when they were built.
        // Call Info.reset() first when a test needs pages built from changed data.
        if (!Info)
            Build();
        TKroScroller* page = Page(Info.get(), number);
        if (!page)
            return { "no page" };
        return TextsDrawn(page, page->TopLeft);
    }
    // A power cycle onto the default settings file: the settings the last
    // start stored are dropped.
    void Restart()
    {
        // The order matters: the dialog goes while its device still exists, and the stored
        // settings are deleted between the release and the new start, so that the start cannot
        // pick them up. Removing a file that is not there is no error.
        Info.reset();
        ReleaseDevice();
        std::filesystem::remove(Root.HostPath("Simulator/SimDrives/FlashKRO/c_program.xml"));
        std::filesystem::remove(Root.HostPath("FlashDrive/c_program.xml"));
        StartHost();
    }
};

TEST_F(InfoDialogTest, TheSimulatedDeviceShowsEveryTabItHas)
{
    AppDialogInfo* info = Build();
    // The text given to the constructor, "Anything", does not become the title.
    EXPECT_STREQ(info->Title, "Information");
    EXPECT_EQ(info->WindowNumber, 200u);
    EXPECT_EQ(info->Bounds(), Registry.RegScreen->WideDialogRect());
    EXPECT_EQ(TabsOf(info), AllTabs);
    int row = 0;
    for (TKroView* tab = info->Client->First; tab; tab = tab->Next, ++row) {
        // Tabs are stacked 40 pixels apart from the top of the client, so row 6 starts 240 pixels
        // down. A row left empty for a missing tab would break this for every tab after it.
        EXPECT_EQ(tab->TopLeft.y, info->Client->TopLeft.y + 40 * row) << "no gaps";
        EXPECT_EQ(static_cast<TKroScroller*>(tab->GetPage())->Colour, ColGrey);
    }
}

TEST_F(InfoDialogTest, TabsOfMissingElementsAndFeaturesAreLeftOutAndTheOthersCloseUp)
{
    DropElements("ETH");
    DropElements("EMA");
    Restart();
    Tabs tabs = TabsOf(Build());
    EXPECT_EQ(tabs, Without(AllTabs, { "Ethernet", "Email" }));
    // Guards the index below. RS485 stands at index 8 in AllTabs and moves up to 6 once Ethernet
    // and Email are gone.
    ASSERT_GT(tabs.size(), 6u);
    EXPECT_EQ(tabs[6].first, "RS485") << "row 6";

    // These add to the elements dropped above, so Ethernet and Email stay missing in the expected
    // list. RO carries the counters, HD the alarm history and 232 the RS232 page.
    DropElements("RO");
    DropElements("HD");
    DropElements("232");
    Restart();
    EXPECT_EQ(TabsOf(Build()), Without(AllTabs, { "Ethernet", "Email", "Counters", "Alarm history", "RS232" }));

    // Brings the dropped elements back, as the return of Counters and Alarm history shows. The
    // four tabs still missing are therefore due to the model code alone, which is set after the
    // restart and before the dialog is built.
    Root.UseDefaultInstallation();
    Restart();
    SetModelCode(Model7230);
    EXPECT_EQ(TabsOf(Build()), Without(AllTabs, { "Ethernet", "Email", "RS485", "RS232" }))
        << "a model without network and serial ports";
}

TEST_F(InfoDialogTest, TheBatteryTabNeedsTheElementAndTheFeature)
{
    TKroBattery battery(true);
    battery.LoadTexts();
    // Voltage and limit are in hundredths of a volt: 245 is drawn as "2,45V" and the limit 210 as
    // "(2,10)".
    battery.Voltage = 245;
    static_cast<TKroMonitorValue*>(battery.GetMonitor())->Limit = 210;
    // A battery of the test's own, dropped from the registry before it goes.
    struct Registered {
        explicit Registered(TKroBattery& battery) { Registry.RegBattery = static_cast<TKroGroup*>(&battery); }
        // Locals are destroyed in reverse order, so the registry pointer is cleared while the
        // battery still exists, also when an assertion leaves the test early.
        ~Registered() { Registry.RegBattery = nullptr; }
    } registered(battery);
    EXPECT_EQ(Tab(Build(), 260), nullptr) << "model 7800 does not measure its battery";

    SetModelCode(Model7201);
    Tabs tabs = TabsOf(Build());
    ASSERT_GE(tabs.size(), 2u);
    EXPECT_EQ(tabs[tabs.size() - 2], (std::pair<std::string, uint32_t> { "Battery", 260 }));
    const std::string name = battery.GetText();
    // The value follows the name after a gap of one character, at 8 pixels per character from x =
    // 1. A name of seven characters would put it at 1 + 8 * 8 = 65.
    const int valueX = 1 + 8 * int(name.size() + 1);
    EXPECT_EQ(PageTexts(260), (Texts { "1,1 " + Quoted(name.c_str(), ColDarkBlue),
                                  std::to_string(valueX) + ",1 " + Quoted("2,45V (2,10)", ColDarkBlue) }));

    // The dialog is not rebuilt here, so the new value can only appear if the page reads the
    // battery while drawing.
    battery.Voltage = 1203;
    EXPECT_EQ(PageTexts(260).back(), std::to_string(valueX) + ",1 " + Quoted("12,03V (2,10)", ColDarkBlue))
        << "read when the page draws";
    // The dialog has to go before the local battery it shows; left to TearDown, it would outlive
    // it.
    Info.reset();
}

TEST_F(InfoDialogTest, GeneralAndServiceNumber)
{
    std::strcpy(Registry.RegServiceNumber->Number, "+49 (30) 1234");
    EXPECT_EQ(PageTexts(205),
        (Texts { "5,20 'QTX7800' 9", "5,60 'sw:' 9", "40,60 '1.01.03.01' 9", "5,100 'ap:' 9", "40,100 '1.01.03' 9",
            "5,140 'sn:' 9", "40,140 '750342' 9" }));
    EXPECT_EQ(PageTexts(210), (Texts { "5,20 '+49 (30) 1234' 9" }));
}

// Every channel of the page's type in the group: its number, the short text
// of its component or "-", and that component's state text, at the row's
// vertical middle.
Texts ChannelRows(HKroGroup* group, uint8_t type, size_t rows)
{
    // Each row adds three texts, so the loop ends at 3 * rows entries: 27 for the nine rows of a
    // page. Channels of another type are skipped without moving y, so the rows stay closed up at
    // 16, 56, 96 and so on to 336. The state text is the one at the moment of the call, so call
    // this close to the drawing it is compared with.
    Texts texts;
    int32_t y = 16;
    for (HKroHardware* channel = group->FirstChannel(); channel && texts.size() < 3 * rows;
         channel = HKroGroup::Next(channel)) {
        if (channel->GetType() != type)
            continue;
        const char* user = *channel->GetUserShortText() ? channel->GetUserShortText() : "-";
        texts.push_back("5," + std::to_string(y) + " " + Quoted(channel->GetNumberText(), ColDarkBlue));
        texts.push_back("31," + std::to_string(y) + " " + Quoted(user, ColDarkBlue));
        texts.push_back("175," + std::to_string(y) + " " + Quoted(channel->LinkedObjectText(), ColDarkBlue));
        y += 40;
    }
    return texts;
}

TEST_F(InfoDialogTest, InputsAndOutputsShowTheChannelsAndTheirUsers)
{
    const Texts inputs = PageTexts(215);
    EXPECT_EQ(inputs, ChannelRows(Registry.RegHwGroup1, HwTypeDigitalIn, 9));
    ASSERT_GE(inputs.size(), 6u);
    EXPECT_EQ(inputs[1], "31,16 'LP' 9");
    EXPECT_EQ(PageTexts(220), ChannelRows(Registry.RegHwGroup2, HwTypeRelay, 9)) << "the nine rows of the page";
    EXPECT_EQ(PageTexts(220)[1], "31,16 'IV' 9");
    EXPECT_EQ(Registry.RegHwGroup2->ChannelCount(), 14) << "more than a page: the rest is scrolled to";
    EXPECT_NE(Page(Info.get(), 220)->ScrollBar, nullptr);
}

// The open page of relays is redrawn in the pass after the one that
// switched a relay (the relays are written at the end of a pass), not for a
// changed input.
TEST_F(InfoDialogTest, TheOpenOutputsPageFollowsTheRelays)
{
    AppDialogInfo* info = Open();
    TKroTabItem* outputs = Tab(info, 220);
    TouchCentre(outputs->Bounds());
    ASSERT_EQ(info->OpenPage, outputs->GetPage());

    ScreenInRegistry recording;
    Host.SetDigitalInput(5, true);
    EXPECT_EQ(RecordedTexts(recording.Screen, outputs->GetPage()->TopLeft), Texts {});
    // Looks for a relay without a user text, one that no component claims, so that the test can
    // switch it itself. The loop has no end check and relies on the group having such a relay.
    HKroHardware* relay = Registry.RegHwGroup2->FirstChannel();
    while (*relay->GetUserShortText())
        relay = HKroGroup::Next(relay);
    relay->On();
    // The first pass only writes the relay out, so nothing may be drawn yet; the second pass sees
    // the change and redraws.
    Tick();
    EXPECT_EQ(RecordedTexts(recording.Screen, outputs->GetPage()->TopLeft), Texts {});
    Tick();
    // The whole page; the state texts are those of the moment it drew.
    const Texts drawn = RecordedTexts(recording.Screen, outputs->GetPage()->TopLeft);
    const Texts rows = ChannelRows(Registry.RegHwGroup2, HwTypeRelay, 9);
    ASSERT_EQ(drawn.size(), rows.size());
    // Steps by one row of three texts and leaves out i + 2, the state text, which may have changed
    // between the drawing and the call to ChannelRows.
    for (size_t i = 0; i < rows.size(); i += 3) {
        EXPECT_EQ(drawn[i], rows[i]);
        EXPECT_EQ(drawn[i + 1], rows[i + 1]);
    }
}

TEST_F(InfoDialogTest, TheOpenInputsPageFollowsEveryInputChange)
{
    AppDialogInfo* info = Open();
    TKroTabItem* inputs = Tab(info, 215);
    TouchCentre(inputs->Bounds());
    ASSERT_EQ(info->OpenPage, inputs->GetPage());

    const TKroPoint corner = inputs->GetPage()->TopLeft;
    // Two rows give six texts, and index 5 is the state text of the second row. It is taken before
    // the input changes, to be compared with the same index of the redrawn page.
    const std::string before = ChannelRows(Registry.RegHwGroup1, HwTypeDigitalIn, 2)[5];
    ScreenInRegistry recording;
    Tick();
    EXPECT_EQ(RecordedTexts(recording.Screen, corner), Texts {}) << "nothing changed";
    // The redraw is expected within this call; the test does not tick the device itself before
    // reading the recording.
    Host.SetDigitalInput(2, true);
    const Texts drawn = RecordedTexts(recording.Screen, corner);
    EXPECT_EQ(drawn, ChannelRows(Registry.RegHwGroup1, HwTypeDigitalIn, 9));
    ASSERT_GE(drawn.size(), 6u);
    EXPECT_NE(drawn[5], before) << "the level switch's state text changed";
}

TEST_F(InfoDialogTest, CountersInHoursAndMinutes)
{
    // Seconds are cut off, not rounded: 3599 is 59 minutes and 59 seconds and shows 0:59. Hours
    // are padded to six places, and a longer number widens the text instead of being cut:
    // 4294967295 seconds are 1193046 hours with 1695 seconds left, which makes 28 minutes.
    const struct {
        uint32_t Seconds;
        const char* Text;
    } cases[] = {
        { 0, "     0:00h" },
        { 3599, "     0:59h" },
        { 3600, "     1:00h" },
        { 360000, "   100:00h" },
        { 359999999, " 99999:59h" },
        { 4294967295u, "1193046:28h" },
    };
    for (const auto& c : cases) {
        char text[24];
        TKroInfoRoCounters::FormatHours(text, sizeof text, c.Seconds);
        EXPECT_STREQ(text, c.Text) << c.Seconds;
    }

    TKroInstallation* installation = Registry.RegSystemManager->GetInstallation();
    installation->MaintenanceOn();
    *ProductionCounter() = 3599;
    // Despite its name this counts seconds: 360000 / 3600 gives the 100:00h expected below.
    installation->HoursValue = 360000;
    EXPECT_EQ(PageTexts(225), (Texts { "5,20 'Service' 9", "131,20 '     0:59h' 9", "5,60 'Maintenance' 9",
                                  "131,60 '   100:00h' 9" }));
    // The dialog stays the same, so the page must decide at each drawing whether the maintenance
    // row is shown.
    installation->MaintenanceOff();
    EXPECT_EQ(PageTexts(225), (Texts { "5,20 'Service' 9", "131,20 '     0:59h' 9" }))
        << "no maintenance counter while the monitor is off";
}

TEST_F(InfoDialogTest, TheCountersAreDrawnAnewEverySecond)
{
    TKroScroller* page = Page(Build(), 225);
    ScreenInRegistry recording;
    TKroEvent event;
    event.What = EvTick;
    event.TickBits = Tick100Ms;
    // The event goes straight to the page instead of through a device tick, so the test decides
    // which tick bits are set. The 100 ms bit alone must draw nothing.
    page->HandleEvent(event);
    EXPECT_TRUE(recording.Screen.Calls.empty());
    *ProductionCounter() = 7260;
    event.TickBits = Tick100Ms | TickSecond;
    page->HandleEvent(event);
    const Texts drawn = RecordedTexts(recording.Screen, page->TopLeft);
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[1], "131,20 '     2:01h' 9");
    // The fill covers the value's field and has to come before the new text, otherwise digits of
    // the old value would remain under it. 7260 seconds are 2 hours and 1 minute.
    EXPECT_EQ(recording.Screen.Calls[1], "fill " + std::to_string(page->TopLeft.x + 131) + ","
            + std::to_string(page->TopLeft.y + 20) + "-" + std::to_string(page->TopLeft.x + 205) + ","
            + std::to_string(page->TopLeft.y + 35) + " 7")
        << "the old value is wiped first";
}

// A history of lines "<n>" from 1 to count, each an alarm that came (odd)
// or went (even).
std::vector<std::string> NumberedLines(int count)
{
    // The fields have fixed widths, with the time padded to seven characters and the word to four.
    // For n = 3 the line is "05-01-2026,08:03  ,1,On  ,Alarm number 3 of the plant". The number
    // also serves as the minute, so keep count below 60.
    std::vector<std::string> lines;
    for (int n = 1; n <= count; ++n)
        lines.push_back("05-01-2026,08:" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "  ,"
            + (n % 2 ? "1,On  ," : "0,Off ,") + "Alarm number " + std::to_string(n) + " of the plant");
    return lines;
}

TEST_F(InfoDialogTest, TheAlarmHistoryNewestFirst)
{
    HardDisk()->GetHistory()->Truncate();
    EXPECT_EQ(PageTexts(230), Texts {}) << "an empty history shows an empty page";

    AddHistoryLines(NumberedLines(3));
    // The page copies the history when it is built, so without this the empty page from above
    // would be drawn again.
    Info.reset();
    // Items are 60 pixels high. The line's flag selects the colour, 4 for an alarm that came and 8
    // for one that went, and the alarm text is cut to 18 characters, which here ends after "of ".
    EXPECT_EQ(PageTexts(230),
        (Texts { "6,5 '1  Alarm number 3 of ' 4", "31,21 'On  ' 4", "31,37 '05-01-2026 08:03  ' 4",
            "6,65 '2  Alarm number 2 of ' 8", "31,81 'Off ' 8", "31,97 '05-01-2026 08:02  ' 8",
            "6,125 '3  Alarm number 1 of ' 4", "31,141 'On  ' 4", "31,157 '05-01-2026 08:01  ' 4" }));

    AddHistoryLines(NumberedLines(20));
    Info.reset();
    Build();
    TKroScroller* page = Page(Info.get(), 230);
    int items = 0;
    for (TKroView* item = page->First; item; item = item->Next)
        ++items;
    // The page holds twenty items; the last one is number 1 of this batch, so the three lines
    // added earlier do not appear.
    EXPECT_EQ(items, 20);
    EXPECT_STREQ(static_cast<TKroInfoAlarmHistoryItem*>(page->First)->FirstLine, "1  Alarm number 20 of")
        << "the last line is number 1 at the top";
    EXPECT_STREQ(static_cast<TKroInfoAlarmHistoryItem*>(page->Last)->FirstLine, "20 Alarm number 1 of ");

    AddHistoryLines({ "later" });
    EXPECT_STREQ(static_cast<TKroInfoAlarmHistoryItem*>(page->First)->FirstLine, "1  Alarm number 20 of")
        << "the lines of the moment the page was built";
}

// Short lines leave the fields they do not reach empty; nothing is read
// past a line's end.
TEST_F(InfoDialogTest, HistoryLinesOfAnyLength)
{
    // The item number fills three characters, "7  ", followed by at most 18 characters of the
    // source text. Date and time are joined by a space that stays even when both are missing,
    // which is why an empty line gives " ".
    const struct {
        std::string Line;
        const char* First;
        const char* DateTime;
        const char* Word;
        char Flag;
    } cases[] = {
        { "", "7  ", " ", "", '\0' },
        { "05-01", "7  ", "05-01 ", "", '\0' },
        { "05-01-2026,08", "7  ", "05-01-2026 08", "", '\0' },
        { "05-01-2026,08:00  ,0", "7  ", "05-01-2026 08:00  ", "", '0' },
        { "05-01-2026,08:00  ,1,On", "7  ", "05-01-2026 08:00  ", "On", '1' },
        { "05-01-2026,08:00  ,1,On  ,", "7  ", "05-01-2026 08:00  ", "On  ", '1' },
        { "05-01-2026,08:00  ,0,Off ,X", "7  X", "05-01-2026 08:00  ", "Off ", '0' },
        { "05-01-2026,08:00  ,0,Off ,A source text longer than shown", "7  A source text long",
            "05-01-2026 08:00  ", "Off ", '0' },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        // A heap copy of exactly the line and its terminator lets a memory checker catch a read
        // past the end, which the spare room inside a std::string could hide.
        const auto line = std::make_unique<char[]>(c.Line.size() + 1);
        std::memcpy(line.get(), c.Line.c_str(), c.Line.size() + 1);
        TKroInfoAlarmHistoryItem item(TKroRect { 5, 0, 174, 60 }, 7, line.get());
        EXPECT_STREQ(item.FirstLine, c.First);
        EXPECT_STREQ(item.DateTime, c.DateTime);
        EXPECT_STREQ(item.StateWord, c.Word);
        EXPECT_EQ(item.StateFlag, c.Flag);
    }
}

TEST_F(InfoDialogTest, EthernetShowsWhatTheNetworkLayerHas)
{
    NetworkLayerRecord* record = GetNetworkRecord();
    const uint8_t address[4] = { 192, 168, 10, 7 };
    std::memcpy(record->Address, address, 4);
    const uint8_t mac[6] = { 0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E };
    std::memcpy(record->Mac, mac, 6);
    // Fields the test does not fill in are drawn as zeros. The values start 5 pixels after their
    // label at 8 pixels per character: 6 + 3 * 8 + 5 = 35 for "IP:" and 6 + 4 * 8 + 5 = 43 for
    // "MAC:".
    EXPECT_EQ(PageTexts(235),
        (Texts { "6,20 'IP:' 9", "35,20 '192.168.10.7' 9", "6,60 'NM:' 9", "35,60 '0.0.0.0' 9", "6,100 'GW:' 9",
            "35,100 '0.0.0.0' 9", "6,140 'HN:' 9", "35,140 'QTX7800' 9", "6,180 'PO:' 9", "35,180 '80' 9",
            "6,220 'MAC:' 9", "43,220 '00.1A.2B.3C.4D.5E' 9" }));
}

TEST_F(InfoDialogTest, EmailShowsItsAddressOnlyWhileActivated)
{
    auto* email = dynamic_cast<TKroEmail*>(Registry.RegEmail);
    ASSERT_NE(email, nullptr);
    std::strcpy(email->Address, "service@aqua.example");
    // The email element keeps each part of the server address in a 32-bit integer, unlike the
    // network record with its single bytes, so the copy is 16 bytes long.
    const int32_t server[4] = { 10, 0, 0, 25 };
    std::memcpy(email->Server, server, sizeof server);
    EXPECT_EQ(PageTexts(240),
        (Texts { "5,20 'This option is not' 1", "5,50 'activated or not' 1", "5,80 'present' 1" }));
    EXPECT_STREQ(Page(Info.get(), 240)->Title, email->GetText());

    // The server address stands beside its label (8 pixels per character),
    // not over it.
    email->Prop |= MediaActivated;
    // The page with the notice was built before the flag was set; the address page needs a new
    // dialog.
    Info.reset();
    // "SMTP : " has seven characters, so its value starts at 5 + 7 * 8 = 61.
    EXPECT_EQ(PageTexts(240),
        (Texts { "5,15 'Email :' 9", "5,30 'service@aqua.example' 9", "5,70 'SMTP : ' 9", "61,70 '10.0.0.25' 9" }));
}

TEST_F(InfoDialogTest, SerialPagesAreWrittenWhenBuilt)
{
    auto* rs232 = dynamic_cast<TKroSerialPort*>(Registry.RegSerialPortRs232);
    ASSERT_NE(rs232, nullptr);
    rs232->Baud = 19200;
    const Texts rs232Texts { "5,20 'Ser.nr.   : 750342' 9", "5,60 'Baudrate  : 19200' 9", "5,100 'Data bits : 8' 9",
        "5,140 'Stop bits : 1' 9", "5,180 'Parity    : No' 9" };
    EXPECT_EQ(PageTexts(250), rs232Texts);
    EXPECT_EQ(PageTexts(245)[1], "5,60 'Baudrate  : 9600' 9");
    EXPECT_STREQ(Page(Info.get(), 245)->Title, dynamic_cast<TKroSerialPort*>(Registry.RegSerialPortRs485)->GetText());
    // Changed after the page was built and without a new dialog: the old rate must still be drawn,
    // since the page keeps the texts it was built with.
    rs232->Baud = 38400;
    EXPECT_EQ(PageTexts(250), rs232Texts) << "built once";
}

TEST_F(InfoDialogTest, CurrentsInMilliamperes)
{
    // The correction is zero at 28500 and at 38690 and lowers the values between them. Up to 35000
    // the points lie on a line: 30000 becomes 28500 + 1500 * 6300 / 6500, rounded to 29954. The
    // values 35000 and 35001 check both sides of the change to the next section.
    const struct {
        uint32_t V;
        uint32_t Corrected;
    } corrections[] = {
        { 0, 0 },
        { 28500, 28500 },
        { 30000, 29954 },
        { 35000, 34800 },
        { 35001, 34822 },
        { 38690, 38690 },
        { 38700, 38700 },
        { 40000, 40000 },
    };
    for (const auto& c : corrections)
        EXPECT_EQ(TKroInfoCurrentIOItem::CorrectInput(c.V), c.Corrected) << c.V;

    // Outputs are in hundredths of a milliampere and cut to one decimal, so 1234 shows 12,3.
    // Inputs reach 20,0 at 3870. For 3500 plain scaling would give 18,0; the expected 17,9 agrees
    // with the corrected 34800 out of 38700, which is 17,98 before it is cut.
    const struct {
        uint8_t Type;
        uint32_t Value;
        const char* Text;
    } texts[] = {
        { HwTypeCurrentOut, 0, " 0,0" },
        { HwTypeCurrentOut, 1234, "12,3" },
        { HwTypeCurrentOut, 2000, "20,0" },
        { HwTypeCurrentIn, 0, " 0,0" },
        { HwTypeCurrentIn, 1935, "10,0" },
        { HwTypeCurrentIn, 3500, "17,9" },
        { HwTypeCurrentIn, 3870, "20,0" },
    };
    for (const auto& c : texts) {
        char text[16];
        TKroInfoCurrentIOItem::FormatCurrent(text, sizeof text, c.Type, c.Value);
        EXPECT_STREQ(text, c.Text) << int(c.Type) << " " << c.Value;
    }
}

TEST_F(InfoDialogTest, CurrentPagesShowEveryChannelAndRedrawEverySecond)
{
    HKroHardware* output = Registry.RegHwGroup8->FirstChannel();
    output->SetValue(1234);
    TKroScroller* outputs = Page(Build(), 255);
    const Texts drawn = TextsDrawn(outputs, outputs->TopLeft);
    ASSERT_EQ(drawn.size(), 2u * size_t(Registry.RegHwGroup8->ChannelCount()));
    EXPECT_EQ(drawn[0], "6,16 '1 -               ' 9");
    EXPECT_EQ(drawn[1], "172,16 '12,3' 9") << "no scroll bar: the value 16 pixels further right";

    // Uses the dialog built above, so the outputs pointer remains valid for the events below.
    const Texts inputs = PageTexts(257);
    ASSERT_GE(inputs.size(), 4u);
    EXPECT_EQ(inputs[0], "6,16 '1 PR              ' 9");
    EXPECT_EQ(inputs[1], "156,16 ' 0,0' 9") << "beside the scroll bar";
    EXPECT_NE(Page(Info.get(), 257)->ScrollBar, nullptr);

    ScreenInRegistry recording;
    TKroEvent event;
    event.What = EvTick;
    event.TickBits = Tick100Ms;
    outputs->HandleEvent(event);
    EXPECT_TRUE(recording.Screen.Calls.empty());
    output->SetValue(2000);
    // The second bit is enough by itself; the 100 ms bit need not be set with it.
    event.TickBits = TickSecond;
    outputs->HandleEvent(event);
    const Texts again = RecordedTexts(recording.Screen, outputs->TopLeft);
    ASSERT_GE(again.size(), 2u);
    EXPECT_EQ(again[1], "172,16 '20,0' 9");
}

TEST_F(InfoDialogTest, CircuitBoardsInTheirOrder)
{
    Texts expected;
    int32_t y = 16;
    for (TKroObject* board = Registry.RegBoardList->First; board; board = board->Link, y += 40)
        expected.push_back("5," + std::to_string(y) + " " + Quoted(static_cast<HKroCircuitBoard*>(board)->GetName(), 9));
    // The list holds every board, while a page draws nine rows at most. The minimum keeps the end
    // iterator inside the list when there are fewer boards.
    EXPECT_EQ(PageTexts(265), Texts(expected.begin(), expected.begin() + std::min<size_t>(expected.size(), 9)));
    ASSERT_GE(expected.size(), 3u);
    EXPECT_EQ(expected[0], "5,16 'cb-tft-7' 9");
}

// The dialog at the panel's top-left corner with the page of the tab open,
// compared with its committed picture. RO_UPDATE_GOLDEN=1 writes the
// pictures anew (look at them before committing them).
TEST_F(InfoDialogTest, PictureOfTheInputsPage)
{
    Host.SetDigitalInput(2, true);
    // Both corners belong to the rectangle, so 0 to 392 and 0 to 422 make the picture 393 by 423
    // pixels.
    AppDialogInfo* info = Open(TKroRect { 0, 0, 392, 422 });
    TouchCentre(Tab(info, 215)->Bounds());
    ASSERT_EQ(info->OpenPage, Tab(info, 215)->GetPage());
    ExpectGoldenPicture(PicturePath("info_inputs.bmp"), 393, 423);
}

TEST_F(InfoDialogTest, PictureOfTheAlarmHistoryPage)
{
    // Clears whatever the start of the device logged, so that the picture depends only on the five
    // lines added here.
    HardDisk()->GetHistory()->Truncate();
    AddHistoryLines(NumberedLines(4));
    AddHistoryLines({ "05-01-2026,09:15  ,1,On  ,Low pressure" });
    AppDialogInfo* info = Open(TKroRect { 0, 0, 392, 422 });
    TouchCentre(Tab(info, 230)->Bounds());
    ASSERT_EQ(info->OpenPage, Tab(info, 230)->GetPage());
    ExpectGoldenPicture(PicturePath("info_alarm_history.bmp"), 393, 423);
}

} // namespace
