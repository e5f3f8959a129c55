/*
 * Checks the behaviour that element kinds inherit: default settings, saving and loading, the
 * display name, status flags, the report, and passes to child elements. Much of it uses a bare
 * TKroElement; where a default hides an effect, a small local class overrides one or two methods
 * to make it visible. LoadTexts must run before names, titles or report lines are read, because
 * until then the name is empty. The last two tests contrast a kind that builds a related-object
 * list with one that does not.
 */
#include "core/TKroEvent.h"
#include "process/TKroElement.h"
#include "process/TKroReference.h"
#include "process/TKroRelatedObject.h"
#include "process/TKroRelatedObjectList.h"
#include "support/LineStream.h"
#include "support/RecordText.h"
#include "support/RecordingViewFactory.h"
#include "support/TestDataRoot.h"
#include "support/TestElements.h"
#include "support/TestLanguage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// There is a section for CM but none for XY, so both the translated name and the fallback to the
// type code can be tested.
const std::string Languages = "[ID]\nQTX\n1000\n[]\n[CM]\nConductivity\n|\n-\n[]\n";

TEST(Element, StartsWithTheDefaultsOfItsKeys)
{
    TKroElement element(10, TKroRect { 0, 0, 30, 80 });
    EXPECT_EQ(element.GetConfigured(), 1);
    EXPECT_EQ(element.EditorPageBase, 1000);
    EXPECT_EQ(element.ProgramDialogBase, 2000);
    EXPECT_EQ(element.GetNumber(), 0);
    EXPECT_EQ(element.GetElementId(), 0);
    EXPECT_EQ(element.ElementFlags, 0u);
    EXPECT_EQ(element.RelationMask, 0u);
    EXPECT_STREQ(element.GetText(), "") << "no name before the texts are loaded";
    EXPECT_STREQ(element.GetShortText(), "");
    EXPECT_STREQ(element.GetUserSuffix(), "");
    // Value and display text are null when a kind has none, unlike the names above, which are
    // empty strings.
    EXPECT_EQ(element.GetValueText(), nullptr);
    EXPECT_EQ(element.GetDisplayText(), nullptr);
    EXPECT_EQ(element.ReferenceControl->Number(), 10u);
    EXPECT_EQ(element.KindBits(), 0x3u);
    EXPECT_NE(element.IsEnabled(), 0);
    EXPECT_EQ(element.Bounds(), (TKroRect { 0, 0, 30, 80 }));
}

TEST(Element, SavesItsKeysInTheirOrder)
{
    TKroElement element(10, TKroRect { 0, 0, 30, 80 });
    std::strcpy(element.TypeCode, "CM");
    element.ElementId = 21;
    element.SetNumber(4);
    // The user suffix is empty and is saved as "?", so the key is present even without a value.
    EXPECT_EQ(SavedText(static_cast<TKroStreamable&>(element)),
        "<element>\n<ttl>CM</ttl>\n<eid>21</eid>\n<usr>?</usr>\n<rf>4</rf>\n<cfg>1</cfg>\n<wne>1000</wne>\n"
        "<wnp>2000</wnp>\n</element>\n");
}

TEST(Element, AMissingKeyKeepsItsDefault)
{
    TKroElement element(10, TKroRect { 0, 0, 30, 80 });
    // The record leaves out the keys from "cfg" on, so those three must still have the values
    // given at construction.
    LoadFrom(static_cast<TKroStreamable&>(element),
        "<element>\n<ttl>CM</ttl>\n<eid>21</eid>\n<usr>2</usr>\n<rf>7</rf>\n</element>\n");
    EXPECT_STREQ(element.TypeCode, "CM");
    EXPECT_EQ(element.GetElementId(), 21);
    EXPECT_STREQ(element.UserSuffix, "2");
    EXPECT_EQ(element.GetNumber(), 7);
    EXPECT_EQ(element.GetConfigured(), 1);
    EXPECT_EQ(element.EditorPageBase, 1000);
    EXPECT_EQ(element.ProgramDialogBase, 2000);

    // Loads into the same element again. Nothing is reset first, so number 7 from the first record
    // survives.
    LoadFrom(static_cast<TKroStreamable&>(element), "<element>\n<cfg>3</cfg>\n<wne>1100</wne>\n<wnp>2300</wnp>\n</element>\n");
    EXPECT_EQ(element.GetConfigured(), 3);
    EXPECT_EQ(element.EditorPageBase, 1100);
    EXPECT_EQ(element.ProgramDialogBase, 2300);
    EXPECT_EQ(element.GetNumber(), 7) << "keys the group lacks stay as they were";
}

TEST(Element, DisplayNameIsSectionLineZeroAndTheUserSuffix)
{
    TestDataRoot root;
    TestLanguage language(root, Languages);
    // A suffix is added after a space, and an empty one adds no space. Without a section the type
    // code takes the place of the name, so XY with suffix 3 gives "XY 3".
    struct Case {
        const char* Type;
        const char* Suffix;
        const char* Name;
    } cases[] = {
        { "CM", "", "Conductivity" },
        { "CM", "2", "Conductivity 2" },
        { "XY", "", "XY" },
        { "XY", "3", "XY 3" },
    };
    for (const Case& c : cases) {
        TKroElement element(10, TKroRect { 0, 0, 30, 80 });
        std::strcpy(element.TypeCode, c.Type);
        std::strcpy(element.UserSuffix, c.Suffix);
        element.LoadTexts();
        EXPECT_STREQ(element.GetText(), c.Name) << c.Type << c.Suffix;
        EXPECT_STREQ(element.ReferenceControl->Name(), c.Name) << "the reference control carries the name";
        // The section pointer stays null when the language has no section for the type, which is
        // how the fallback can be told from a real name.
        EXPECT_EQ(element.Section != nullptr, std::string(c.Type) == "CM");
    }
}

TEST(Element, LoadingTextsMarksThemChangedUntilTheStatusIsUpdated)
{
    // The base's own status update takes the mark at once; a kind that
    // keeps it answers UpdateStatus itself.
    class KeepsMark : public TKroElement {
    public:
        KeepsMark()
            : TKroElement(10, TKroRect { 0, 0, 30, 80 })
        {
        }
        // Reads the mark without clearing it, so it is still there to check after LoadTexts.
        int UpdateStatus() override { return int(ElementFlags & ElementTextsChanged); }
    };
    KeepsMark keeps;
    keeps.LoadTexts();
    EXPECT_TRUE(keeps.ElementFlags & ElementTextsChanged);

    TKroElement plain(10, TKroRect { 0, 0, 30, 80 });
    // The update drops both change marks but keeps the lasting state, so ElementOn has to remain.
    plain.ElementFlags = ElementTextsChanged | ElementStateChanged | ElementOn;
    EXPECT_EQ(plain.UpdateStatus(), 0);
    EXPECT_EQ(plain.ElementFlags, uint32_t(ElementOn));
}

TEST(Element, SetUserSuffixRebuildsTheName)
{
    TKroElement element(10, TKroRect { 0, 0, 30, 80 });
    std::strcpy(element.TypeCode, "CM");
    element.LoadTexts();
    // The field is filled before the call, so the test covers the rebuilt name and not whether the
    // call stores the suffix itself.
    std::strcpy(element.UserSuffix, "4");
    element.SetUserSuffix("4");
    EXPECT_STREQ(element.GetText(), "CM 4");
}

// The probe notes both steps as they are called. Its LoadTexts still runs the base version, while
// its AttachHardware replaces the base version completely.
TEST(Element, InitialiseLoadsTextsThenAttachesHardware)
{
    class Probe : public TKroElement {
    public:
        Probe()
            : TKroElement(10, TKroRect { 0, 0, 30, 80 })
        {
        }
        void LoadTexts() override
        {
            Order += "texts ";
            TKroElement::LoadTexts();
        }
        void AttachHardware() override { Order += "hardware"; }
        std::string Order;
    };
    Probe probe;
    probe.Initialise();
    EXPECT_EQ(probe.Order, "texts hardware");
}

TEST(Element, PlainKindAnswersTheDefaults)
{
    TKroElement element(10, TKroRect { 0, 0, 30, 80 });
    char value[8] = "xxxxxxx";
    element.CopyValueText(value, sizeof value);
    EXPECT_STREQ(value, "0");
    // A single byte has room for the closing zero and nothing else, so "0" becomes an empty text.
    char small[1] = { 'x' };
    element.CopyValueText(small, sizeof small);
    EXPECT_EQ(small[0], '\0') << "the text is cut to the buffer";

    // Starts at -1 to show that the count is set to 0 even when null is returned.
    int count = -1;
    EXPECT_EQ(element.GetOwnedControls(count), nullptr);
    EXPECT_EQ(count, 0);
    // The element's own reference control is the one it reports; kinds that own more controls
    // would have to answer differently.
    EXPECT_EQ(element.GetReferenceControls(count), element.ReferenceControl);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(element.IsLoggable(), 0);
    element.ElementFlags = ElementOn;
    EXPECT_EQ(element.IsOnForLog(), 0) << "only a loggable element is on for the log";
    EXPECT_EQ(element.TakeRedrawRequest(), 0);
    EXPECT_EQ(element.CreateEditorPage(TKroRect { 0, 0, 10, 10 }), nullptr);
    EXPECT_EQ(element.CreateProgramDialog(), nullptr);
    EXPECT_EQ(element.CreateRelationDialog(), nullptr) << "no related-object list, no dialog";
    element.SetNumber(149);
    EXPECT_EQ(element.GetNumber(), 149);
}

TEST(Element, OnForTheLogWhenLoggableAndOn)
{
    class Logged : public TKroElement {
    public:
        Logged()
            : TKroElement(10, TKroRect { 0, 0, 30, 80 })
        {
        }
        int IsLoggable() override { return 1; }
    };
    Logged element;
    // Being loggable is not enough on its own; together with the plain element above, this shows
    // that both conditions are needed.
    EXPECT_EQ(element.IsOnForLog(), 0);
    element.ElementFlags = ElementOn;
    EXPECT_NE(element.IsOnForLog(), 0);
}

TEST(Element, ReportHeaderNamesTheElement)
{
    TKroElement element(10, TKroRect { 0, 0, 30, 80 });
    std::strcpy(element.TypeCode, "CM");
    std::strcpy(element.UserSuffix, "1");
    std::strcpy(element.ShortName, "CM1");
    // No language is set up here, so the name falls back to the type code and, with its suffix,
    // reads "CM 1".
    element.LoadTexts();
    const std::string separator(53, '=');
    LineStream report;
    element.WriteReport(&report);
    EXPECT_EQ(report.Lines, (std::vector<std::string> { "", separator, "CM 1 - CM1", separator, "" }));
    // The cast picks the report of the streamable side, which must give the same five lines joined
    // by line ends.
    EXPECT_EQ(ReportText(static_cast<TKroStreamable&>(element)), "\n" + separator + "\nCM 1 - CM1\n" + separator + "\n\n")
        << "the settings report of the element is its report";
}

TEST(Element, RunMonitorsReachesTheChildElementsInOrder)
{
    std::vector<std::string> log;
    TestElement parent(0, "PA", &log);
    parent.Insert(new TestElement(0, "C1", &log));
    // A plain view has no monitors, so the pass must step over it and still reach the child behind
    // it.
    parent.Insert(new TKroView(TKroRect { 0, 0, 1, 1 }));
    parent.Insert(new TestElement(0, "C2", &log));
    TKroEvent event;
    parent.RunMonitors(event);
    EXPECT_EQ(log, (std::vector<std::string> { "monitors PA", "monitors C1", "monitors C2" }));
}

TEST(Element, RelatedListIsBuiltAndOffersItsDialog)
{
    // Has to exist before the dialog is asked for, because it records the request and its
    // arguments for the checks below.
    RecordingViewFactory factory;
    TKroElementList list;
    auto* unit = new TestUnitKind;
    // This value has to come back as the state of the item that NotifyRelated makes for the switch
    // element.
    unit->RelationBits = 0x7F;
    list.Insert(unit);
    auto* component = new TestSwitchKind;
    list.Insert(component);
    unit->NotifyRelated(&list);
    // Stops the test when the count is wrong, since the next lines read through the first item.
    ASSERT_EQ(unit->RelatedList->ItemCount(), 1);
    EXPECT_EQ(unit->RelatedList->FirstItem()->GetControl(), component->ReferenceControl);
    EXPECT_EQ(unit->RelatedList->FirstItem()->GetState(), 0x7F);

    // Gives the unit its name, which the dialog takes as its title.
    unit->LoadTexts();
    // The caller owns the returned dialog, so it is kept in a unique_ptr.
    std::unique_ptr<TKroView> dialog(unit->CreateRelationDialog());
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(factory.RelationDialogs.size(), 1u);
    const auto& made = factory.RelationDialogs[0];
    EXPECT_EQ(made.List, unit->RelatedList);
    EXPECT_EQ(made.Title, "UN");
    EXPECT_EQ(made.WindowNumber, 4u) << "the relation mask";
    EXPECT_EQ(made.Mask, 8888u);
    EXPECT_EQ(made.Rect, (TKroRect { 0, 0, 127, 63 }));
}

TEST(Element, KindsWithoutAListIgnoreTheRelationPass)
{
    TKroElementList list;
    auto* element = new TestSwitchKind;
    list.Insert(element);
    // The same call that fills the unit's list above must leave this kind without one, and it must
    // cope with the null pointer.
    element->NotifyRelated(&list);
    EXPECT_EQ(element->RelatedList, nullptr);
}

} // namespace
