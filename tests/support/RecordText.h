#pragma once

#include "core/TKroStreamableItem.h"
#include "core/TKroXMLData.h"
#include "hardware/HKroStream.h"

#include <memory>
#include <string>
#include <vector>

// Collects what a record writes (its settings lines or its report), line
// ends included.
class TextStream : public HKroStream {
public:
    int Write(const char* text) override
    {
        Text += text;
        return 0;
    }
    std::string Text;
};

// A settings text parsed in memory, kept alive for the records that load
// from it.
class ParsedText {
public:
    explicit ParsedText(const std::string& text)
        : Text(text.begin(), text.end())
    {
        Text.push_back('\0');
        Source = std::make_unique<TKroXML_String>(Text.data());
        Source->Parse();
    }
    TKroXML_Group* Root() const { return Source->Root(); }

private:
    std::vector<char> Text;
    std::unique_ptr<TKroXML_String> Source;
};

inline std::string SavedText(TKroStreamableItem& record)
{
    TextStream stream;
    record.Save(&stream);
    return stream.Text;
}

inline std::string ReportText(TKroStreamableItem& record)
{
    TextStream stream;
    record.Report(&stream);
    return stream.Text;
}

// Loads the record from a settings text that holds its lines in the root
// group.
inline void LoadFrom(TKroStreamableItem& record, const std::string& lines)
{
    ParsedText parsed("<data>\n" + lines + "</data>\n");
    record.Load(parsed.Root());
}

// The sections of the language file that the reports of the settings
// records use, with their English texts.
inline const char* const RecordReportSections = "[ID]\nQTX\n1000\n[]\n"
                                                "[General]\nActivate\nOn\nOff\nInterval\nUnity\nClose\n[]\n"
                                                "[Language]\n\nLanguage\n[]\n"
                                                "[Information]\nInformation\nSoftware\nService number\n[]\n"
                                                "[Alias]\nNames\nCompany\n[]\n"
                                                "[SecurityMenu]\nSecurity\nController\n[]\n"
                                                "[SecurityContrMenu]\nMenu security\nProgramming\nInventory\n"
                                                "Service\nMaintenance\n[]\n"
                                                "[SecurityProcess]\nProcess security\nMaintenance\n[]\n"
                                                "[SecurityInternet]\nPass word\nRead Enable\nWrite Enable\n[]\n"
                                                "[SecurityCodes]\nPass word\nActivate\nDeactivate temp.\n[]\n";
