#pragma once

#include "TestDataRoot.h"
#include "core/ObjectRegistry.h"
#include "core/TKroTarget.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "shell/ReleaseDevice.h"

#include <gtest/gtest.h>

// A device of model 7800 on a fresh data root: fresh registers and the
// identity its start-up gives (it names the default settings file). The
// device's main objects are released after the test.
class Device7800Test : public ::testing::Test {
protected:
    TestDataRoot Root;

    void SetUp() override
    {
        SetModelCode(Model7800);
        ResetHardwareRegisters();
        // A device that passed its assembly test, as the host presets it.
        WriteNovRamByte(NovRamAssemblyState, NovAssemblyPassed);
        Registry.RegTarget = new TKroTarget("QTX7800", "qtx7x2x");
    }
    void TearDown() override { ReleaseDevice(); }
};
