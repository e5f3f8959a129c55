/*
 * Builds the circuit boards of a device model and, through their constructors, the channels these
 * boards carry. CreateBoardsOfModel chooses the boards by model code and presence table; each
 * channel goes into a registry group, each board object into the list. Measurement and input main
 * boards also build their add-ons from within their own constructors. The registry groups have to
 * exist beforehand, because a channel without a group is dropped.
 */
#include "HKroBoards.h"

#include "HKroADC.h"
#include "HKroBacklight.h"
#include "HKroDAC.h"
#include "HKroGroup.h"
#include "HKroInputDigital.h"
#include "HKroOutputRelay.h"
#include "HardwareAccess.h"
#include "core/ObjectRegistry.h"
#include "gui/BuiltInImages.h"

#include <cstdio>

namespace {

constexpr uint8_t AnalogSamples = 5;

// Takes over the new channel in either case: without a group it is deleted here, as no one else
// holds a pointer to it.
void AddTo(HKroGroup* group, HKroHardware* channel)
{
    if (group)
        group->Add(channel);
    else
        delete channel;
}

void AddInput(uint8_t number, const char* suffix = nullptr)
{
    AddTo(Registry.RegHwGroup1,
        new HKroInputDigitalX(number, &ImgContactOpen, &ImgContactClosed, suffix));
}

// The pair uses two neighbouring registers, conductivity on the first and temperature on the next.
// The scale applies to the temperature alone.
void AddMeasurePair(uint8_t number, uint32_t firstRegister, uint32_t temperatureScale)
{
    AddTo(Registry.RegHwGroup5, new HKroConductivity(number, firstRegister, AnalogSamples));
    AddTo(Registry.RegHwGroup6, new HKroTemperature(number, firstRegister + 1, temperatureScale));
}

// A board name made of a format and the board's number; lives until the end
// of the constructor call that takes it.
struct NumberedName {
    char Text[BoardNameSize];
};

NumberedName Numbered(const char* format, int n)
{
    NumberedName name {};
    // A longer name is cut to 22 characters, the same limit the board's own copy has.
    std::snprintf(name.Text, sizeof name.Text, format, n);
    return name;
}

void AppendBoard(HKroCircuitBoardList& list, HKroCircuitBoard* board) { list.Append(board); }

// The add-ons of main board position n, each appended after its constructor.
void BuildAddOns(HKroCircuitBoardList& list, uint8_t n)
{
    // Measurement board 2 and input board 2 both ask for position 2. The second request ends here,
    // so that no add-on and none of its channels is made twice.
    if (!list.ClaimAddOnPosition(n))
        return;
    if (IsBoardPresent(BoardKindMeasureAddOn, n))
        AppendBoard(list, new HKroCA_1CM_1TM(n));
    // Main board position n holds the current input add-ons 2n - 1 and 2n, so position 2 holds
    // add-ons 3 and 4.
    if (IsBoardPresent(BoardKindCurrentInAddOn, 2 * n - 1))
        AppendBoard(list, new HKroCA_FL_PR_3AN(uint8_t(2 * n - 1)));
    if (IsBoardPresent(BoardKindCurrentInAddOn, 2 * n))
        AppendBoard(list, new HKroCA_FL_PR_3AN(uint8_t(2 * n)));
    if (IsBoardPresent(BoardKindCurrentOutAddOn, n))
        AppendBoard(list, new HKroCA_4REC(n));
}

} // namespace

HKroCB_7200::HKroCB_7200(uint8_t number, const char* name)
    : HKroCircuitBoard(number, name)
{
    for (uint8_t i = 1; i <= 4; ++i)
        AddInput(i);
    for (uint8_t i = 1; i <= 3; ++i)
        AddTo(Registry.RegHwGroup2, new HKroOutputRelayPower(i));
    // Conductivity 1 reads register 0 and temperature 1 register 1, whose counts are doubled by
    // the 200 percent scale.
    AddMeasurePair(1, 0, 200);
}

HKroCB_7200_1::HKroCB_7200_1()
    : HKroCB_7200(1, "cb-7200/2")
{
    // The numbers carry on from the base class, which has already made inputs 1 to 4 and relays 1
    // to 3.
    AddInput(5);
    AddTo(Registry.RegHwGroup2, new HKroOutputRelayFree(4));
    AddTo(Registry.RegHwGroup2, new HKroOutputRelayFree(5));
}

HKroCB_7200_2::HKroCB_7200_2()
    : HKroCB_7200(1, "cb-7200/2")
{
    AddInput(5);
    AddTo(Registry.RegHwGroup2, new HKroOutputRelayFree(4));
    AddTo(Registry.RegHwGroup2, new HKroOutputRelayFree(5));
}

HKroCB_7200_3::HKroCB_7200_3()
    : HKroCB_7200(1, "cb-7200/1")
{
}

HKroCA_ETH_MMC::HKroCA_ETH_MMC()
    : HKroCircuitBoard(1, "ca-eth-mmc")
{
}

HKroCA_IF1::HKroCA_IF1()
    : HKroCircuitBoard(1, "ca-if/1")
{
}

HKroCA_IF2::HKroCA_IF2()
    : HKroCircuitBoard(1, "ca-if/2")
{
    // Input 5 and relays 4 and 5 come from this add-on on the model whose main board has only the
    // base channels. They must not be made by both, or the numbers would occur twice.
    AddInput(5, "A");
    AddTo(Registry.RegHwGroup2, new HKroOutputRelayFree2(4, "A"));
    AddTo(Registry.RegHwGroup2, new HKroOutputRelayFree2(5, "B"));
}

// The network feature changes only the name; the eight inputs are the same.
HKroCB_CPU_Y::HKroCB_CPU_Y()
    : HKroCircuitBoard(1, HasFeature(FeatureNetwork) ? "cb-cpu-y/2" : "cb-cpu-y/1")
{
    for (uint8_t i = 1; i <= 8; ++i)
        AddInput(i);
}

HKroCB_POWER::HKroCB_POWER()
    : HKroCircuitBoard(1, "cb-power2")
{
}

HKroCB_FRONT::HKroCB_FRONT()
    : HKroCircuitBoard(1, "cb-front")
{
    AddTo(Registry.RegHwGroup11, new HKroBacklight(1));
}

HKroCB_TFT_7::HKroCB_TFT_7()
    : HKroCircuitBoard(1, "cb-tft-7")
{
    // Makes back-light 1 just as the front board does, so a model gets one of these two boards,
    // not both.
    AddTo(Registry.RegHwGroup11, new HKroBacklight(1));
}

HKroCB_4RELP_3RELF::HKroCB_4RELP_3RELF(uint8_t n)
    : HKroCircuitBoard(n, Numbered("cb-4rel-3relf  (%d)", n).Text)
{
    // Each board takes seven relay numbers, four power relays and then three free ones: board 1
    // has 1 to 4 and 5 to 7, board 2 has 8 to 11 and 12 to 14.
    for (int i = 7 * n - 6; i <= 7 * n - 3; ++i)
        AddTo(Registry.RegHwGroup2, new HKroOutputRelayPower(uint8_t(i)));
    for (int i = 7 * n - 2; i <= 7 * n; ++i)
        AddTo(Registry.RegHwGroup2, new HKroOutputRelayFree(uint8_t(i)));
}

HKroCB_1CM_1TM::HKroCB_1CM_1TM(uint8_t n, HKroCircuitBoardList& list)
    : HKroCircuitBoard(n, Numbered("cb-1cm-1tm     (%d)", n).Text)
{
    // Main boards take the odd channel numbers and their add-ons the even ones. Board 1 makes pair
    // 1 on registers 10 and 11, board 2 pair 3 on 20 and 21.
    AddMeasurePair(uint8_t(2 * n - 1), 10u * n, 100);
    // The add-ons enter the list before their main board, which is appended only after this
    // constructor returns.
    BuildAddOns(list, n);
}

HKroCB_8IN::HKroCB_8IN(uint8_t n, HKroCircuitBoardList& list)
    : HKroCircuitBoard(n, Numbered("cb-8in     (%d)", n).Text)
{
    // Board 2 makes inputs 17 to 24.
    for (int i = 8 * n + 1; i <= 8 * n + 8; ++i)
        AddInput(uint8_t(i));
    BuildAddOns(list, n);
}

HKroCA_1CM_1TM::HKroCA_1CM_1TM(uint8_t n)
    : HKroCircuitBoard(n, Numbered("ca-1cm-1tm     (%d)", n).Text)
{
    // Follows the main board's two registers: add-on 1 makes pair 2 on 12 and 13, add-on 2 pair 4
    // on 22 and 23.
    AddMeasurePair(uint8_t(2 * n), 10u * n + 2, 100);
}

// Two input add-ons per main board: the first on registers 10k+4.., the
// second on 10k+7.. (14, 17, 24, 27).
HKroCA_FL_PR_3AN::HKroCA_FL_PR_3AN(uint8_t m)
    : HKroCircuitBoard(m, Numbered("ca-fl-pr-3an   (%d)", m).Text)
{
    // The division finds the main board and the remainder the place on it. For m = 3 this gives 14
    // + 10 + 0 = 24, so channels 7 to 9 read registers 24 to 26.
    uint32_t base = 14 + 10 * ((m - 1) / 2) + 3 * ((m - 1) % 2);
    for (int i = 0; i < 3; ++i)
        AddTo(Registry.RegHwGroup9, new HKroInput0_20mA(uint8_t(3 * m - 2 + i), base + i, AnalogSamples));
}

HKroCA_4REC::HKroCA_4REC(uint8_t n)
    : HKroCircuitBoard(n, Numbered("ca-3rec        (%d)", n).Text)
{
    // Three outputs for each add-on: n = 2 makes outputs 4 to 6.
    for (int i = 3 * n - 2; i <= 3 * n; ++i)
        AddTo(Registry.RegHwGroup8, new HKroOutput0_20mA(uint8_t(i)));
}

void CreateBoardsOfModel(HKroCircuitBoardList& list, int32_t model)
{
    switch (model) {
    case Model7200:
        AppendBoard(list, new HKroCB_7200_1);
        AppendBoard(list, new HKroCA_ETH_MMC);
        break;
    case Model7201:
        AppendBoard(list, new HKroCB_7200_2);
        AppendBoard(list, new HKroCA_ETH_MMC);
        break;
    case Model7230:
        AppendBoard(list, new HKroCB_7200_3);
        if (IsBoardPresent(BoardKindInterface, 1))
            AppendBoard(list, new HKroCA_IF2);
        else
            AppendBoard(list, new HKroCA_IF1);
        break;
    case Model7250:
    case Model7500:
        AppendBoard(list, new HKroCB_FRONT);
        AppendBoard(list, new HKroCB_POWER);
        AppendBoard(list, new HKroCB_CPU_Y);
        if (IsBoardPresent(BoardKindRelay, 1))
            AppendBoard(list, new HKroCB_4RELP_3RELF(1));
        if (IsBoardPresent(BoardKindMeasure, 1))
            AppendBoard(list, new HKroCB_1CM_1TM(1, list));
        break;
    case Model7800:
    case Model7850:
        AppendBoard(list, new HKroCB_TFT_7);
        AppendBoard(list, new HKroCB_POWER);
        AppendBoard(list, new HKroCB_CPU_Y);
        // Relay numbers follow the position, not the count of fitted boards: board 3 keeps relays
        // 15 to 21 even when board 2 is absent.
        for (uint8_t k = 1; k <= 4; ++k) {
            if (IsBoardPresent(BoardKindRelay, k))
                AppendBoard(list, new HKroCB_4RELP_3RELF(k));
        }
        if (IsBoardPresent(BoardKindMeasure, 1))
            AppendBoard(list, new HKroCB_1CM_1TM(1, list));
        if (IsBoardPresent(BoardKindMeasure, 2))
            AppendBoard(list, new HKroCB_1CM_1TM(2, list));
        if (IsBoardPresent(BoardKindInputs, 2))
            AppendBoard(list, new HKroCB_8IN(2, list));
        break;
    default:
        break;
    }
}
