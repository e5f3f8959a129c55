/*
 * Runs start-up and related-object building for the element itself first and then for each child
 * view in list order, so a child starts after the element that holds it.
 */
#include "TKroModule.h"

#include "TKroViewFactory.h"

TKroModule::TKroModule(uint32_t referenceCode, TKroRect bounds)
    : TKroElement(referenceCode, bounds)
{
}

void TKroModule::Initialise()
{
    TKroElement::Initialise();
    for (TKroView* child = First; child; child = child->Next)
        child->Initialise();
}

void TKroModule::NotifyRelated(TKroGroup* elementList)
{
    TKroElement::NotifyRelated(elementList);
    for (TKroView* child = First; child; child = child->Next)
        child->NotifyRelated(elementList);
}

TKroView* TKroModule::CreateProgramDialog() { return MakeProgramDialog(this); }
