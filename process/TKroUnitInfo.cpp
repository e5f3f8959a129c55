/*
 * Shows the information view of a source and acts as the unit's clock for refreshing element
 * status. Storing a source changes nothing on the page until Refill is called, and drawing the
 * page passes a redraw request on to the scheme and the element list.
 */
#include "TKroUnitInfo.h"

#include "TKroElementList.h"
#include "TKroUnitProcess.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "gui/Colours.h"
#include "gui/TKroScreen.h"

TKroUnitInfo::TKroUnitInfo(TKroRect bounds, TKroRelatedObjectList* referenceList)
    : TKroScrollerText("", bounds, ColWhite)
    , ReferenceList(referenceList)
{
}

void TKroUnitInfo::HandleEvent(TKroEvent& event)
{
    TKroScrollerText::HandleEvent(event);
    // The closed-dialog flag counts in whatever pass it arrives, without waiting for the next
    // second.
    if (((event.What & EvTick) && (event.TickBits & TickSecond)) || (event.PassFlags & PassAlarmDialogClosed))
        UpdateAllElements();
}

// The page paints over the scheme and the elements' views, so they redraw
// after it. Without a screen the display counts as drawing directly.
void TKroUnitInfo::Draw()
{
    if (State & VsExposed)
        TKroScrollerText::Draw();
    const bool direct = !Registry.RegScreen || Registry.RegScreen->DirectDrawing;
    const uint32_t redraw = direct ? VsRedraw : VsRedrawQueued;
    // The requests are made even when the page is not exposed and drew nothing itself.
    if (auto* scheme = dynamic_cast<TKroView*>(Registry.RegScheme))
        scheme->SetState(redraw);
    if (Registry.RegElementList)
        Registry.RegElementList->SetState(redraw);
}

void TKroUnitInfo::Refill()
{
    // Emptying comes first, so a missing source, one that is not a process or one that gives no
    // view leaves a blank page.
    Clear();
    auto* process = dynamic_cast<TKroUnitProcess*>(Source);
    if (TKroView* view = process ? process->CreateInformationView(InformationViewArgument) : nullptr)
        Insert(view);
}

void TKroUnitInfo::UpdateAllElements()
{
    if (!Registry.RegElementList)
        return;
    for (TKroView* element = Registry.RegElementList->First; element; element = element->Next)
        element->UpdateStatus();
}

void TKroUnitInfo::SetSource(TKroView* source) { Source = source; }
