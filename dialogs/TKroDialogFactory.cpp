#include "TKroDialogFactory.h"

#include "DialogMakers.h"

#include <initializer_list>

namespace {

// One line per dialog family.
const std::initializer_list<ProgramDialogMaker> ProgramDialogMakers = {
    MakeSwitchDialog,
    MakeMeasurementDialog,
    MakeLogDialog,
    MakeMediaMenu,
};

const std::initializer_list<PropertiesPageMaker> PropertiesPageMakers = {
    MakeMeasurementPropertiesPage,
};

const std::initializer_list<EditorPageMaker> EditorPageMakers = {
    MakeMediaEditorPage,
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

void RegisterDialogFactory() { RegisterViewFactory(&Instance()); }

void RemoveDialogFactory() { RemoveViewFactory(&Instance()); }
