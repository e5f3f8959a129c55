/*
 * Gives configurable elements their shared behaviour: settings record and child views sit in one
 * object, and operations a kind does not override get neutral defaults. The constructor ties the
 * settings items to member variables, so loading the record fills them. Initialise then loads the
 * texts, which builds the display name, and attaches the hardware. The reference control receives
 * the rebuilt name and is in turn asked for the enabled state and the kind bits.
 */
#include "TKroElement.h"

#include "TKroReference.h"
#include "TKroRelatedObjectList.h"
#include "TKroViewFactory.h"
#include "core/LanguageTexts.h"
#include "core/ReportLines.h"
#include "core/TKroStreamableLeaves.h"
#include "hardware/HKroStream.h"

#include <cstdio>
#include <cstring>

// The reference receives this before RelationMask, ElementFlags and the other members declared
// after ReferenceControl have their defaults, so its constructor must not read them.
TKroElement::TKroElement(uint32_t referenceCode, TKroRect bounds)
    : TKroGroup(bounds)
    , TKroStreamable("element")
    , ReferenceControl(new TKroReference(referenceCode, this))
{
    Append(new TKroStreamableStr("ttl", TypeCode, TypeCodeSize));
    Append(new TKroStreamableChar("eid", &ElementId));
    Append(new TKroStreamableStr("usr", UserSuffix, UserSuffixSize));
    Append(new TKroStreamableChar("rf", &ElementNumber));
    Append(new TKroStreamableChar("cfg", &Configuration));
    Append(new TKroStreamableInt("wne", &EditorPageBase));
    Append(new TKroStreamableInt("wnp", &ProgramDialogBase));
}

// The related-object list belongs to the settings record, which deletes it
// with the other settings items.
TKroElement::~TKroElement() { delete ReferenceControl; }

void TKroElement::SetRelatedList(TKroRelatedObjectList* list)
{
    RelatedList = list;
    Append(list);
}

void TKroElement::LoadTexts()
{
    // Four characters, two brackets and the NUL need 7 bytes, which is TypeCodeSize + 2.
    char header[TypeCodeSize + 2];
    std::snprintf(header, sizeof header, "[%s]", TypeCode);
    Section = LanguageSection(header);
    // Set before UpdateDisplayName, which ends in the virtual UpdateStatus: an override can still
    // see the flag there, and the default clears it.
    ElementFlags |= ElementTextsChanged;
    UpdateDisplayName();
    TKroGroup::LoadTexts();
}

int TKroElement::IsEnabled() { return ReferenceControl->IsEnabled(); }
uint32_t TKroElement::KindBits() { return GetKindFlags(); }
uint32_t TKroElement::GetKindFlags() { return ReferenceControl->KindBits(); }

void TKroElement::NotifyRelated(TKroGroup* elementList)
{
    if (RelatedList)
        RelatedList->Build(elementList, RelationMask, RelationBits);
}

TKroView* TKroElement::CreateEditorPage(TKroRect) { return nullptr; }

TKroView* TKroElement::CreateRelationDialog()
{
    if (!RelatedList)
        return nullptr;
    return MakeRelationDialog(RelatedList, GetText(), RelationMask, RelationDialogMask, TKroRect { 0, 0, 127, 63 });
}

// The pointer leads into DisplayName and can go stale at the next UpdateDisplayName, so callers
// must not keep it across a rename.
const char* TKroElement::GetText() { return DisplayName.c_str(); }
const char* TKroElement::GetShortText() { return ShortName; }

void TKroElement::Initialise()
{
    LoadTexts();
    AttachHardware();
}

const char* TKroElement::GetValueText() { return ValueText; }

int TKroElement::UpdateStatus()
{
    // An override that reacts to these flags must read them before calling this one: flags of
    // 0x4042 come out as 0x2.
    ElementFlags &= ~uint32_t(ElementTextsChanged | ElementStateChanged);
    return 0;
}

void TKroElement::Report(HKroStream* stream) { WriteReport(stream); }

void TKroElement::RunMonitors(TKroEvent& event)
{
    for (TKroView* child = First; child; child = child->Next) {
        // Children need not be elements; those that are pass the event on to their own children or
        // run what their kind overrides.
        if (auto* element = dynamic_cast<TKroElement*>(child))
            element->RunMonitors(event);
    }
}

uint8_t TKroElement::GetElementId() { return ElementId; }

// Without a language section the element shows its type code.
void TKroElement::UpdateDisplayName()
{
    DisplayName = Section ? SectionLine(Section, 0) : TypeCode;
    // Type code "ABCD" with suffix "1" and no section gives "ABCD 1".
    if (UserSuffix[0])
        DisplayName.append(" ").append(UserSuffix);
    ReferenceControl->SetName(DisplayName.c_str());
    UpdateStatus();
}

void TKroElement::SetUserSuffix(const char*) { UpdateDisplayName(); }
const char* TKroElement::GetUserSuffix() { return ""; }
void TKroElement::SetNumber(uint8_t number) { ElementNumber = number; }

TKroControl* TKroElement::GetReferenceControls(int& count)
{
    count = 1;
    return ReferenceControl;
}

TKroControl* TKroElement::GetOwnedControls(int& count)
{
    count = 0;
    return nullptr;
}

void TKroElement::ApplySettings() {}
void TKroElement::Reset(TKroEvent&) {}
void TKroElement::ResetRetryCount() {}
void TKroElement::AttachHardware() {}
void TKroElement::SetHardwareNumber(uint8_t) {}
const char* TKroElement::GetDisplayText() { return DisplayText; }

void TKroElement::CopyValueText(char* buffer, size_t size)
{
    // Size 0 leaves the buffer untouched, as there is no room even for the NUL.
    if (size > 0)
        std::snprintf(buffer, size, "%s", "0");
}

int TKroElement::IsLoggable() { return 0; }
int TKroElement::IsOnForLog() { return IsLoggable() && (ElementFlags & ElementOn); }

void TKroElement::WriteReport(HKroStream* stream)
{
    stream->WriteLine("");
    WriteReportSeparator(stream);
    // The title is built in a copy, so the display name itself stays as it is.
    std::string title = DisplayName;
    title.append(" - ").append(ShortName);
    stream->WriteLine(title.c_str());
    WriteReportSeparator(stream);
    stream->WriteLine("");
}

int TKroElement::TakeRedrawRequest() { return 0; }
uint8_t TKroElement::GetConfigured() { return Configuration; }
void TKroElement::OnActuatorEvent(uint32_t) {}
