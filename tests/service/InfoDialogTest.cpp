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

Tabs Without(Tabs tabs, const std::vector<std::string>& left)
{
    for (const std::string& text : left)
        std::erase_if(tabs, [&](const auto& tab) { return tab.first == text; });
    return tabs;
}

std::string Quoted(const char* text, int colour) { return std::string("'") + text + "' " + std::to_string(colour); }

// The simulated device with the Information dialog built in the wide dialog
// rectangle (or where a test puts it).
class InfoDialogTest : public ServiceDeviceTest {
protected:
    std::unique_ptr<AppDialogInfo> Info;

    void TearDown() override
    {
        Info.reset();
        ServiceDeviceTest::TearDown();
    }

    AppDialogInfo* Build(TKroRect bounds = Registry.RegScreen->WideDialogRect())
    {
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
    static TKroScroller* Page(AppDialogInfo* info, uint32_t number)
    {
        TKroTabItem* tab = Tab(info, number);
        return tab ? static_cast<TKroScroller*>(tab->GetPage()) : nullptr;
    }
    // What the page of the tab draws, relative to the page.
    Texts PageTexts(uint32_t number)
    {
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
    EXPECT_STREQ(info->Title, "Information");
    EXPECT_EQ(info->WindowNumber, 200u);
    EXPECT_EQ(info->Bounds(), Registry.RegScreen->WideDialogRect());
    EXPECT_EQ(TabsOf(info), AllTabs);
    int row = 0;
    for (TKroView* tab = info->Client->First; tab; tab = tab->Next, ++row) {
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
    ASSERT_GT(tabs.size(), 6u);
    EXPECT_EQ(tabs[6].first, "RS485") << "row 6";

    DropElements("RO");
    DropElements("HD");
    DropElements("232");
    Restart();
    EXPECT_EQ(TabsOf(Build()), Without(AllTabs, { "Ethernet", "Email", "Counters", "Alarm history", "RS232" }));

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
    battery.Voltage = 245;
    static_cast<TKroMonitorValue*>(battery.GetMonitor())->Limit = 210;
    Registry.RegBattery = static_cast<TKroGroup*>(&battery);
    EXPECT_EQ(Tab(Build(), 260), nullptr) << "model 7800 does not measure its battery";

    SetModelCode(Model7201);
    Tabs tabs = TabsOf(Build());
    ASSERT_GE(tabs.size(), 2u);
    EXPECT_EQ(tabs[tabs.size() - 2], (std::pair<std::string, uint32_t> { "Battery", 260 }));
    const std::string name = battery.GetText();
    const int valueX = 1 + 8 * int(name.size() + 1);
    EXPECT_EQ(PageTexts(260), (Texts { "1,1 " + Quoted(name.c_str(), ColDarkBlue),
                                  std::to_string(valueX) + ",1 " + Quoted("2,45V (2,10)", ColDarkBlue) }));

    battery.Voltage = 1203;
    EXPECT_EQ(PageTexts(260).back(), std::to_string(valueX) + ",1 " + Quoted("12,03V (2,10)", ColDarkBlue))
        << "read when the page draws";
    Info.reset();
    Registry.RegBattery = nullptr;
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

TEST_F(InfoDialogTest, TheOpenInputsPageFollowsEveryInputChange)
{
    AppDialogInfo* info = Open();
    TKroTabItem* inputs = Tab(info, 215);
    TouchCentre(inputs->Bounds());
    ASSERT_EQ(info->OpenPage, inputs->GetPage());

    const TKroPoint corner = inputs->GetPage()->TopLeft;
    const std::string before = ChannelRows(Registry.RegHwGroup1, HwTypeDigitalIn, 2)[5];
    ScreenInRegistry recording;
    Tick();
    EXPECT_EQ(RecordedTexts(recording.Screen, corner), Texts {}) << "nothing changed";
    Host.SetDigitalInput(2, true);
    const Texts drawn = RecordedTexts(recording.Screen, corner);
    EXPECT_EQ(drawn, ChannelRows(Registry.RegHwGroup1, HwTypeDigitalIn, 9));
    ASSERT_GE(drawn.size(), 6u);
    EXPECT_NE(drawn[5], before) << "the level switch's state text changed";
}

} // namespace
