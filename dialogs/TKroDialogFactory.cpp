#include "TKroDialogFactory.h"

#include "DialogMakers.h"
#include "gui/TKroCheckBox.h"

#include <initializer_list>

namespace {

// One line per dialog family.
const std::initializer_list<ProgramDialogMaker> ProgramDialogMakers = {
    MakeSwitchDialog,
    MakeMeasurementDialog,
    // Ahead of any maker that answers for modules in general.
    MakeRoUnitMenu,
    // Last: a kind of module with a program dialog of its own comes first.
    MakeModuleMenu,
};

const std::initializer_list<PropertiesPageMaker> PropertiesPageMakers = {
    MakeMeasurementPropertiesPage,
};

const std::initializer_list<EditorPageMaker> EditorPageMakers = {
    MakeComponentEditorPage,
};

const std::initializer_list<PanelMaker> PanelMakers = {
    MakeHardwarePanel,
};

template <class Maker, class... Args>
TKroView* FirstMade(std::initializer_list<Maker> makers, Args... args)
{
    for (Maker make : makers) {
        if (TKroView* view = make(args...))
            return view;
    }
    return nullptr;
}

TKroDialogFactory& Instance()
{
    static TKroDialogFactory factory;
    return factory;
}

} // namespace

TKroView* TKroDialogFactory::CreateProgramDialog(TKroElement* element)
{
    return element ? FirstMade(ProgramDialogMakers, element) : nullptr;
}

TKroView* TKroDialogFactory::CreateEditorPage(TKroElement* element, TKroRect rect)
{
    return element ? FirstMade(EditorPageMakers, element, rect) : nullptr;
}

TKroView* TKroDialogFactory::CreatePropertiesPage(TKroHwInterfaceItem* item, TKroElement* element, const char* title,
    TKroRect rect, uint8_t colour)
{
    return item && element ? FirstMade(PropertiesPageMakers, item, element, title, rect, colour) : nullptr;
}

TKroView* TKroDialogFactory::CreatePanel(TKroHwInterfaceItem* item, TKroGroup* page, TKroComponent* component)
{
    return item && component ? FirstMade(PanelMakers, item, page, component) : nullptr;
}

void RegisterDialogFactory() { RegisterViewFactory(&Instance()); }

void RemoveDialogFactory() { RemoveViewFactory(&Instance()); }

// The rows that related objects make for their controls (phase items).
TKroView* TKroDialogFactory::CreateCheckBox(const char* label, uint32_t* word, uint32_t mask, TKroRect rect)
{
    return word ? new TKroCheckBox(label, reinterpret_cast<int32_t&>(*word), mask, rect) : nullptr;
}
