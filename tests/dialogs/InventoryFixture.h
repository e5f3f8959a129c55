#pragma once

#include "ProgramDialogFixture.h"

#include "gui/TKroConfirmBox.h"
#include "gui/TKroListBox.h"
#include "gui/TKroScrollBar.h"

#include "core/ObjectRegistry.h"
#include "dialogs/TKroDialogEditorComponent.h"
#include "dialogs/TKroDialogEditorList.h"
#include "dialogs/TKroPanelHwInterface.h"
#include "hardware/HKroGroup.h"
#include "process/TKroComponent.h"
#include "process/TKroHardwareInterface.h"

#include <string>

// Components of every panel kind, on a device with its boards fitted:
// 1 valve (kind 30) on relay 1 with its status switch 3 on input 3; 2 valve
// (kind 31) on relay 2; 3 the status switch; 4 the product tank with its
// high switch on input 1 and its low switch on input 2; 5 the low-pressure
// switch on input 4; 6 a soft starter on relay 3 with the current output 7
// on output 1; 8 a dosing tank with its low switch on input 5; 9 a
// conductivity (kind 22) on cell 1.
inline const std::string InventoryInstallation = R"(<?xml version="1.0" encoding="UTF-8"?>
<data>
<element_list>
<element>
<ttl>V1</ttl>
<eid>30</eid>
<rf>1</rf>
<na>V1</na>
<hwif>
<hwn>1</hwn>
<hwt>1</hwt>
</hwif>
<rss_link>3</rss_link>
</element>
<element>
<ttl>V2</ttl>
<eid>31</eid>
<rf>2</rf>
<na>V2</na>
<hwif>
<hwn>2</hwn>
<hwt>1</hwt>
</hwif>
</element>
<element>
<ttl>ST</ttl>
<eid>59</eid>
<rf>3</rf>
<na>V1</na>
<hwif>
<hwn>3</hwn>
<hwt>3</hwt>
</hwif>
</element>
<element>
<ttl>TA</ttl>
<eid>68</eid>
<rf>4</rf>
<na>TA</na>
<hwif>
<hwn>0</hwn>
<hwt>3</hwt>
</hwif>
<sublist>
<sub>
<ttl>HL</ttl>
<na>HL</na>
<hwif>
<hwn>1</hwn>
<hwt>3</hwt>
</hwif>
</sub>
<sub>
<ttl>LL</ttl>
<na>LL</na>
<hwif>
<hwn>2</hwn>
<hwt>3</hwt>
</hwif>
</sub>
</sublist>
</element>
<element>
<ttl>LP</ttl>
<eid>61</eid>
<rf>5</rf>
<na>LP</na>
<hwif>
<hwn>4</hwn>
<hwt>3</hwt>
</hwif>
</element>
<element>
<ttl>SS</ttl>
<eid>40</eid>
<rf>6</rf>
<na>PU</na>
<hwif>
<hwn>3</hwn>
<hwt>1</hwt>
</hwif>
<cout_link>7</cout_link>
</element>
<element>
<ttl>CO</ttl>
<eid>83</eid>
<rf>7</rf>
<na>PU</na>
<hwif>
<hwn>1</hwn>
<hwt>2</hwt>
</hwif>
</element>
<element>
<ttl>DT</ttl>
<eid>81</eid>
<rf>8</rf>
<na>DT</na>
<hwif>
<hwn>0</hwn>
<hwt>3</hwt>
</hwif>
<sublist>
<sub>
<ttl>HL</ttl>
<na>DH</na>
<hwif>
<hwn>0</hwn>
<hwt>3</hwt>
</hwif>
</sub>
<sub>
<ttl>LL</ttl>
<na>DL</na>
<hwif>
<hwn>5</hwn>
<hwt>3</hwt>
</hwif>
</sub>
</sublist>
</element>
<element>
<ttl>CMF</ttl>
<eid>22</eid>
<rf>9</rf>
<na>CMF</na>
<hwif>
<hwn>1</hwn>
<hwt>5</hwt>
</hwif>
</element>
</element_list>
</data>
)";

// The inventory's editor list over the installation above, opened on the
// desktop, with what the tests look at on its pages.
class InventoryTest : public ProgramDialogTest {
protected:
    TKroDialogEditorList* List = nullptr;

    void SetUp() override
    {
        StartWith(InventoryInstallation);
        SettingsModified = 0;
    }
    TKroDialogEditorList* OpenList()
    {
        List = new TKroDialogEditorList(*Registry.RegElementList, 0x1, "Inventory", 1001,
            Registry.RegScreen->WideDialogRect());
        Desktop->OpenWindow(List);
        List->Draw();
        return List;
    }
    // The tab holding the element's page, touched; its page.
    template <class Page = TKroDialogEditorComponent>
    Page* OpenPageOf(int number)
    {
        TKroElement* element = Element(number);
        for (auto [tab, owner] : List->Tabs)
            if (owner == element) {
                Hands.TapCentre(tab);
                return dynamic_cast<Page*>(tab->Page);
            }
        ADD_FAILURE() << "no tab for element " << number;
        return nullptr;
    }
    static TKroComponent* Component(int number) { return ElementAs<TKroComponent>(number); }
    static uint8_t ChannelOf(int number) { return Component(number)->GetHardwareInterface()->ChannelNumber; }
    static bool IsBound(int number) { return Component(number)->GetHardwareInterface()->IsBound() != 0; }
    // Touches row `index` of the field's list: answers whether the list
    // asked to change to it (a row in use or the current one is not taken),
    // and leaves the value as it was.
    bool Offers(const TKroEditBox* field, int index)
    {
        TKroView* row = ListRow(field, index);
        if (!row)
            return false;
        Hands.TapCentre(row);
        const bool asked = dynamic_cast<TKroAreYouSureBox*>(Desktop->Last) != nullptr;
        if (asked)
            TouchKey(CmCancel);
        TouchKey(CmClose);
        return asked;
    }
    // Touches the field and answers row `index` of the list it opens, paged
    // into view with the list's scroll bar; none (a failure) without it.
    TKroView* ListRow(const TKroEditBox* field, int index)
    {
        Hands.TapBox(field);
        auto* list = dynamic_cast<TKroListBox*>(Desktop->Last);
        if (!list) {
            ADD_FAILURE() << "no list";
            return nullptr;
        }
        int row = 0;
        for (TKroView* view = list->Client->First; view; view = view->Next)
            if (dynamic_cast<TKroListItem*>(view) && row++ == index) {
                for (int page = 0; page < 10 && !list->Client->IsVisible(view) && list->Client->ScrollBar; ++page)
                    TouchCentre(list->Client->ScrollBar->DownButton->Bounds());
                EXPECT_TRUE(list->Client->IsVisible(view)) << "row " << index;
                return view;
            }
        ADD_FAILURE() << "no row " << index;
        return nullptr;
    }
    // Chooses row `index` of the field's list and confirms it.
    void ChooseRow(const TKroEditBox* field, int index)
    {
        if (TKroView* row = ListRow(field, index)) {
            Hands.TapCentre(row);
            TouchKey(CmOk);
        }
    }
    // Index of the panel's entry for the channel number; -1 when none.
    static int EntryIndex(const TKroOptionEntry* table, uint32_t number)
    {
        for (int i = 0; table[i].Key != OptionTableEnd; ++i)
            if (table[i].Key == number && (i > 0 || number == 0))
                return i;
        return -1;
    }
};
