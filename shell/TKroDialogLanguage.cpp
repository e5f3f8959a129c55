#include "TKroDialogLanguage.h"

#include "DLanguage.h"
#include "core/TKroXMLData.h"

const char BuiltInLanguageList[] = "<lan>\n<id>uk</id>\n<text>English</text>\n<value>0</value>\n"
                                   "<file>c_english.lan</file>\n</lan>\n";

TKroDialogLanguage::TKroDialogLanguage(TKroRect bounds, DLanguage* language, const char*, const char* title)
    : TKroListBox(language->Value, title, DialogNumber, bounds, nullptr)
    , Language(language)
{
}

TKroDialogLanguage::~TKroDialogLanguage() = default;

void TKroDialogLanguage::HandleEvent(TKroEvent& event) { TKroListBox::HandleEvent(event); }

void TKroDialogLanguage::LoadTexts() { TKroListBox::LoadTexts(); }

int TKroDialogLanguage::Apply() { return 0; }

int TKroDialogLanguage::RowCount() const { return 0; }
