#pragma once

#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "hardware/HKroStreamMMC.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "logging/TKroAlarmLog.h"
#include "logging/TKroComponentLog.h"
#include "logging/TKroFormatAlarm.h"
#include "logging/TKroFormatComponent.h"
#include "logging/TKroFormatProcess.h"
#include "logging/TKroLog.h"
#include "logging/TKroProcessLog.h"
#include "process/TKroElementList.h"
#include "process/TKroModule.h"
#include "process/TKroReference.h"
#include "shell/ReleaseDevice.h"
#include "simulator/HostRegisters.h"
#include "simulator/SimulatorHost.h"
#include "support/ScopedElementKind.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// The memory card of the tests: a card stream that the test pulls and whose
// writes it lets fail.
class TestCardStream : public HKroStreamMMC {
public:
    TestCardStream()
        : HKroStreamMMC("SimDrives\\SD_Card")
    {
    }

    int IsPresent() override { return !Pulled; }
    uint32_t AppendText(const char* path, const char* text, int newline) override
    {
        if (FailWrites) {
            Status = StreamWriteFailed;
            return Status;
        }
        return HKroStreamMMC::AppendText(path, text, newline);
    }

    bool Pulled = false;
    bool FailWrites = false;
};

// The log settings the next test medium starts with (the media keep them in
// the settings file, LogReady included; the test medium takes them from here).
struct TestLogSettings {
    int32_t AlarmProp = LogOn | LogReady;
    int32_t AlarmFormat = LogFormatCsv;
    int32_t ComponentProp = LogOn | LogReady | LogLimitMode;
    int32_t ComponentFormat = LogFormatCsv;
    int32_t ComponentTime = 1;
    int32_t ComponentLimit = 10;
    int32_t ProcessProp = LogOn | LogReady;
    bool Activated = true;
};

inline TestLogSettings NextLogSettings;

// A medium of the tests, made as the memory card makes its logs: an alarm
// log (CSV, XML), a component log (CSV, XML) and a process log (TXT) on the
// test card, started when it initialises.
class TestMedium : public TKroModule {
public:
    static constexpr uint32_t Kind = 1024;

    TestMedium()
        : TKroModule(0, TKroRect {})
    {
        std::snprintf(TypeCode, TypeCodeSize, "%s", "SD");
        AlarmLog = new TKroAlarmLog(this);
        ComponentLog = new TKroComponentLog(this);
        ProcessLog = new TKroProcessLog(this);
        for (TKroElement* log : { static_cast<TKroElement*>(AlarmLog), static_cast<TKroElement*>(ComponentLog),
                 static_cast<TKroElement*>(ProcessLog) }) {
            log->ReferenceControl->ClearFlags(0xFFFFFFFF);
            log->ReferenceControl->SetFlags(Kind);
            Insert(log);
        }
        AlarmLog->GetLog()->SetStream(&Card);
        AlarmLog->GetLog()->Add(new TKroFormatAlarmCSV);
        AlarmLog->GetLog()->Add(new TKroFormatAlarmXML);
        ComponentLog->GetLog()->SetStream(&Card);
        ComponentLog->GetLog()->Add(new TKroFormatComponentCSV);
        ComponentLog->GetLog()->Add(new TKroFormatComponentXML);
        ProcessLog->GetLog()->SetStream(&Card);
        ProcessLog->GetLog()->Add(new TKroFormatProcessTXT);
        AlarmLog->Prop = NextLogSettings.AlarmProp;
        AlarmLog->Format = NextLogSettings.AlarmFormat;
        ComponentLog->Prop = NextLogSettings.ComponentProp;
        ComponentLog->Format = NextLogSettings.ComponentFormat;
        ComponentLog->Time = NextLogSettings.ComponentTime;
        ComponentLog->Limit = NextLogSettings.ComponentLimit;
        ProcessLog->Prop = NextLogSettings.ProcessProp;
        Current = this;
    }
    ~TestMedium() override
    {
        if (Current == this)
            Current = nullptr;
    }

    // The start-up record, the stored formats, then the activation.
    void Initialise() override
    {
        TKroModule::Initialise();
        AlarmLog->WriteSnapshot();
        AlarmLog->ApplyLogSettings();
        ComponentLog->ApplyLogSettings();
        ProcessLog->ApplyLogSettings();
        Activate(NextLogSettings.Activated);
    }

    void Activate(bool on)
    {
        if (on) {
            AlarmLog->Start();
            ComponentLog->Start();
            ProcessLog->Start();
        } else {
            AlarmLog->Stop();
            ComponentLog->Stop();
            ProcessLog->Stop();
        }
        AlarmLog->GetLog()->SetMode(AlarmLog->Prop, AlarmLog->Format);
        ComponentLog->GetLog()->SetMode(ComponentLog->Prop, ComponentLog->Format);
        ProcessLog->GetLog()->SetMode(ProcessLog->Prop, ProcessLog->Format);
    }

    static inline TestMedium* Current = nullptr;

    TestCardStream Card;
    TKroAlarmLog* AlarmLog;
    TKroComponentLog* ComponentLog;
    TKroProcessLog* ProcessLog;
};

// The element kind of the test medium.
constexpr uint8_t TestMediumEid = 108;
inline const TKroElementKind TestMediumRow { TestMediumEid,
    [](TKroRoElementList&) -> TKroElement* { return new TestMedium; }, nullptr, nullptr, false };

// A plant on model 7800 with a medium of the tests: the power-failure
// detector (its monitor is the first alarm item), the product-water tank
// with its level switches on IN1 (high, normally closed) and IN2 (low,
// normally open), the status switch on IN3 (the process alarm 1 s after its
// input opens, gone 1 s after it closes), the inlet valve on OUT1, the
// pump on OUT2, the flush valve on OUT3, the medium (element 8, below the RO
// unit, so that the pass reaches it after the unit has begun a phase), the
// RO unit (element 7) resuming in standby and a flow on IN-mA1 (register
// 14, 0..100,0 l/h). Closing IN1 and IN2 starts
// production: 1 s inlet valve, a skipped step, 2 s inlet valve and pump,
// then production with both.
inline const std::string TestMediumElement = "<element>\n<ttl>SD</ttl>\n<eid>108</eid>\n<rf>8</rf>\n</element>\n";

inline std::string LogPlantSettings(const std::string& medium = TestMediumElement)
{
    std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<data>
<clock>
<time>1</time>
<date>0</date>
</clock>
<element_list>
<element>
<ttl>PF</ttl>
<eid>1</eid>
<rf>1</rf>
</element>
<element>
<ttl>TA</ttl>
<eid>68</eid>
<rf>2</rf>
<na>TA</na>
<hwif>
<hwn>0</hwn>
<hwt>3</hwt>
</hwif>
<sublist>
<sub>
<ttl>HL</ttl>
<na>HL</na>
<hwif>
<hwn>1</hwn>
<hwt>3</hwt>
</hwif>
</sub>
<sub>
<ttl>LL</ttl>
<na>LL</na>
<hwif>
<hwn>2</hwn>
<hwt>3</hwt>
</hwif>
</sub>
</sublist>
</element>
<element>
<ttl>ST</ttl>
<eid>59</eid>
<rf>3</rf>
<na>ST</na>
<hwif>
<hwn>3</hwn>
<hwt>3</hwt>
</hwif>
<mon>
<prg>000E</prg>
<dly>1</dly>
<dlyo>1</dlyo>
</mon>
</element>
<element>
<ttl>IV</ttl>
<eid>32</eid>
<rf>4</rf>
<na>IV</na>
<hwif>
<hwn>1</hwn>
<hwt>1</hwt>
</hwif>
</element>
<element>
<ttl>PU</ttl>
<eid>31</eid>
<rf>5</rf>
<na>PU</na>
<hwif>
<hwn>2</hwn>
<hwt>1</hwt>
</hwif>
</element>
<element>
<ttl>FV</ttl>
<eid>30</eid>
<rf>6</rf>
<na>FV</na>
<hwif>
<hwn>3</hwn>
<hwt>1</hwt>
</hwif>
</element>
MEDIUM<element>
<ttl>RO</ttl>
<eid>16</eid>
<rf>7</rf>
<rellist>
<r>01</r>
<r>01</r>
<r>01</r>
<r>01</r>
</rellist>
<processlist>
<process>
<sublist>
<sub>
<rellist>
<r>01</r>
<r>00</r>
<r>00</r>
</rellist>
<time>1</time>
</sub>
<sub>
<rellist>
<r>01</r>
<r>00</r>
<r>01</r>
</rellist>
<time>0</time>
</sub>
<sub>
<rellist>
<r>01</r>
<r>01</r>
<r>00</r>
</rellist>
<time>2</time>
</sub>
<sub>
<rellist>
<r>01</r>
<r>01</r>
<r>00</r>
</rellist>
<time>65535</time>
</sub>
<sub>
<rellist>
<r>00</r>
<r>00</r>
<r>01</r>
</rellist>
<time>1</time>
</sub>
</sublist>
</process>
</processlist>
<sup>0</sup>
<tklink>2</tklink>
</element>
<element>
<ttl>FL</ttl>
<eid>90</eid>
<rf>10</rf>
<na>FL1</na>
<hwif>
<hwn>1</hwn>
<hwt>4</hwt>
<iflist>
<fm>
<rmn>0</rmn>
<rmx>1000</rmx>
<cur>0</cur>
</fm>
</iflist>
</hwif>
</element>
)";
    text.replace(text.find("MEDIUM"), 6, medium);
    return text + "</element_list>\n</data>\n";
}

// The plant started in process on a fresh data root, whose card holds the
// log folders of the device (QTX7800, serial number 750342); the clock
// starts on 16 December 2026 at 08:00:00.
class LogDeviceTest : public ::testing::Test {
protected:
    static constexpr const char* LogFolder = "Simulator/SimDrives/SD_Card/QTX7800/log/750342/";

    TestDataRoot Root;
    ScriptClock Clock;
    SimulatorHost Host { Clock };
    ScopedElementKind MediumKind { TestMediumRow };

    void SetUp() override
    {
        NextLogSettings = {};
        SetClock(2026, 12, 16, 8, 0, 0);
        Root.WriteFile("FlashDrive/c_qtx7x2x.dft", LogPlantSettings());
    }
    void TearDown() override
    {
        ReleaseDevice();
        Registry = ObjectRegistry {};
    }

    // The host's start-up; the RO unit resumes in standby.
    void Start()
    {
        Host.PresetHardware(Model7800);
        WriteNovRamByte(7, 0x55);
        WriteNovRamByte(64, 0x55);
        ASSERT_TRUE(Host.StartDevice());
        ASSERT_NE(Medium(), nullptr);
    }
    // The device goes off and starts again at the clock's time; the battery
    // RAM keeps the time it went off.
    void Restart()
    {
        ReleaseDevice();
        const HostTime now = Clock.Now();
        int32_t* registers = HostClockRegisters();
        registers[0] = now.Year;
        registers[1] = now.Month;
        registers[2] = now.Day;
        registers[3] = now.Hour;
        registers[4] = now.Minute;
        registers[5] = now.Second;
        ASSERT_TRUE(Host.StartDevice());
        ASSERT_NE(Medium(), nullptr);
    }
    void SetClock(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second)
    {
        ASSERT_TRUE(Clock.Set(HostTime { year, month, day, hour, minute, second }));
    }
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            Host.Tick();
    }
    void Input(int number, bool open) { Host.SetDigitalInput(number, open); }
    // Closing the tank's level inputs starts production.
    void StartProduction()
    {
        Input(1, false);
        Input(2, false);
    }
    // The status switch's alarm comes (open) or goes (closed) after 1 s.
    void StatusAlarm(bool on)
    {
        Input(3, on);
        Ticks(12);
    }

    TestMedium* Medium() { return TestMedium::Current; }
    // A file of the device's log folder on the card ("alarm/AL261216.CSV").
    std::string LogFile(const std::string& relative) { return Root.ReadFile(std::string(LogFolder) + relative); }
    bool LogFileExists(const std::string& relative) { return Root.Exists(std::string(LogFolder) + relative); }
};

// The lines of a text, without their line ends.
inline std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

inline int CountLines(const std::vector<std::string>& lines, const std::string& prefix)
{
    int count = 0;
    for (const std::string& line : lines)
        count += line.rfind(prefix, 0) == 0;
    return count;
}
