#pragma once

#include "gui/PanelFixture.h"

#include "core/DefaultLanguageTable.h"
#include "core/ObjectRegistry.h"
#include "core/TKroFileLanguage.h"
#include "gui/Colours.h"
#include "gui/SchemeImages.h"
#include "gui/TKroFileBmx.h"
#include "gui/TKroFileFont.h"
#include "gui/TKroTFT.h"
#include "hardware/HKroADC.h"
#include "hardware/HKroGroup.h"
#include "hardware/HKroInputDigital.h"
#include "hardware/HKroOutputRelay.h"
#include "hardware/HardwareAccess.h"
#include "process/TKroCompRelay.h"
#include "process/TKroHardwareInterface.h"
#include "process/TKroHwDigitalItems.h"
#include "scheme/TKroFileScheme.h"
#include "scheme/TKroScheme.h"
#include "support/RecordText.h"
#include "support/TestDataRoot.h"

#include <initializer_list>
#include <memory>
#include <string>

// One "element" group of a scheme file: its type, number, neighbours and
// further keys (made with Key).
inline std::string SchemeItem(
    int type, int number, std::initializer_list<int> neighbours = {}, const std::string& keys = "")
{
    std::string text
        = "<element>\n<type>" + std::to_string(type) + "</type>\n<nr>" + std::to_string(number) + "</nr>\n";
    int index = 0;
    for (int neighbour : neighbours) {
        const std::string tag = "o" + std::to_string(++index);
        text += "<" + tag + ">" + std::to_string(neighbour) + "</" + tag + ">\n";
    }
    return text + keys + "</element>\n";
}

inline std::string Key(const char* tag, long value)
{
    return std::string("<") + tag + ">" + std::to_string(value) + "</" + tag + ">\n";
}

inline std::string Key(const char* tag, const char* text)
{
    return std::string("<") + tag + ">" + text + "</" + tag + ">\n";
}

// A scheme built from the groups of a scheme file, with relays OUT1..OUT4,
// inputs IN1..IN8 and the 0-20 mA input IN-mA1 for the elements its symbols show, the device's font and
// images, the built-in texts and the 800 x 480 panel.
class SchemeTest : public PanelTest {
protected:
    TestDataRoot Root;
    HKroGroup DigitalIn { HwGroupDigitalIn };
    HKroGroup Relays { HwGroupRelays };
    HKroGroup CurrentIn { HwGroupCurrentIn };
    // The elements the symbols bind to; deleted before the channels.
    TKroGroup Elements { TKroRect {} };
    std::unique_ptr<TKroTFT> Tft;
    std::unique_ptr<TKroScheme> Scheme;

    void SetUp() override
    {
        PanelTest::SetUp();
        SetModelCode(Model7800);
        ResetHardwareRegisters();
        for (int n = 1; n <= 8; ++n)
            DigitalIn.Add(new HKroInputDigital(uint8_t(n), nullptr, nullptr));
        for (int n = 1; n <= 4; ++n)
            Relays.Add(new HKroOutputRelayPower(uint8_t(n)));
        CurrentIn.Add(new HKroInput0_20mA(1, 14, 1));
        Registry.RegHwGroup1 = &DigitalIn;
        Registry.RegHwGroup2 = &Relays;
        Registry.RegHwGroup9 = &CurrentIn;
        TKroFileFont font;
        ASSERT_EQ(font.Load(), 0u);
        TKroFileBmx images;
        ASSERT_EQ(images.Load(), 0u);
        Registry.RegLanguageFile = new TKroFileLanguage("c_none.lan", "QTX", "1000", DefaultLanguageTable);
        Registry.RegLanguageFile->Load();
        Tft = std::make_unique<TKroTFT>();
        Registry.RegScreen = Tft.get();
        Scheme = std::make_unique<TKroScheme>();
    }
    void TearDown() override
    {
        Scheme.reset();
        Elements.Clear();
        Tft.reset();
        ReleaseSchemeImages();
        delete Registry.RegLanguageFile;
        delete[] Registry.RegFontGlyphStore;
        PanelTest::TearDown();
    }

    // Creates the items of the groups and links them.
    void Build(const std::string& groups)
    {
        ParsedText parsed("<data>\n" + groups + "</data>\n");
        TKroFileScheme reader(Scheme.get());
        reader.BuildItems(parsed.Root());
        Scheme->LinkItems();
    }
    // Binds the elements and computes the flow, as the start-up does.
    void Bind()
    {
        Scheme->BindElements(&Elements);
        Scheme->RecomputeFlow();
    }

    TKroSchemeItem* Item(uint32_t number) const
    {
        for (TKroSchemeItem* item = Scheme->FirstItem(); item; item = TKroScheme::NextItem(item))
            if (item->ItemNumber == number)
                return item;
        return nullptr;
    }
    // The flow bits the item carries.
    uint32_t Flow(uint32_t number) const { return Item(number)->Flags & ItemFlowMask; }

    // Loads the element from its keys, starts it and hands it to the elements.
    template <typename Kind> Kind* Add(Kind* element, const std::string& keys)
    {
        LoadFrom(*element, "<element>\n" + keys + "</element>\n");
        element->Initialise();
        Elements.Insert(element);
        return element;
    }
    // A relay output on OUTn (0: not bound to hardware).
    TKroCompRelayMonitor* AddRelay(const char* alias, int relay)
    {
        return Add(new TKroCompRelayMonitor(2100),
            Key("als", alias) + Key("na", alias) + "<hwif>\n" + Key("hwn", relay) + Key("hwt", 1) + "</hwif>\n");
    }
};
