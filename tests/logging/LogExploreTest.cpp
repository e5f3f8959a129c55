/*
 * Prints the logs of a production start and a status alarm, comparing them with nothing.
 */
#include "LogDeviceFixture.h"

#include <cstdio>

TEST_F(LogDeviceTest, Explore)
{
    Start();
    StartProduction();
    Ticks(20);
    StatusAlarm(true);
    StatusAlarm(false);
    // 600 ticks make one minute.
    Ticks(600);
    for (const char* f : { "alarm/AL261216.CSV", "alarm/temp/CSV.tmp", "data/VL261216.CSV", "process/PL261216.TXT" })
        std::printf("== %s\n%s", f, LogFile(f).c_str());
}
