#include "RoUnitFixture.h"

#include "support/LineStream.h"
#include "support/TestDataRoot.h"
#include "support/TestLanguage.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The texts the unit's report reads.
const char* const UnitReportTexts = "[ID]\nQTX\n1000\n[]\n"
                                    "[ROU]\nRO unit\n[]\n"
                                    "[General]\nActivate\nOn\nOff\nInterval\nUnity\nClose\n[]\n"
                                    "[DialogRoProp]\nProperties\nStart-up mode\nStandby\nRinse\nSwitched off\n[]\n"
                                    "[Production]\nProduction\nProduction\n[]\n"
                                    "[Rinse]\nRinse\nRinse\n[]\n"
                                    "[RinseStandby]\nStandby rinse\nStandby rinse\n[]\n"
                                    "[RinseProd]\nProd. rinse\nProd. rinse\n[]\n"
                                    "[Maintenance]\nMaintenance\nMaintenance\n[]\n"
                                    "[Standby]\nStandby\nStandby\n[]\n"
                                    "[StandbyStop]\nSwitched off\nSwitched off\n[]\n"
                                    "[ProcesAlarm]\nAlarm\nAlarm\n[]\n"
                                    "[ExRegeneration]\nRegeneration\nRegeneration\n[]\n";

// The unit's section of the report: its header and start-up mode, then every
// state in order, each after an empty line. Standby, alarm and regeneration
// write nothing, though standby drives the permeate valve and counts as
// enabled; the other states the operator left off write their name only.
TEST_F(RoUnitFixture, TheUnitsReportSection)
{
    TestDataRoot root;
    TestLanguage texts { root, UnitReportTexts };
    Create();
    std::snprintf(Unit->TypeCode, sizeof Unit->TypeCode, "ROU");
    std::snprintf(Unit->ShortName, sizeof Unit->ShortName, "RO 1");
    Start();
    Unit->StartupMode = StartupRinse;
    Unit->GetProduction()->ClearPropBits(ProcessEnabled);
    ASSERT_TRUE(Unit->GetStandby()->Prop & ProcessEnabled);
    for (TKroView* element = List.First; element; element = element->Next)
        element->LoadTexts();
    Pass();
    ASSERT_TRUE(Valve->ElementFlags & ElementOn);
    LineStream stream;
    Unit->WriteReport(&stream);
    const std::string rule(53, '=');
    const std::string separator = "----------------------------";
    EXPECT_EQ(stream.Lines,
        (Lines { "", rule, "RO unit - RO 1", rule, "", "",
            " Start-up mode      : Rinse", "", separator, "Production", " Activate           : Off", "", separator,
            "Rinse", " Activate           : Off", "", separator, "Standby rinse", " Activate           : Off", "",
            separator, "Prod. rinse", " Activate           : Off", "", separator, "Maintenance",
            " Activate           : Off", "", "", separator, "Switched off", " Activate           : Off", "",
            "" }));
}

} // namespace
