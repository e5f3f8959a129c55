#pragma once

#include "FieldHands.h"
#include "logging/MediaDeviceFixture.h"
#include "gui/RegisteredDeskTop.h"
#include "support/BareDesktop.h"
#include "support/CommandKey.h"

#include "gui/TKroTabDialog.h"
#include "gui/TKroWindow.h"
#include "shell/RunDeviceTick.h"
#include "simulator/HostDisplay.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// A simulated model 7800 with media, its card's log folders made, and a bare
// desktop on which the media's menus and dialogs open; touches go through
// the hardware access interface.
class MediaDialogTest : public MediaDeviceTest {
protected:
    TKroDeskTop* Desktop = nullptr;
    FieldHands Hands { [this](int32_t x, int32_t y) { Touch(x, y); }, [this](uint32_t command) { TouchKey(command); },
        [this] { return Desktop->Last; } };

    // With the device's own desktop when not bare.
    void StartMedia(const std::string& elements, bool bare = true)
    {
        MakeCardLogFolders();
        Start(elements);
        Desktop = bare ? UseBareDesktop() : RegisteredDeskTop();
        std::memset(ShadowFrameBuffer, 0, sizeof ShadowFrameBuffer);
        Ticks(1);
    }
    void Touch(int32_t x, int32_t y)
    {
        Host.Touch(x, y, 1);
        Host.Touch(x, y, 0);
    }
    void TouchKey(uint32_t command)
    {
        auto* top = dynamic_cast<TKroGroup*>(Desktop->Last);
        ASSERT_NE(top, nullptr);
        TKroTouchView* key = KeyOf(top, command);
        ASSERT_NE(key, nullptr) << "no key for " << command;
        Hands.TapCentre(key);
    }
    void Close(TKroWindow* window) { Hands.TapCentre(window->CloseButton); }
    // Opens the view on the desktop as a menu row does, and answers it.
    template <class View>
    View* Open(TKroView* view)
    {
        if (!view)
            return nullptr;
        Desktop->OpenWindow(view);
        view->Draw();
        return dynamic_cast<View*>(view);
    }
    // The tab button k (0 the first) of a tab dialog.
    static TKroView* Tab(TKroTabDialog* dialog, size_t k)
    {
        size_t i = 0;
        for (TKroView* view = dialog->Client->First; view; view = view->Next)
            if (dynamic_cast<TKroTabItem*>(view) && i++ == k)
                return view;
        return nullptr;
    }
    // A log file of the card for the script clock's first day.
    std::string CardLog(const std::string& name) const
    {
        return Root.ReadFile(std::string(CardFolder) + "/QTX7800/log/750342/" + name);
    }
    static TKroTouchView* KeyOf(TKroGroup* group, uint32_t command) { return CommandKey(group, command); }
};
