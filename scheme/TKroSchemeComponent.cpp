/*
 * Gives element symbols their images, position, element binding and name text. The constructor
 * reads the alias and images, BindElement later matches that alias against the offered elements,
 * and the flow and open walks then depend on the bound element. Subclasses choose through Accept
 * which kinds of element they take. The name methods need a bound element, so callers must check
 * for one first.
 */
#include "TKroSchemeComponent.h"

#include "core/ObjectRegistry.h"
#include "core/TKroXML_Group.h"
#include "gui/Colours.h"
#include "gui/SchemeImages.h"
#include "gui/TKroBitMap.h"
#include "gui/TKroScreen.h"
#include "process/TKroComponent.h"

#include <cstdio>
#include <cstring>

TKroSchemeComponent::TKroSchemeComponent(TKroXML_Group* group, const int* images)
    : TKroSchemeItem(group)
{
    if (const char* alias = group ? group->ValueOf("als") : nullptr)
        std::snprintf(Alias, sizeof Alias, "%s", alias);
    // A missing table or an index out of range gives a null image, which the size methods report
    // as 0.
    for (int i = 0; i < SymbolImageCount; ++i)
        Images[i] = images && images[i] >= 0 && images[i] < SchemeImageCount ? SchemeImages[images[i]] : nullptr;
    if (TKroBitMap* on = Images[SymbolOn]) {
        // Centres the "on" image on the item's point: 8 words make a width of 32, so Left is X -
        // 16; a height of 31 is rounded up to 32, so Top is Y - 16.
        Left = X - on->WidthWords(Orientation) * 4 / 2;
        Top = Y - (on->Height(Orientation) + 1) / 2;
        SetBounds(TKroRect { Left, Top, Left + ImageWidth(SymbolOn), Top + ImageHeight(SymbolOn) });
    } else {
        Left = X;
        Top = Y;
    }
}

int TKroSchemeComponent::ImageWidth(SymbolImage image) const
{
    return Images[image] ? Images[image]->WidthWords(Orientation) * 4 : 0;
}

int TKroSchemeComponent::ImageHeight(SymbolImage image) const
{
    return Images[image] ? Images[image]->Height(Orientation) : 0;
}

void TKroSchemeComponent::ValueChanged()
{
    // A symbol conducts only while its element is bound to hardware, and pipes read this flag from
    // their valve item.
    if (Element && Element->IsLoggable())
        Flags |= ItemConducts;
    else
        Flags &= ~ItemConducts;
}

void TKroSchemeComponent::BindElement(TKroElement* element)
{
    // An element that does not match leaves the binding as it is; of several that match, the last
    // one offered stays.
    if (TKroComponent* component = Matches(element))
        Element = component;
}

TKroComponent* TKroSchemeComponent::Matches(TKroElement* element)
{
    TKroComponent* component = Accept(element);
    // A symbol without an alias binds to nothing, even to an element whose alias is empty too.
    if (!component || !Alias[0] || std::strcmp(component->Alias, Alias) != 0)
        return nullptr;
    return component;
}

int TKroSchemeComponent::EvaluateOpen(uint32_t caller)
{
    SchemeWalkStep step(WalkOpen);
    if (!step.Reach(*this) || !Element)
        return 0;
    // A bound element normally answers "open" itself; with ItemNotOpenWhenBound, or without
    // hardware, the answer comes from the items beyond it.
    if (Element->IsLoggable() && !(Flags & ItemNotOpenWhenBound))
        return 1;
    return OpenThrough(caller);
}

bool TKroSchemeComponent::ElementAsksRedraw() { return Element && Element->TakeRedrawRequest(); }

int TKroSchemeComponent::NameWidth() const
{
    // The width 8 stands in while there is no screen, so the layout can still be computed.
    const int width = Registry.RegScreen ? Registry.RegScreen->CharWidth() : 8;
    return width * int(std::strlen(Element->ShortName));
}

void TKroSchemeComponent::DrawName(int32_t x, int32_t y)
{
    if (TKroScreen* screen = Registry.RegScreen)
        screen->DrawText(x, y, Element->ShortName, ColBlack);
}
