#pragma once

#include "gui/TKroListBox.h"

#include <memory>

class DLanguage;
class FTextGroup;
class TKroXMLData;
class TKroXML_List;

// The list of one language, in the form of the language list file; it
// stands in when "..\FlashDrive\c_lan_options.xml" does not open.
extern const char BuiltInLanguageList[];

// The operator's choice of language: one row per "lan" group of the language
// list, bound to the language record's number. Leaving the list posts
// CmdLanguageChanged; the desktop asks IsModified and then Apply, which
// copies the chosen group's name and file name into the record.
class TKroDialogLanguage : public TKroListBox {
public:
    static constexpr uint32_t DialogNumber = 7020;

    TKroDialogLanguage(TKroRect bounds, DLanguage* language, const char* builtInList, const char* title);
    ~TKroDialogLanguage() override;

    // The list's own pass; a CmClose becomes CmdLanguageChanged and the
    // dialog's area is erased.
    void HandleEvent(TKroEvent& event) override;
    // "[Language]" anew; line 0 is the title.
    void LoadTexts() override;
    // The name and file of the group whose "value" is the record's number;
    // without one the record keeps both.
    int Apply() override;

    int RowCount() const;

private:
    DLanguage* Language;
    std::unique_ptr<char[]> BuiltInText;
    std::unique_ptr<TKroXMLData> Source;
    std::unique_ptr<TKroXML_List> Groups;
    const FTextGroup* Texts = nullptr;
};
