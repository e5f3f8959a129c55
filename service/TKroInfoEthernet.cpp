/*
 * Turns a fixed table of settings into rows and fetches each value from the network layer while
 * its row is drawn. The rows store only the index, label and position, so a changed setting
 * appears at the next drawing without rebuilding the page.
 */
#include "TKroInfoEthernet.h"

#include "core/ObjectRegistry.h"
#include "gui/Colours.h"
#include "gui/TKroScreen.h"
#include "logging/TKroEthernet.h"

namespace {

constexpr int32_t RowHeight = 40;
constexpr int32_t FirstRowY = 15;
constexpr int32_t ValueX = 30;
// "MAC:" is one character longer than the other labels.
constexpr int32_t MacValueX = 38;
constexpr size_t LiveTextSize = 24;

struct Row {
    int Index;
    const char* Label;
    int32_t ValueX;
};

// The order here is the order on the page, starting at y 15 and going down by 40: the last row
// starts at 215. Another setting needs only another entry.
constexpr Row Rows[] = {
    { TKroEthernet::LiveAddress, "IP:", ValueX },
    { TKroEthernet::LiveNetmask, "NM:", ValueX },
    { TKroEthernet::LiveGateway, "GW:", ValueX },
    { TKroEthernet::LiveHostName, "HN:", ValueX },
    { TKroEthernet::LivePort, "PO:", ValueX },
    { TKroEthernet::LiveMac, "MAC:", MacValueX },
};

} // namespace

TKroInfoEthernet::TKroInfoEthernet(TKroEthernet* network, const char* title, TKroRect bounds)
    : TKroScrollerText(title, bounds, ColGrey)
{
    int32_t y = FirstRowY;
    for (const Row& row : Rows) {
        Insert(new TKroInfoEthernetItem(TKroRect { 5, y, 124, y + RowHeight }, row.Index, row.Label, row.ValueX, network));
        y += RowHeight;
    }
}

TKroInfoEthernetItem::TKroInfoEthernetItem(
    TKroRect bounds, int settingIndex, const char* label, int32_t valueX, TKroEthernet* network)
    : TKroView(bounds)
    , SettingIndex(settingIndex)
    , Label(label)
    , ValueX(valueX)
    , Network(network)
{
    State &= ~VsSelectable;
}

void TKroInfoEthernetItem::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed))
        return;
    screen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y, ColGrey);
    screen->DrawText(TopLeft.x + 1, TopLeft.y + 5, Label, ColDarkBlue);
    // The text starts empty so that a row without a network layer still draws its label with a
    // blank value.
    char text[LiveTextSize] = "";
    if (Network)
        Network->GetLiveText(text, sizeof text, SettingIndex);
    // ValueX is the row's own member here, which hides the constant of the same name; the MAC row
    // relies on that for its 38.
    screen->DrawText(TopLeft.x + ValueX, TopLeft.y + 5, text, ColDarkBlue);
}
