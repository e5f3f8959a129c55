#pragma once

#include "gui/PanelFixture.h"

#include "core/ObjectRegistry.h"
#include "gui/Colours.h"
#include "gui/TKroScreen.h"
#include "hardware/HardwareAccess.h"
#include "process/TKroCompRelay.h"
#include "process/TKroElementList.h"
#include "scheme/RegisteredScheme.h"
#include "shell/ReleaseDevice.h"
#include "simulator/SimulatorHost.h"
#include "support/TestDataRoot.h"

#include <string>

// A device of model 7800 started by the host from the repository's default
// installation, whose plant the repository's scheme file shows, on the
// 800 x 480 panel.
class PlantTest : public PanelTest {
protected:
    TestDataRoot Root;
    ScriptClock Clock;
    SimulatorHost Host { Clock };

    void SetUp() override
    {
        PanelTest::SetUp();
        Host.PresetHardware(Model7800);
        Root.UseDefaultInstallation();
        ASSERT_TRUE(Host.StartDevice());
    }
    void TearDown() override
    {
        ReleaseDevice();
        PanelTest::TearDown();
    }

    // The component with that alias; none when there is none.
    static TKroComponent* Element(const char* alias)
    {
        for (TKroView* view = Registry.RegElementList->First; view; view = view->Next)
            if (auto* component = dynamic_cast<TKroComponent*>(view);
                component && std::string(component->Alias) == alias)
                return component;
        return nullptr;
    }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            Host.Tick();
    }
};
