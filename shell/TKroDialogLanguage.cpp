/*
 * Shows the language list and turns the chosen number into a name and file for the language
 * record. The constructor parses the list file, or a copy of the built-in text, and makes one row
 * per group. Apply later looks the record's number up in the same groups, which therefore live as
 * long as the dialog.
 */
#include "TKroDialogLanguage.h"

#include "DLanguage.h"
#include "core/CommandCodes.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "core/TKroXMLData.h"
#include "gui/Colours.h"
#include "gui/TKroScreen.h"
#include "gui/TKroScroller.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* LanguageListPath = "..\\FlashDrive\\c_lan_options.xml";
constexpr int32_t RowHeight = 40;
constexpr int32_t RowWidth = 10;

// True when the text is a decimal number equal to value.
bool ReadsAs(const char* text, int32_t value)
{
    // Without this check an empty text would read as 0 and match a language numbered 0.
    if (!text || !*text)
        return false;
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(text, &end, 10);
    // Trailing characters, as in "1x", and numbers out of range do not match.
    return errno == 0 && *end == '\0' && number == value;
}

void CopyCut(char* target, size_t size, const char* text)
{
    // A text that fills the buffer gets no terminator from strncpy, so the last byte is set
    // separately; size must be at least 1.
    std::strncpy(target, text ? text : "", size - 1);
    target[size - 1] = '\0';
}

} // namespace

const char BuiltInLanguageList[] = "<languages>\n<lan>\n<id>uk</id>\n<text>English</text>\n<value>0</value>\n"
                                   "<file>c_english.lan</file>\n</lan>\n</languages>\n";

TKroDialogLanguage::TKroDialogLanguage(
    TKroRect bounds, DLanguage* language, const char* builtInList, const char* title)
    : TKroListBox(language->Value, title, DialogNumber, bounds, nullptr)
    , Language(language)
    , Texts(LanguageSection("[Language]"))
{
    auto file = std::make_unique<TKroXML_File>(LanguageListPath);
    if (file->Open("r") == 0) {
        file->Parse();
        file->Close();
        Source = std::move(file);
    } else {
        const char* list = builtInList ? builtInList : "";
        const size_t length = std::strlen(list);
        BuiltInText = std::make_unique<char[]>(length + 1);
        std::memcpy(BuiltInText.get(), list, length + 1);
        auto text = std::make_unique<TKroXML_String>(BuiltInText.get(), int(length));
        text->Parse();
        Source = std::move(text);
    }
    // Without a root there are no groups, RowCount is 0 and the list stays empty.
    if (Source->Root())
        Groups.reset(Source->Root()->FindList("lan"));
    for (int32_t i = 0; i < RowCount(); ++i) {
        const char* name = Groups->Group(i)->ValueOf("text");
        // Row i covers 40 units from 40 * i, so row 2 runs from 80 to 120.
        Insert(new TKroListItem(name ? name : "", TKroRect { 0, RowHeight * i, RowWidth, RowHeight * i + RowHeight },
            0, uint32_t(i)));
    }
    SelectBoundValue();
}

// Defined here because the header only declares the XML types. Members go in reverse order:
// Groups, Source, then the text Source was given.
TKroDialogLanguage::~TKroDialogLanguage() = default;

int TKroDialogLanguage::RowCount() const { return Groups ? Groups->Count() : 0; }

void TKroDialogLanguage::HandleEvent(TKroEvent& event)
{
    TKroListBox::HandleEvent(event);
    // Checked after the list's own pass, so a CmClose set during it is caught too.
    if (event.Command != CmClose)
        return;
    event.Command = CmdLanguageChanged;
    if (TKroScreen* screen = Registry.RegScreen)
        screen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x + 1, BottomRight.y + 1, ColBlack);
}

void TKroDialogLanguage::LoadTexts()
{
    TKroListBox::LoadTexts();
    Texts = LanguageSection("[Language]");
    Title = SectionLine(Texts, 0);
}

// The file name is taken as the list gives it; the language file opens only
// a bare file name and uses its built-in table for any other.
int TKroDialogLanguage::Apply()
{
    // The first group with the number wins; with the built-in list, 0 gives "English" and
    // "c_english.lan".
    for (int32_t i = 0; i < RowCount(); ++i) {
        TKroXML_Group* group = Groups->Group(i);
        if (!ReadsAs(group->ValueOf("value"), Language->Value))
            continue;
        CopyCut(Language->Text, sizeof Language->Text, group->ValueOf("text"));
        CopyCut(Language->File, sizeof Language->File, group->ValueOf("file"));
        return 1;
    }
    return 0;
}
