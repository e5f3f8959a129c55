/*
 * Lets process code obtain widgets without knowing who makes them. The Make functions each wrap
 * one factory operation and pass it to a common search, which tries the registered factories in
 * turn and stops at the first view. Host binding is different: it is a broadcast without an
 * answer. All of them share one list of factory pointers, which the register and remove functions
 * maintain.
 */
#include "TKroViewFactory.h"

#include <algorithm>
#include <vector>

namespace {

// A static inside the function is constructed on first use, so a factory may register during
// static initialisation, whatever the order of the source files.
std::vector<TKroViewFactory*>& Factories()
{
    static std::vector<TKroViewFactory*> factories;
    return factories;
}

// If the first factory answers null and the second a view, the second's view is returned and a
// third is not asked. The make call must not register or remove factories, as that would
// invalidate the running iteration.
template <class Make>
TKroView* FirstAnswer(Make make)
{
    for (TKroViewFactory* factory : Factories()) {
        if (TKroView* view = make(*factory))
            return view;
    }
    return nullptr;
}

} // namespace

// Null from these defaults means "not mine" and sends the search on to the next factory.
TKroView* TKroViewFactory::CreateCheckBox(const char*, uint32_t*, uint32_t, TKroRect) { return nullptr; }
TKroView* TKroViewFactory::CreateValueField(const TKroValueFieldRequest&) { return nullptr; }
TKroView* TKroViewFactory::CreateRelationDialog(TKroRelatedObjectList*, const char*, uint32_t, uint32_t, TKroRect)
{
    return nullptr;
}
TKroView* TKroViewFactory::CreateEditorPage(TKroElement*, TKroRect) { return nullptr; }
TKroView* TKroViewFactory::CreateItemPage(TKroRelatedObject*, TKroRect) { return nullptr; }
TKroView* TKroViewFactory::CreateProgramDialog(TKroElement*) { return nullptr; }
TKroView* TKroViewFactory::CreatePanel(TKroHwInterfaceItem*, TKroGroup*, TKroComponent*) { return nullptr; }
TKroView* TKroViewFactory::CreatePropertiesPage(TKroHwInterfaceItem*, TKroElement*, const char*, TKroRect, uint8_t)
{
    return nullptr;
}
void TKroViewFactory::BindHostWidget(TKroElement*, int) {}

void RegisterViewFactory(TKroViewFactory* factory)
{
    auto& factories = Factories();
    // Null is ignored, and a factory registered twice keeps its first place, so it is asked and
    // notified once.
    if (factory && std::find(factories.begin(), factories.end(), factory) == factories.end())
        factories.push_back(factory);
}

void RemoveViewFactory(TKroViewFactory* factory)
{
    auto& factories = Factories();
    // Only the pointer is dropped, and an unknown one changes nothing. A factory must be removed
    // before it is destroyed, or later searches would call through a dangling pointer.
    factories.erase(std::remove(factories.begin(), factories.end(), factory), factories.end());
}

TKroView* MakeCheckBox(const char* label, uint32_t* word, uint32_t mask, TKroRect rect)
{
    return FirstAnswer([&](TKroViewFactory& f) { return f.CreateCheckBox(label, word, mask, rect); });
}

TKroView* MakeValueField(const TKroValueFieldRequest& request)
{
    return FirstAnswer([&](TKroViewFactory& f) { return f.CreateValueField(request); });
}

TKroView* MakeRelationDialog(TKroRelatedObjectList* list, const char* title, uint32_t windowNumber, uint32_t mask,
    TKroRect rect)
{
    // Window number and mask have the same type, so swapping them would compile unnoticed.
    return FirstAnswer([&](TKroViewFactory& f) { return f.CreateRelationDialog(list, title, windowNumber, mask, rect); });
}

TKroView* MakeEditorPage(TKroElement* element, TKroRect rect)
{
    return FirstAnswer([&](TKroViewFactory& f) { return f.CreateEditorPage(element, rect); });
}

TKroView* MakeItemPage(TKroRelatedObject* item, TKroRect rect)
{
    return FirstAnswer([&](TKroViewFactory& f) { return f.CreateItemPage(item, rect); });
}

TKroView* MakeProgramDialog(TKroElement* element)
{
    return FirstAnswer([&](TKroViewFactory& f) { return f.CreateProgramDialog(element); });
}

TKroView* MakePanel(TKroHwInterfaceItem* item, TKroGroup* page, TKroComponent* component)
{
    return FirstAnswer([&](TKroViewFactory& f) { return f.CreatePanel(item, page, component); });
}

TKroView* MakePropertiesPage(TKroHwInterfaceItem* item, TKroElement* element, const char* title, TKroRect rect,
    uint8_t colour)
{
    return FirstAnswer(
        [&](TKroViewFactory& f) { return f.CreatePropertiesPage(item, element, title, rect, colour); });
}

void NotifyHostBinding(TKroElement* component, int bound)
{
    // There is no early exit here, because more than one factory may have a control to update.
    for (TKroViewFactory* factory : Factories())
        factory->BindHostWidget(component, bound);
}
