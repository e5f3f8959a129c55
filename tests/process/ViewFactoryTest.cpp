/*
 * Checks the free functions that ask the registered factories for a view. A null answer passes the
 * question to the next factory and the first view returned wins, while a host binding goes to all
 * of them. Registrations are shared state that outlasts a single call.
 */
#include "process/TKroViewFactory.h"
#include "support/RecordingViewFactory.h"
#include "support/TestElements.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ViewFactory, WithoutARegisteredFactoryEveryAnswerIsNone)
{
    TestElement element(0, "EL");
    uint32_t word = 0;
    EXPECT_EQ(MakeCheckBox("x", &word, 1, TKroRect {}), nullptr);
    EXPECT_EQ(MakeValueField(TKroValueFieldRequest {}), nullptr);
    EXPECT_EQ(MakeRelationDialog(nullptr, "x", 1, 8888, TKroRect {}), nullptr);
    EXPECT_EQ(MakeEditorPage(&element, TKroRect {}), nullptr);
    EXPECT_EQ(MakeProgramDialog(&element), nullptr);
    EXPECT_EQ(MakePanel(nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(MakePropertiesPage(nullptr, nullptr, "", TKroRect {}, 7), nullptr);
    // Returns nothing to compare; with no factory registered the call simply has to come back.
    NotifyHostBinding(&element, 1);
}

// Makes program dialogs only, as a dialog layer would.
class DialogLayer : public TKroViewFactory {
public:
    TKroView* CreateProgramDialog(TKroElement*) override { return new TKroView(TKroRect { 0, 0, 9, 9 }); }
    // Adds up the calls, so a factory held twice would show 2 after one binding.
    void BindHostWidget(TKroElement*, int bound) override { Bound += bound; }
    int Bound = 0;
};

TEST(ViewFactory, TheFirstFactoryThatAnswersMakesTheView)
{
    TestElement element(0, "EL");
    // Takes part without a call to RegisterViewFactory in this test and is asked before the dialog
    // layer.
    RecordingViewFactory widgets;
    DialogLayer dialogs;
    RegisterViewFactory(&dialogs);
    RegisterViewFactory(&dialogs);

    std::unique_ptr<TKroView> dialog(MakeProgramDialog(&element));
    EXPECT_NE(dialog, nullptr) << "the widget factory has none, the dialog layer answers";
    uint32_t word = 0;
    std::unique_ptr<TKroView> box(MakeCheckBox("On", &word, 1, TKroRect { 1, 2, 3, 4 }));
    EXPECT_NE(box, nullptr);
    EXPECT_EQ(widgets.CheckBoxes.size(), 1u);

    NotifyHostBinding(&element, 1);
    EXPECT_EQ(dialogs.Bound, 1) << "a factory registered twice is asked once";
    EXPECT_EQ(widgets.Bindings.size(), 1u) << "every factory hears of a binding";

    // One removal is enough even after two registrations.
    RemoveViewFactory(&dialogs);
    EXPECT_EQ(MakeProgramDialog(&element), nullptr);
}

} // namespace
