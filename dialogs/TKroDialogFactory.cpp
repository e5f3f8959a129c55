#include "TKroDialogFactory.h"

#include "DialogMakers.h"
#include "TKroRelatedObjectDialogs.h"
#include "gui/TKroCheckBox.h"
#include "gui/TKroInputValue.h"

#include <initializer_list>

namespace {

// One line per dialog family.
const std::initializer_list<ProgramDialogMaker> ProgramDialogMakers = {
    MakeSwitchDialog,
    MakeMeasurementDialog,
    // Before the alarm outputs' and the modules' makers: logs are alarm
    // outputs and media are modules with dialogs of their own.
    MakeLogDialog,
    MakeMediaMenu,
    MakeOutputDialog,
    MakeRelatedObjectDialog,
    // Ahead of any maker that answers for modules in general.
    MakeRoUnitMenu,
    // Last: a kind of module with a program dialog of its own comes first.
    MakeModuleMenu,
};

const std::initializer_list<PropertiesPageMaker> PropertiesPageMakers = {
    MakeMeasurementPropertiesPage,
    MakeTankPropertiesPage,
};

const std::initializer_list<EditorPageMaker> EditorPageMakers = {
    MakeMediaEditorPage,
    MakeComponentEditorPage,
};

const std::initializer_list<PanelMaker> PanelMakers = {
    MakeHardwarePanel,
};

const std::initializer_list<ItemPageMaker> ItemPageMakers = {
    MakeRelatedItemPage,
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

TKroView* TKroDialogFactory::CreateCheckBox(const char* label, uint32_t* word, uint32_t mask, TKroRect rect)
{
    return word ? new TKroCheckBox(label, reinterpret_cast<int32_t&>(*word), mask, rect) : nullptr;
}

// The request places the value box; its label box is relative to it. The
// field spans both, the value box relative to the field's corner.
TKroView* TKroDialogFactory::CreateValueField(const TKroValueFieldRequest& request)
{
    if (!request.Value)
        return nullptr;
    const TKroRect box = request.Bounds;
    const TKroRect label = request.LabelBounds;
    const TKroRect field { box.a.x + label.a.x, box.a.y + label.a.y, box.b.x, box.b.y };
    const TKroRect inner { -label.a.x, -label.a.y, box.b.x - field.a.x, box.b.y - field.a.y };
    return new TKroInputValue(request.Label, 0, field, reinterpret_cast<int32_t&>(*request.Value),
        uint32_t(request.Minimum), uint32_t(request.Maximum), uint32_t(request.Decimals), request.Unit, inner);
}

// Rows start at the top of the dialog's client.
TKroView* TKroDialogFactory::CreateRelationDialog(TKroRelatedObjectList* list, const char* title,
    uint32_t windowNumber, uint32_t mask, TKroRect rect)
{
    return list ? new TKroDialogRelatedObject(*list, title, windowNumber, mask, rect, 0) : nullptr;
}

TKroView* TKroDialogFactory::CreateItemPage(TKroRelatedObject* item, TKroRect rect)
{
    return item ? FirstMade(ItemPageMakers, item, rect) : nullptr;
}

void RegisterDialogFactory() { RegisterViewFactory(&Instance()); }

void RemoveDialogFactory() { RemoveViewFactory(&Instance()); }
