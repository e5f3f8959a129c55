#pragma once

#include "FontPanelFixture.h"

#include "core/DefaultLanguageTable.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "core/TKroFileLanguage.h"
#include "gui/SettingsModified.h"
#include "gui/TKroDeskTop.h"
#include "gui/TKroWindow.h"
#include "hardware/HardwareAccess.h"
#include "shell/RunDeviceTick.h"

#include <memory>
#include <vector>

// The toolkit as the device runs it: the 800 x 480 panel with the device's
// font, the built-in language table, a desktop over the whole screen and the
// event record. Touches go through the host's touch register and the input
// stage of the pass, as the operator's do; a pass hands the event to the
// desktop.
class ToolkitTest : public FontPanelTest {
protected:
    TKroEvent Event;
    std::unique_ptr<TKroDeskTop> Desktop;

    void SetUp() override
    {
        FontPanelTest::SetUp();
        // No such file: the built-in table stands in.
        Registry.RegLanguageFile = new TKroFileLanguage("c_none.lan", "QTX", "1000", DefaultLanguageTable);
        Registry.RegLanguageFile->Load();
        Registry.RegEvent = &Event;
        Desktop = std::make_unique<TKroDeskTop>(Tft.ScreenRect());
        Registry.RegDesktop = Desktop.get();
        SettingsModified = 0;
    }
    void TearDown() override
    {
        Desktop.reset();
        delete Registry.RegLanguageFile;
        SettingsModified = 0;
        FontPanelTest::TearDown();
    }

    // One pass: the input stage, then the desktop when there is work.
    void Pass()
    {
        CollectTickInputs(Event);
        if (Event.What & ~uint32_t(EvAlarmMessage))
            Desktop->HandleEvent(Event);
    }
    void Press(int32_t x, int32_t y)
    {
        PostTouch(uint32_t(x), uint32_t(y), TouchKindPress);
        Pass();
    }
    void Release(int32_t x, int32_t y)
    {
        PostTouch(uint32_t(x), uint32_t(y), TouchKindRelease);
        Pass();
    }
    void Tap(int32_t x, int32_t y)
    {
        Press(x, y);
        Release(x, y);
    }
    // A pass that carries a command, as a row posts it.
    void PassCommand(uint32_t command)
    {
        CollectTickInputs(Event);
        Event.What |= EvCommand;
        Event.Command = command;
        Desktop->HandleEvent(Event);
    }

    // The views on the desktop's stack, bottom to top.
    std::vector<TKroView*> Stack() const
    {
        std::vector<TKroView*> views;
        for (TKroView* view = Desktop->First; view; view = view->Next)
            views.push_back(view);
        return views;
    }
};
