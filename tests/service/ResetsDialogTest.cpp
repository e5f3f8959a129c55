/*
 * Tests the Resets dialog, whose three buttons clear the production counter, the maintenance
 * counter and the alarm history. A button sends an ask command that opens a confirmation box, and
 * the box's OK key sends the actual reset command. The fixture gives everything a reset could
 * touch a known value, and the tests compare snapshots of that state taken before and after. A
 * last fixture starts the device with an empty element list, where a confirmed reset must simply
 * close its box.
 */
#include "ServiceDeviceFixture.h"

#include "core/CommandCodes.h"
#include "gui/TKroButton.h"
#include "gui/TKroConfirmBox.h"
#include "service/AppDialogInfo.h"
#include "service/AppDialogResets.h"
#include "service/TKroInfoAlarmHistory.h"

#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

// All four values differ, and the NovRAM copies differ from their counters, so a reset that hits
// the wrong place, or copies a counter where it should write zero, shows up in the comparison.
constexpr uint32_t ProductionSeconds = 3723;
constexpr uint32_t MaintenanceSeconds = 86399;
constexpr uint32_t ProductionCopy = 0x01020304;
constexpr uint32_t MaintenanceCopy = 0x0A0B0C0D;

// Every file of the memory card with its content.
std::map<std::string, std::string> CardFiles(const std::string& card)
{
    // The map sorts by path, so two snapshots compare equal whatever order the directory is walked
    // in. The card directory must exist, or the iterator throws.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(card)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        files[entry.path().string()]
            = std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }
    return files;
}

// The device with both counters and their NovRAM copies set, a history of
// three lines and a card holding a log file, and the Resets dialog open.
class ResetsDialogTest : public ServiceDeviceTest {
protected:
    // Owned by the desktop once it is opened, so the fixture does not delete it.
    AppDialogResets* Dialog = nullptr;
    std::string Card;

    void SetUp() override
    {
        ServiceDeviceTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // elements without checking them again.
        ASSERT_NE(Unit(), nullptr);
        ASSERT_NE(HardDisk(), nullptr);
        // The alarms of the start come and go first.
        for (int i = 0; i < 50; ++i)
            Tick();
        *ProductionCounter() = ProductionSeconds;
        *MaintenanceCounter() = MaintenanceSeconds;
        // Written after the ticks above, so that the passes of the start cannot alter the values
        // the tests rely on.
        WriteNovRamWord(NovProductionCounter, ProductionCopy);
        WriteNovRamWord(NovMaintenanceCounter, MaintenanceCopy);
        AddHistoryLines({ "01-12-2026,08:00  ,1,On  ,Press. switch", "01-12-2026,08:05  ,0,Off ,Press. switch" });
        Card = Root.HostPath("Simulator/SimDrives/SD_Card");
        Root.WriteFile("Simulator/SimDrives/SD_Card/QTX7800/log/000000/alarm/AL261201.CSV", "card record\n");
        Dialog = new AppDialogResets("Resets", Registry.RegScreen->DialogRect());
        Desktop->OpenWindow(Dialog);
    }

    TKroButtonText* Button(uint32_t command) { return dynamic_cast<TKroButtonText*>(KeyOf(Dialog, command)); }
    // The box is expected as the last window on the desktop. While the dialog itself is last, the
    // cast yields null, which tells the tests that no box is open.
    TKroAreYouSureBox* Box() const { return dynamic_cast<TKroAreYouSureBox*>(Desktop->Last); }

    struct State {
        uint32_t Production;
        uint32_t ProductionNovRam;
        uint32_t Maintenance;
        uint32_t MaintenanceNovRam;
        std::string History;
        std::string Image;
        int Lines;
        std::map<std::string, std::string> CardContent;
        bool operator==(const State&) const = default;
    };
    State Now() const
    {
        // The values are matched to the members of State by position. Several share a type, so
        // reordering the members without this list would still compile and mix them up.
        return { *ProductionCounter(), NovRamWord(NovProductionCounter), *MaintenanceCounter(),
            NovRamWord(NovMaintenanceCounter), Root.ReadFile(HistoryFile), Root.ReadFile(HistoryImage),
            HardDisk()->GetHistory()->GetLineCount(), CardFiles(Card) };
    }
};

struct ResetCase {
    uint32_t Ask;
    uint32_t Reset;
    const char* Text;
};

// GoogleTest finds this by argument lookup and prints the button text of a case instead of its raw
// bytes.
void PrintTo(const ResetCase& c, std::ostream* out) { *out << c.Text; }

// In the order of the buttons from top to bottom, which the layout test depends on.
const ResetCase Resets[] = {
    { CmdResetServiceAsk, CmdResetService, "Service" },
    { CmdResetMaintenanceAsk, CmdResetMaintenance, "Maintenance" },
    { CmdResetAlarmHistoryAsk, CmdResetAlarmHistory, "Alarm history" },
};

TEST_F(ResetsDialogTest, ThreeButtonsEachAskInTheirBox)
{
    EXPECT_EQ(Dialog->WindowNumber, 9050u);
    const int32_t x = Dialog->Client->TopLeft.x;
    const int32_t y = Dialog->Client->TopLeft.y;
    const int32_t right = Dialog->Client->BottomRight.x - 20;
    int32_t top = 10;
    for (const ResetCase& c : Resets) {
        SCOPED_TRACE(c.Text);
        TKroButtonText* button = Button(c.Ask);
        ASSERT_NE(button, nullptr);
        EXPECT_STREQ(button->Text(), c.Text);
        // Buttons are inset 20 pixels on both sides, with offsets 10, 70 and 130 from the top of
        // the client.
        EXPECT_EQ(button->Bounds(), (TKroRect { x + 20, y + top, right, y + top + 30 }));
        top += 60;

        TouchCentre(button->Bounds());
        ASSERT_NE(Box(), nullptr);
        EXPECT_STREQ(Box()->Title, "Are You Sure ?");
        EXPECT_EQ(Box()->SecondLine, c.Text);
        EXPECT_EQ(Box()->OkCommand, c.Reset);
        EXPECT_EQ(Box()->Bounds(), Registry.RegScreen->BoxRect(520, Dialog->TopLeft.y + 130));
        // Closes the box again; the next button could not be tested with it still on top.
        TouchKey(CmCancel);
    }
}

TEST_F(ResetsDialogTest, CancelChangesNothing)
{
    const State before = Now();
    for (const ResetCase& c : Resets) {
        SCOPED_TRACE(c.Text);
        TouchCentre(Button(c.Ask)->Bounds());
        ASSERT_NE(Box(), nullptr);
        TouchKey(CmCancel);
        EXPECT_EQ(Desktop->Last, Dialog);
        // Gives a change that takes effect only in the next pass the chance to show before the
        // comparison.
        Tick();
        EXPECT_TRUE(Now() == before);
    }
}

class EachResetTest : public ResetsDialogTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(EachResetTest, ClearsItsOwnCounterOrHistoryOnly)
{
    const ResetCase& c = GetParam();
    // Starts from the state as it is and changes only what this reset should clear, so any side
    // effect on the other values fails the test.
    State expected = Now();
    // With a history that was empty from the start, clearing it would prove nothing.
    ASSERT_NE(expected.History, "");
    if (c.Reset == CmdResetService) {
        expected.Production = expected.ProductionNovRam = 0;
    } else if (c.Reset == CmdResetMaintenance) {
        expected.Maintenance = expected.MaintenanceNovRam = 0;
    } else {
        // The history file, its image and the line count have to be cleared together.
        expected.History = expected.Image = "";
        expected.Lines = 0;
    }
    TouchCentre(Button(c.Ask)->Bounds());
    TouchKey(CmOk);
    EXPECT_EQ(Desktop->Last, Dialog) << "the box closed";
    Tick();
    const State now = Now();
    EXPECT_EQ(now.Production, expected.Production);
    EXPECT_EQ(now.ProductionNovRam, expected.ProductionNovRam);
    EXPECT_EQ(now.Maintenance, expected.Maintenance);
    EXPECT_EQ(now.MaintenanceNovRam, expected.MaintenanceNovRam);
    EXPECT_EQ(now.History, expected.History);
    EXPECT_EQ(now.Image, expected.Image);
    EXPECT_EQ(now.Lines, expected.Lines);
    EXPECT_EQ(now.CardContent, expected.CardContent) << "the card is left alone";
}

// The number of the reset command names each case, since test names may not contain spaces as in
// "Alarm history". The numbers must differ, because names must be unique.
INSTANTIATE_TEST_SUITE_P(Resets, EachResetTest, ::testing::ValuesIn(Resets),
    [](const ::testing::TestParamInfo<ResetCase>& info) { return std::to_string(info.param.Reset); });

TEST_F(ResetsDialogTest, AfterTheHistoryResetTheInformationPageIsEmpty)
{
    TouchCentre(Button(CmdResetAlarmHistoryAsk)->Bounds());
    TouchKey(CmOk);
    // Built after the reset, because the history page takes its lines at construction.
    AppDialogInfo info("", Registry.RegScreen->WideDialogRect());
    TKroInfoAlarmHistory* page = nullptr;
    for (TKroView* tab = info.Client->First; tab; tab = tab->Next)
        if (auto* history = dynamic_cast<TKroInfoAlarmHistory*>(tab->GetPage()))
            page = history;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->First, nullptr);
}

// Without an installation or a history the resets have nothing to act on.
class ResetsWithoutElementsTest : public DeviceDesktopTest {
protected:
    void SetUp() override
    {
        // Starts the device with an installation of its own whose element list is empty.
        PanelTest::SetUp();
        StartWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n<element_list>\n</element_list>\n</data>\n");
    }
};

TEST_F(ResetsWithoutElementsTest, ConfirmedResetsDoNothing)
{
    auto* dialog = new AppDialogResets("Resets", Registry.RegScreen->DialogRect());
    Desktop->OpenWindow(dialog);
    for (const ResetCase& c : Resets) {
        // Sends the ask command through its key. The dialog must be the last window again after
        // OK, so the box has closed even though there was nothing to reset.
        TouchKey(c.Ask);
        TouchKey(CmOk);
        EXPECT_EQ(Desktop->Last, dialog) << c.Text;
    }
}

} // namespace
