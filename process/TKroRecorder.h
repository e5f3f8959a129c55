#pragma once

#include "TKroCurrentOutput.h"
#include "TKroRelatedObject.h"
#include "TKroRelatedObjectList.h"

#include <cstdint>

// Capability flag of the controls the recorder lists (measurements'
// reference controls).
constexpr uint32_t RecorderRelationMask = 0x80000;

// The recorder's choice for one measurement: whether it is shown (state not
// 0), and the range in whole units of the measurement that spans the output.
class TKroRecorderItem : public TKroRelatedObject {
public:
    explicit TKroRecorderItem(TKroControl* control);

    // The leaf "r": maximum, minimum, state and the measurement's reference
    // code in fixed columns.
    void AddSettingsItem(TKroStreamableItem* record) override;
    // The widget number.
    uint32_t GetItemFlags() override;
    // Chosen: the name, "V", minimum and maximum; else the name and "-".
    void WriteReport(HKroStream* stream) override;
    TKroView* CreateEditorPage(TKroRect rect) override;

    uint32_t WidgetNumber = 0;
    int32_t Minimum = 0;
    int32_t Maximum = 100;

private:
    // The reference code as the leaf writes and reads it: taken from the
    // measurement whenever the leaf is made, so that a stored code never
    // changes the measurement's own. The copy of the state is the leaf's.
    int32_t ReferenceCode = 0;
    uint8_t StateCopy = 0;
};

// The recorder's related-object list: one item per measurement; its report
// begins with a header line.
class TKroRecorderItemList : public TKroReferenceList {
public:
    TKroRelatedObject* CreateItem(TKroControl* control) override;
    void WriteReport(HKroStream* stream) override;
};

// The recorder output (reference code 8): a current output that shows the
// chosen measurements one after another, each for 2 seconds, scaled between
// the item's minimum and maximum.
class TKroRecorder : public TKroCurrentOutput {
public:
    TKroRecorder();

    void HandleEvent(TKroEvent& event) override;
    // Builds the item list; the first item is the current one.
    void NotifyRelated(TKroGroup* elementList) override;
    // The items get widget numbers "wnp" + 10, + 15, ...
    void Initialise() override;
    TKroView* CreateProgramDialog() override;
    // Also the item list's report.
    void WriteReport(HKroStream* stream) override;

    TKroRecorderItemList* GetItemList() const { return ItemList; }
    TKroRecorderItem* GetCurrentItem() const { return CurrentItem; }

    // Seconds since the last move; 100 after construction, so that the first
    // second moves on at once.
    uint8_t ItemCounter = 100;

private:
    // From the current item to the next chosen and enabled one, after the
    // last the first; the current item stays when there is none.
    void MoveOn();

    TKroRecorderItemList* ItemList;
    TKroRecorderItem* CurrentItem = nullptr;
};
