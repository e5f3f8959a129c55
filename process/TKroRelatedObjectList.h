#pragma once

#include "core/TKroStreamableItem.h"

#include <cstdint>

class TKroControl;
class TKroElement;
class TKroGroup;
class TKroRelatedObject;

// A per-element choice over the controls of the installation: one related
// object for every control whose capability flags share a bit with the
// list's mask, in element order. Only the state bytes are kept, by position,
// as "rellist" with one "r" per item, inside the owner's "element" group.
class TKroRelatedObjectList : public TKroStreamableItem {
public:
    TKroRelatedObjectList();

    void Load(TKroXML_Group* group) override;
    void Save(HKroStream* stream) override;

    virtual void FillSettings(TKroStreamableItem* record);
    virtual void Build(TKroGroup* elementList, uint32_t mask, uint8_t bits);
    virtual TKroRelatedObject* CreateItem(TKroControl* control);
    virtual TKroControl* GetControlsOf(TKroElement* element, int& count);
    virtual void WriteReport(HKroStream* stream);

    TKroRelatedObject* FirstItem() const;
    int ItemCount() const;
};

// A related-object list with one item per element: it is built from the
// elements' reference controls instead of their owned controls.
class TKroReferenceList : public TKroRelatedObjectList {
public:
    TKroControl* GetControlsOf(TKroElement* element, int& count) override;
};
