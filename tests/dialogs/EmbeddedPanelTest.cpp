#include "InventoryFixture.h"

#include "gui/TKroComboBox.h"

#include <map>
#include <regex>
#include <string>
#include <utility>

namespace {

// The inventory's installation with a recorder (10) on OUT-mA2 as well, so
// that another tab can take the current outputs the soft starter's speed
// output chooses from.
class EmbeddedPanelTest : public InventoryTest {
protected:
    void SetUp() override
    {
        std::string installation = InventoryInstallation;
        const std::string recorder = "<element>\n<ttl>RC</ttl>\n<eid>80</eid>\n<rf>10</rf>\n<na>REC</na>\n"
                                     "<hwif>\n<hwn>2</hwn>\n<hwt>2</hwt>\n</hwif>\n</element>\n";
        installation.insert(installation.find("</element_list>"), recorder);
        StartWith(installation);
        SettingsModified = 0;
    }

    // The panel of the inner page (status switch or speed output) on the
    // outer element's page, with its tab open.
    TKroPanelHwInterface* InnerPanel(int outer)
    {
        if (auto* starter = OpenPageOf<TKroDialogEditorComponentSoftStarter>(outer))
            return starter->OutputPage ? starter->OutputPage->SelectedPanel() : nullptr;
        auto* relay = OpenPageOf<TKroDialogEditorCompRelayMonitor>(outer);
        return relay && relay->StatusPage ? relay->StatusPage->SelectedPanel() : nullptr;
    }
    static bool Taken(const TKroPanelHwInterface* panel, uint32_t channel)
    {
        const int index = EntryIndex(panel->ChannelRow->Options, channel);
        EXPECT_GT(index, 0) << "no entry for channel " << channel;
        return index > 0 && (panel->ChannelRow->Options[index].Flags & OptionTaken);
    }
    // Every channel of each type bound by more than one component of the
    // saved element list (level switches included).
    std::string ChannelsSavedTwice()
    {
        const std::string saved = SavedElements();
        const std::regex binding("<hwn>(\\d+)</hwn>\n<hwt>(\\d+)</hwt>");
        std::map<std::pair<std::string, std::string>, int> uses;
        for (std::sregex_iterator it(saved.begin(), saved.end(), binding), end; it != end; ++it)
            if ((*it)[1] != "0")
                ++uses[{ (*it)[2], (*it)[1] }];
        std::string twice;
        for (const auto& [channel, count] : uses)
            if (count > 1)
                twice += " type " + channel.first + " channel " + channel.second;
        return twice;
    }
};

// A channel taken on another tab shows as used on the embedded panel and
// its row is refused; the channel that tab freed shows free and can be
// taken, and the tab sees the embedded panel's choice in turn.
TEST_F(EmbeddedPanelTest, EmbeddedPanelsSeeTheChannelsOfTheOtherTabs)
{
    struct Case {
        const char* Name;
        int Outer;          // the page that embeds the panel
        int Inner;          // the component of the embedded panel
        int Other;          // a component of another tab on the same channel type
        uint8_t InnerOwn;   // the inner component's channel at opening
        uint8_t OtherOwn;   // the other component's channel at opening
        uint8_t OtherMoved; // the free channel the other tab takes
    } cases[] = {
        { "status switch of the valve", 1, 3, 5, 3, 4, 6 },
        { "speed output of the soft starter", 6, 7, 10, 1, 2, 3 },
    };
    OpenList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(ChannelOf(c.Inner), c.InnerOwn);
        ASSERT_EQ(ChannelOf(c.Other), c.OtherOwn);
        TKroPanelHwInterface* inner = InnerPanel(c.Outer);
        ASSERT_NE(inner, nullptr);
        ASSERT_FALSE(Taken(inner, c.OtherMoved)) << "free when the inventory opened";

        TKroPanelHwInterface* other = OpenPageOf(c.Other)->SelectedPanel();
        ASSERT_NE(other, nullptr);
        ChooseRow(other->ChannelRow, EntryIndex(other->ChannelRow->Options, c.OtherMoved));
        ASSERT_EQ(ChannelOf(c.Other), c.OtherMoved);

        inner = InnerPanel(c.Outer);
        EXPECT_TRUE(Taken(inner, c.OtherMoved)) << "taken on the other tab";
        EXPECT_FALSE(Taken(inner, c.OtherOwn)) << "freed on the other tab";
        EXPECT_FALSE(Offers(inner->ChannelRow, EntryIndex(inner->ChannelRow->Options, c.OtherMoved)));
        inner->ChannelIndex = EntryIndex(inner->ChannelRow->Options, c.OtherMoved);
        inner->ValueChanged();
        EXPECT_EQ(ChannelOf(c.Inner), c.InnerOwn) << "a choice of the taken channel changes nothing";
        EXPECT_EQ(ChannelsSavedTwice(), "");

        ChooseRow(inner->ChannelRow, EntryIndex(inner->ChannelRow->Options, c.OtherOwn));
        EXPECT_EQ(ChannelOf(c.Inner), c.OtherOwn) << "the freed channel is taken";
        EXPECT_TRUE(IsBound(c.Inner));

        other = OpenPageOf(c.Other)->SelectedPanel();
        EXPECT_TRUE(Taken(other, c.OtherOwn)) << "the embedded panel's choice shows on the other tab";
        EXPECT_FALSE(Taken(other, c.InnerOwn)) << "and the channel it gave up shows free";
        EXPECT_EQ(ChannelsSavedTwice(), "");
    }
}

} // namespace
