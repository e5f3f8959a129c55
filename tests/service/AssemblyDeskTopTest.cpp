/*
 * Starts a simulated device in its assembly state and works through the desktop that the start-up
 * then chooses: the list of hardware checks, the summary after a reset, and the way to the normal
 * desktop. A state byte in NovRAM links these stages, so a test writes it before the start and
 * reads it back afterwards. Touches, posted commands and ticks drive the device, while menu rows,
 * dialogs, pixels and output registers show the result. A test that starts the device twice has to
 * release it in between.
 */
#include "HardwareTestFixture.h"

#include "core/TKroTarget.h"
#include "gui/Colours.h"
#include "gui/TKroButton.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroDialogInputValue.h"
#include "gui/TKroInputValue.h"
#include "gui/TKroMenu.h"
#include "gui/TKroStaticText.h"
#include "hardware/NovRamMap.h"
#include "process/TKroElementList.h"
#include "service/AppTestDeskTop.h"
#include "shell/AppDeskTop.h"
#include "service/TKroAssemblyDialogs.h"
#include "service/TKroHardwareTestItems.h"

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A device of model 7800 started by the host with NovRAM byte 5 as given
// (the host presets the serial "750342"), on the desktop the start-up chose.
class AssemblyDeskTopTest : public HardwareTestFixture {
protected:
    // Not owned here. It points at the desktop the start-up registered and becomes stale with
    // ReleaseDevice, until StartAssembly fetches the new one.
    AppTestDeskTop* Assembly = nullptr;

    void StartAssembly(uint8_t state)
    {
        Preset(ServicePlantSettings);
        // The byte has to be in place before StartDevice, because the start-up chooses the desktop
        // by it. A value that leads to the normal desktop makes the cast below give null and fails
        // the start.
        WriteNovRamByte(NovRamAssemblyState, state);
        ASSERT_TRUE(Host.StartDevice());
        Assembly = dynamic_cast<AppTestDeskTop*>(Registry.RegDesktop);
        ASSERT_NE(Assembly, nullptr);
        Desktop = Assembly;
        Tick();
    }
    // Reads NovRAM anew on each call, so a test sees what was really stored.
    uint8_t State() const
    {
        uint8_t value = 0;
        ReadNovRamByte(NovRamAssemblyState, &value);
        return value;
    }
    std::string Serial() const
    {
        // One zeroed byte more than is read: the text stays terminated even when the serial fills
        // its whole length.
        char text[NovRamSerialLength + 1] = {};
        ReadNovRamString(NovRamSerialNumber, text, NovRamSerialLength);
        return text;
    }
    // A pass that carries a command, as a row posts it.
    void PassCommand(uint32_t command)
    {
        // Uses the registry's own event, as a real pass does. The command bit is OR-ed in after
        // the inputs are collected, so the same pass still carries its tick; a plain assignment
        // would lose it.
        TKroEvent& event = *Registry.RegEvent;
        CollectTickInputs(event);
        event.What |= EvCommand;
        event.Command = command;
        Registry.RegApplication->HandleEvent(event);
    }
    // Rows count from 0. The walk stops at the end of the list, so a number beyond the last row
    // gives null.
    TKroView* MenuRow(int row) const
    {
        TKroView* view = Assembly->Menu->Client->First;
        for (int i = 0; i < row && view; ++i)
            view = view->Next;
        return view;
    }
    TKroMenuItem* Entry(const std::string& text) const { return Entry(*Assembly, text); }
    // Takes the desktop as a parameter so that a test can also search one it constructed itself.
    // The first entry with exactly this text wins, and null means there is none.
    static TKroMenuItem* Entry(const AppTestDeskTop& desktop, const std::string& text)
    {
        for (TKroView* view = desktop.Menu->Client->First; view; view = view->Next)
            if (auto* entry = dynamic_cast<TKroMenuItem*>(view); entry && text == entry->Text)
                return entry;
        return nullptr;
    }
    // What each row of the menu shows: an entry's text, else the row's kind
    // and its channel's name.
    std::vector<std::string> Describe() const
    {
        // Turns the menu into plain strings, so order, kind and channel are compared in one step.
        // A star marks a row whose FullFill is set, and "?" stands for a row of none of the listed
        // classes, which then cannot match an expected list.
        std::vector<std::string> rows;
        for (TKroView* view = Assembly->Menu->Client->First; view; view = view->Next) {
            if (auto* entry = dynamic_cast<TKroMenuItem*>(view))
                rows.push_back(entry->Text);
            else if (auto* serial = dynamic_cast<TKroHardwareTestSerialPortItem*>(view))
                rows.push_back(std::string("serial ") + serial->SerialOutput->GetText());
            else if (auto* input = dynamic_cast<TKroHardwareTestInputItem*>(view))
                rows.push_back(std::string(input->FullFill ? "input* " : "input ") + input->Channel->GetName());
            else if (auto* output = dynamic_cast<TKroHardwareTestOutputItem*>(view))
                rows.push_back(std::string("output ") + output->Channel->GetName());
            else if (auto* cm = dynamic_cast<TKroHardwareTestConductivityItem*>(view))
                rows.push_back(std::string("range ") + cm->Channel->GetName());
            else if (auto* measure = dynamic_cast<TKroHardwareTestMeasureItem*>(view))
                rows.push_back(std::string(measure->FullFill ? "value* " : "value ") + measure->Channel->GetName());
            else if (auto* current = dynamic_cast<TKroHardwareTestOutput0_20mAItem*>(view))
                rows.push_back(std::string("mA ") + current->Channel->GetName());
            else if (auto* backlight = dynamic_cast<TKroHardwareTestBacklightItem*>(view))
                rows.push_back(std::string("level ") + backlight->Channel->GetName());
            else
                rows.push_back("?");
        }
        return rows;
    }
    // Takes the names from the device's own channel groups, so the expected list follows the
    // hardware model instead of repeating it.
    static void AddChannels(std::vector<std::string>& rows, HKroGroup* group, const std::string& kind)
    {
        for (HKroHardware* channel = group->FirstChannel(); channel; channel = HKroGroup::Next(channel))
            rows.push_back(kind + channel->GetName());
    }
    // Touches go to screen positions, so a row must be scrolled into view before it is touched.
    // The limit of ten pages ends the search for a row that cannot be reached, and the assertion
    // then reports it.
    void ScrollTo(TKroView* row)
    {
        for (int page = 0; page < 10 && !Assembly->Menu->Client->IsVisible(row); ++page)
            PassCommand(CmPageDown);
        ASSERT_TRUE(Assembly->Menu->Client->IsVisible(row));
    }
};

TEST_F(AssemblyDeskTopTest, ANewDeviceShowsEveryCheckInOrderWithEveryChannelInTestMode)
{
    StartAssembly(0x00);
    // The order of the groups is part of the check: the outputs come before the colour test and
    // group 9 comes before group 8.
    std::vector<std::string> expected { "Information", "Serial", "serial RS485", "Ethernet test", "serial RS232",
        "Harddisk ok", "SD Card Ok" };
    AddChannels(expected, Registry.RegHwGroup1, "input* ");
    AddChannels(expected, Registry.RegHwGroup2, "output ");
    expected.push_back("TFT Colours");
    AddChannels(expected, Registry.RegHwGroup5, "range ");
    AddChannels(expected, Registry.RegHwGroup6, "value* ");
    AddChannels(expected, Registry.RegHwGroup9, "value* ");
    AddChannels(expected, Registry.RegHwGroup8, "mA ");
    AddChannels(expected, Registry.RegHwGroup11, "level ");
    expected.push_back("Reset");
    EXPECT_EQ(Describe(), expected);
    EXPECT_EQ(Assembly->Menu->Rows, int32_t(expected.size()));
    // With an empty group the lists would still agree, only with no rows for it. The product is
    // above zero only if both groups have channels.
    EXPECT_GT(Registry.RegHwGroup1->ChannelCount() * Registry.RegHwGroup2->ChannelCount(), 0);

    EXPECT_TRUE(EveryChannelInTest());
    EXPECT_EQ(ReadBacklightLevel(), 100);
    // Both bits must be clear: the close button is neither usable nor visible.
    EXPECT_FALSE(Assembly->Menu->CloseButton->State & (VsEnabled | VsExposed)) << "the menu cannot be closed";
    EXPECT_EQ(State(), 0x00) << "the test list writes no state";
    const TKroView* serial = MenuRow(2);
    EXPECT_EQ(serial->BottomRight.y - serial->TopLeft.y, 40);
    EXPECT_EQ(serial->BottomRight.x - serial->TopLeft.x, 164);
    // Seven entries stand before the channels, so row 7 is the first input. From row 2 to row 7
    // are five steps of 40 pixels, while the input row itself is one pixel less high than the
    // serial row.
    const TKroView* input = MenuRow(7);
    EXPECT_EQ(input->BottomRight.y - input->TopLeft.y, 39);
    EXPECT_EQ(input->TopLeft.y - serial->TopLeft.y, 5 * 40);
}

TEST_F(AssemblyDeskTopTest, TheTestListPicture)
{
    StartAssembly(0x00);
    ExpectGoldenPicture(std::string(RO_TEST_DATA) + "/service/assembly_test_list.bmp", 800, 480);
}

TEST_F(AssemblyDeskTopTest, AMissingDeviceFileFailsTheHardDiskCheck)
{
    StartAssembly(0x00);
    ASSERT_NE(Entry("Harddisk ok"), nullptr);
    for (const char* file : { "c_index.htm", "c_sw.ini" }) {
        const std::string relative = std::string("FlashDrive/") + file;
        const std::string content = Root.ReadFile(relative);
        std::filesystem::remove(Root.HostPath(relative));
        // The files are checked while a desktop is constructed, so a second one is built with the
        // file gone; the started desktop would still show its old result. The content is put back
        // afterwards so that the next file is missing alone.
        AppTestDeskTop desktop(Registry.RegScreen->ScreenRect());
        EXPECT_NE(Entry(desktop, "Harddisk fail"), nullptr) << file;
        EXPECT_EQ(Entry(desktop, "Harddisk ok"), nullptr) << file;
        Root.WriteFile(relative, content);
    }
}

TEST_F(AssemblyDeskTopTest, AfterResetTheNextStartShowsTheSummaryOnce)
{
    StartAssembly(0x00);
    // Posts the command directly instead of touching the last row, which saves scrolling to it.
    PassCommand(CmdAssemblyPassed);
    EXPECT_EQ(State(), NovAssemblySummaryNext);
    EXPECT_EQ(Describe().size(), size_t(Assembly->Menu->Rows)) << "nothing changes on the screen";
    ReleaseDevice();

    // Set between release and start, because the summary takes its date and time rows from the
    // clock as it is built.
    Clock.Set(HostTime { 2026, 3, 7, 9, 5, 0 });
    StartAssembly(NovAssemblySummaryNext);
    EXPECT_EQ(Describe(), (std::vector<std::string> { "Information", "Serial", "Date  : 07-03-2026", "Time  : 09:05",
                              "Serial: 750342", "Test ready" }));
    // Showing the summary already moves the state on. This is what limits it to one start: the
    // byte no longer asks for it next time.
    EXPECT_EQ(State(), NovAssemblySummaryShown);
    EXPECT_EQ(Assembly->SdCardEntry, nullptr);
    EXPECT_TRUE(EveryChannelInTest());
}

TEST_F(AssemblyDeskTopTest, TheStartUpChoosesByTheStateByteAndTheBypassMarker)
{
    // The normal desktop needs the passed state and no marker file on the card; all other rows
    // lead to the assembly desktop. NovAssemblyPassed is 0x55, the letter 'U', so 'u' checks that
    // a value close to it is not accepted.
    struct Case {
        uint8_t State;
        bool Bypass;
        bool Assembly;
    } cases[] = {
        { NovAssemblyPassed, false, false },
        { NovAssemblyPassed, true, true },
        { 0x00, false, true },
        { NovAssemblySummaryShown, false, true },
        { 'u', false, true },
    };
    for (const Case& c : cases) {
        if (c.Bypass)
            Root.WriteFile("Simulator/SimDrives/SD_Card/bypass.txt", "");
        Preset(ServicePlantSettings);
        WriteNovRamByte(NovRamAssemblyState, c.State);
        ASSERT_TRUE(Host.StartDevice());
        auto* desktop = dynamic_cast<TKroView*>(Registry.RegDesktop);
        ASSERT_NE(desktop, nullptr);
        EXPECT_EQ(desktop->Owner, Registry.RegApplication);
        // The two casts are checked against opposite values, so exactly one of the two desktop
        // classes must be there.
        EXPECT_EQ(dynamic_cast<AppTestDeskTop*>(desktop) != nullptr, c.Assembly) << int(c.State) << c.Bypass;
        EXPECT_EQ(dynamic_cast<AppDeskTop*>(desktop) != nullptr, !c.Assembly) << int(c.State) << c.Bypass;
        EXPECT_EQ(Registry.RegElementList->First->HasState(VsExposed), !c.Assembly) << "elements concealed";
        EXPECT_EQ(EveryChannelInTest(), c.Assembly);
        // Releases the device and removes the marker after each case. A marker left behind would
        // turn the following cases into bypass cases.
        ReleaseDevice();
        std::filesystem::remove(Root.HostPath("Simulator/SimDrives/SD_Card/bypass.txt"));
    }
}

// Confirming "Test ready" writes 0x55 and nothing else: the assembly
// desktop stays as it stands, every channel in test mode and the elements
// concealed; the next start shows the normal desktop.
TEST_F(AssemblyDeskTopTest, TestReadyConfirmedLeadsToTheNormalDesktop)
{
    using Picture = std::vector<uint8_t>;
    // Copies the frame buffer, so a picture kept from earlier can be compared after the screen has
    // been drawn again.
    auto picture = [] { return Picture(std::begin(ShadowFrameBuffer), std::end(ShadowFrameBuffer)); };
    StartAssembly(NovAssemblySummaryNext);
    TouchCentre(Entry("Test ready")->Bounds());
    // The box is the last view of the desktop when it opens. After it closes, the menu is last
    // again, which the test uses to see that it is gone.
    auto* box = dynamic_cast<TKroAreYouSureBox*>(Desktop->Last);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Bounds(), Registry.RegScreen->BoxRect(300, 200));
    EXPECT_EQ(box->SecondLine, "Are you sure ?");
    EXPECT_EQ(State(), NovAssemblySummaryShown);
    // Cancel must leave the state byte alone. The picture taken after it serves as the reference
    // for the screen after OK.
    TouchKey(CmCancel);
    EXPECT_EQ(State(), NovAssemblySummaryShown);
    EXPECT_EQ(Desktop->Last, Assembly->Menu);
    const Picture summary = picture();

    TouchCentre(Entry("Test ready")->Bounds());
    TouchKey(CmOk);
    EXPECT_EQ(State(), NovAssemblyPassed);
    EXPECT_EQ(Registry.RegDesktop, Assembly) << "the same desktop";
    // First and last being the same view means that the application holds a single view, so no
    // second desktop was added beside this one.
    EXPECT_EQ(Registry.RegApplication->First, Registry.RegApplication->Last);
    EXPECT_EQ(Desktop->Last, Assembly->Menu);
    EXPECT_EQ(Desktop->First, Assembly->Menu) << "the box is gone, nothing else came";
    EXPECT_TRUE(picture() == summary) << "the screen stays as it was";
    for (int i = 0; i < 20; ++i)
        Tick();
    EXPECT_TRUE(EveryChannelInTest());
    EXPECT_FALSE(Registry.RegElementList->First->HasState(VsExposed)) << "elements concealed";
    // The process side switches the relay on, but the output register stays 0. The same call after
    // the next start gives 1, so the test mode makes the difference.
    Relay(1)->On();
    Tick();
    EXPECT_EQ(ReadRelay(1), 0) << "test mode keeps the process off the outputs";
    EXPECT_TRUE(picture() == summary);

    // The next start, on what the device keeps: its state byte chooses.
    ReleaseDevice();
    // Calls the host directly. StartAssembly would preset the NovRAM again and write a state byte,
    // while this step must run on what the confirmation left behind.
    ASSERT_TRUE(Host.StartDevice());
    auto* normal = dynamic_cast<AppDeskTop*>(Registry.RegDesktop);
    ASSERT_NE(normal, nullptr);
    // The fixture's pointer still names the released desktop and has to be moved to the new one.
    Desktop = normal;
    EXPECT_TRUE(Registry.RegElementList->First->HasState(VsExposed));
    EXPECT_FALSE(AnyChannelInTest());
    Tick();
    Relay(1)->On();
    Tick();
    EXPECT_EQ(ReadRelay(1), 1) << "the process switches the outputs again";
}

TEST_F(AssemblyDeskTopTest, TheSerialChangesOnlyWhenSerialAndConfirmAgree)
{
    StartAssembly(0x00);
    // The rows build on each other, since a refused entry must leave the stored serial alone: 555
    // without confirmation keeps "000123", and 42 against 43 keeps "999999". Accepted numbers are
    // stored with leading zeros to six digits.
    struct Case {
        int32_t Entered;
        int32_t Confirmation;
        const char* Stored;
    } cases[] = {
        { 123, 123, "000123" },
        { 555, 0, "000123" },
        { 999999, 999999, "999999" },
        { 42, 43, "999999" },
    };
    for (const Case& c : cases) {
        TouchCentre(Entry("Serial")->Bounds());
        auto* dialog = dynamic_cast<TKroAssemblySerial*>(Desktop->Last);
        ASSERT_NE(dialog, nullptr);
        // The confirmation starts at 0 each time the dialog opens, so the value of the case before
        // cannot confirm a new entry.
        EXPECT_EQ(dialog->Confirmation, 0);
        dialog->Entered = c.Entered;
        dialog->Confirmation = c.Confirmation;
        // Closing is what compares and stores. The fields were set directly, so the keypad is left
        // to the next test.
        TouchClose(dialog);
        EXPECT_EQ(Desktop->Last, Assembly->Menu);
        EXPECT_EQ(Serial(), c.Stored) << c.Entered << " " << c.Confirmation;
    }
}

TEST_F(AssemblyDeskTopTest, ASerialEnteredTwiceOnTheKeypadIsStored)
{
    StartAssembly(0x00);
    TouchCentre(Entry("Serial")->Bounds());
    auto* dialog = dynamic_cast<TKroAssemblySerial*>(Desktop->Last);
    ASSERT_NE(dialog, nullptr);
    // The first field opens with the stored serial, while the confirmation has to be entered from
    // nothing.
    EXPECT_EQ(dialog->Entered, 750342);
    std::vector<TKroInputValue*> fields;
    for (TKroView* view = dialog->Client->First; view; view = view->Next)
        if (auto* field = dynamic_cast<TKroInputValue*>(view))
            fields.push_back(field);
    ASSERT_EQ(fields.size(), 2u);
    for (TKroInputValue* field : fields) {
        TouchCentre(field->Box());
        ASSERT_NE(dynamic_cast<TKroDialogInputValue*>(Desktop->Last), nullptr);
        // Seven touches, one more than the six digits of the preset serial, come before the new
        // number is typed. The check for exactly 4711 below shows that no old digit is left.
        for (int i = 0; i < 7; ++i)
            TouchKey(CmKeyBase + 8);
        TouchKeys("4711");
        TouchKey(CmOk);
        TouchKey(CmOk);
        EXPECT_EQ(Desktop->Last, dialog);
    }
    EXPECT_EQ(dialog->Entered, 4711);
    EXPECT_EQ(dialog->Confirmation, 4711);
    // Both fields already agree at this point, yet NovRAM still holds the old serial; leaving the
    // dialog without closing it would change nothing.
    EXPECT_EQ(Serial(), "750342") << "written only on close";
    TouchClose(dialog);
    EXPECT_EQ(Serial(), "004711");
}

TEST_F(AssemblyDeskTopTest, ARelayRowSwitchesWithOneTouch)
{
    StartAssembly(0x00);
    // Looks for the row by its channel number and not by position, so further rows above it do not
    // disturb the test. The search ends at the first match.
    TKroView* row = nullptr;
    for (TKroView* view = Assembly->Menu->Client->First; view && !row; view = view->Next)
        if (auto* output = dynamic_cast<TKroHardwareTestOutputItem*>(view); output && output->Channel->GetNumber() == 3)
            row = output;
    ASSERT_NE(row, nullptr);
    ScrollTo(row);
    TouchCentre(row->Bounds());
    // The menu is still the last view, so no confirmation box opened in between. The second touch
    // switches the relay back off.
    EXPECT_EQ(Desktop->Last, Assembly->Menu) << "no question";
    EXPECT_EQ(ReadRelay(3), 1);
    TouchCentre(row->Bounds());
    EXPECT_EQ(ReadRelay(3), 0);
}

TEST_F(AssemblyDeskTopTest, TheCardIsCheckedOncePerInsertion)
{
    StartAssembly(0x00);
    const std::string card = Root.HostPath("Simulator/SimDrives/SD_Card");
    EXPECT_STREQ(Assembly->SdCardEntry->Text, "SD Card Ok");
    EXPECT_TRUE(Root.Exists("Simulator/SimDrives/SD_Card/test.txt"));

    // The card is a directory of the simulator: removing it stands for taking the card out,
    // creating it again for putting one in. One tick is enough for the entry to follow.
    std::filesystem::remove_all(card);
    Tick();
    EXPECT_STREQ(Assembly->SdCardEntry->Text, "SD not inserted");

    std::filesystem::create_directories(card);
    Tick();
    EXPECT_STREQ(Assembly->SdCardEntry->Text, "SD Card Ok");
    EXPECT_TRUE(Root.Exists("Simulator/SimDrives/SD_Card/test.txt")) << "a fresh check";
    // The check leaves test.txt on the card. With the file deleted and the card still in, a second
    // check would bring it back, so its absence after a tick shows that none was made.
    std::filesystem::remove(card + "/test.txt");
    Tick();
    EXPECT_FALSE(Root.Exists("Simulator/SimDrives/SD_Card/test.txt")) << "not checked again";
}

// The colours are held over ticks: the device goes on running passes and
// touches reach nothing meanwhile.
TEST_F(AssemblyDeskTopTest, TheColourTestHoldsEachColourForTenTicks)
{
    StartAssembly(0x00);
    const int32_t all = int32_t(DisplayWidth * DisplayHeight);
    ScrollTo(Entry("TFT Colours"));
    TouchCentre(Entry("TFT Colours")->Bounds());
    EXPECT_EQ(Count(ColRed), all);
    // Draws all views while red is held. The count still equals the whole display, so the menu did
    // not paint over the colour.
    Registry.RegApplication->Draw();
    EXPECT_EQ(Count(ColRed), all) << "a repaint of the views keeps the colour";
    // Red is on the screen from the touch itself. Nine ticks are checked for each colour, and the
    // tenth, after the inner loop, brings the next one, so the three colours take thirty ticks in
    // all.
    for (const uint8_t colour : { ColRed, ColPaleGreen, ColBlue }) {
        for (int tick = 1; tick < 10; ++tick) {
            Tick();
            ASSERT_EQ(Count(colour), all) << int(colour) << " tick " << tick;
        }
        TouchCentre(Entry("TFT Colours")->Bounds());
        ASSERT_EQ(Count(colour), all) << "a touch does nothing";
        Tick();
    }
    EXPECT_EQ(Desktop->Last, Assembly->Menu) << "the touches opened nothing";
    EXPECT_FALSE(Assembly->Menu->ShowingColours());
    EXPECT_EQ(Pixel(10, 10), ColBlack);
    // The pixel at (10, 10) is black again, but a display entirely in black would mean that only
    // the background came back without the menu.
    EXPECT_NE(Count(ColBlack), all) << "the menu is drawn again";
    EXPECT_EQ(Pixel(Assembly->Menu->TopLeft.x + 2, Assembly->Menu->TopLeft.y + 5), ColBlue) << "its title strip";
}

TEST_F(AssemblyDeskTopTest, InformationShowsTheModelAndBothVersions)
{
    StartAssembly(0x00);
    TouchCentre(Entry("Information")->Bounds());
    auto* dialog = dynamic_cast<TKroAssemblySoftwareVersion*>(Desktop->Last);
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->Title, "Software");
    EXPECT_EQ(dialog->Bounds(), Registry.RegScreen->DialogRect());
    // Collects the static texts alone, in the order of the dialog's views; other views in the
    // dialog do not count.
    std::vector<std::string> texts;
    for (TKroView* view = dialog->Client->First; view; view = view->Next)
        if (auto* text = dynamic_cast<TKroStaticText*>(view))
            texts.push_back(text->Text);
    // The model name and the first version come from the registry, so the test follows the target
    // it runs on. The last text is fixed here and has to be changed together with the dialog.
    EXPECT_EQ(texts, (std::vector<std::string> { Registry.RegTarget->Name(), Registry.RegVersionText, "1.01.03" }));
}

} // namespace
