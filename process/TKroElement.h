#pragma once

#include "core/TKroStreamableItem.h"
#include "gui/TKroGroup.h"

#include <cstddef>
#include <cstdint>
#include <string>

class FTextGroup;
class HKroStream;
class TKroControl;
class TKroReference;
class TKroRelatedObjectList;

// Element flags (TKroElement::ElementFlags); kinds add their own bits.
enum : uint32_t {
    ElementOn = 0x2,
    ElementTextsChanged = 0x40,
    ElementSettingsChanged = 0x80,
    ElementMarked = 0x1000,
    ElementOutputOn = 0x2000,
    ElementStateChanged = 0x4000,
};

// "cfg" bit 0, set by default; read by the RO unit and the installation.
constexpr uint8_t ElementConfigured = 0x1;

// Capability mask the rows of an element's relation dialog share a bit with.
constexpr uint32_t RelationDialogMask = 8888;

// Base of every configurable part of the installation: a view group that is
// also the settings record "element". It owns its reference control and, by
// kind, monitors, an actuator and a related-object list. Kinds answer the
// operations they do not need with the defaults here.
class TKroElement : public TKroGroup, public TKroStreamable {
public:
    static constexpr int ShortNameSize = 7;  // 6 characters and the NUL
    static constexpr int TypeCodeSize = 5;   // 4 characters and the NUL
    static constexpr int UserSuffixSize = 2; // 1 character and the NUL

    TKroElement(uint32_t referenceCode, TKroRect bounds);
    ~TKroElement() override;

    // One name for what both bases have: the view side's, so that First and
    // Last are the child views (the settings items are TKroStreamable::First).
    using TKroGroup::Clear;
    using TKroGroup::First;
    using TKroGroup::Last;
    using TKroGroup::Remove;
    using TKroGroup::HandleEvent;
    using TKroGroup::IsActive;
    using TKroGroup::IsChanged;
    using TKroGroup::Name;
    using TKroGroup::Number;
    using TKroGroup::SetName;
    using TKroGroup::Target;
    using TKroGroup::Reset;

    void LoadTexts() override;
    int IsEnabled() override;
    uint32_t KindBits() override;
    void NotifyRelated(TKroGroup* elementList) override;
    TKroView* CreateEditorPage(TKroRect bounds) override;
    TKroView* CreateRelationDialog() override;
    const char* GetText() override;
    const char* GetShortText() override;
    void Initialise() override;
    const char* GetValueText() override;
    int UpdateStatus() override;
    // The persistent side reports with WriteReport.
    void Report(HKroStream* stream) override;

    virtual void RunMonitors(TKroEvent& event);
    virtual uint8_t GetElementId();
    virtual void UpdateDisplayName();
    virtual void SetUserSuffix(const char* text);
    virtual const char* GetUserSuffix();
    virtual void SetNumber(uint8_t number);
    // The first control and their count; further ones follow through their
    // link word.
    virtual TKroControl* GetReferenceControls(int& count);
    virtual TKroControl* GetOwnedControls(int& count);
    virtual void ApplySettings();
    virtual void Reset(TKroEvent& event);
    virtual void ResetRetryCount();
    virtual void AttachHardware();
    virtual void SetHardwareNumber(uint8_t number);
    virtual const char* GetDisplayText();
    // The value as text into buffer, cut to size - 1 characters.
    virtual void CopyValueText(char* buffer, size_t size);
    virtual int IsLoggable();
    virtual int IsOnForLog();
    virtual void WriteReport(HKroStream* stream);
    virtual int TakeRedrawRequest();
    virtual uint8_t GetConfigured();
    virtual void OnActuatorEvent(uint32_t value);

    uint32_t GetKindFlags();
    uint8_t GetNumber() const { return ElementNumber; }
    // Keeps the list and appends it to the settings record, which saves it
    // as "rellist" inside the element's group and owns it from then on.
    void SetRelatedList(TKroRelatedObjectList* list);

    std::string DisplayName;
    char ShortName[ShortNameSize] = {};
    char TypeCode[TypeCodeSize] = {};
    char UserSuffix[UserSuffixSize] = {};
    uint8_t ElementId = 0;
    TKroReference* ReferenceControl;
    uint32_t RelationMask = 0;
    TKroRelatedObjectList* RelatedList = nullptr;
    uint8_t ElementNumber = 0;
    uint32_t ElementFlags = 0;
    uint8_t Configuration = ElementConfigured;
    int32_t ProgramDialogBase = 2000;
    int32_t EditorPageBase = 1000;
    uint8_t RelationBits = 0;
    const char* ValueText = nullptr;
    const char* DisplayText = nullptr;
    FTextGroup* Section = nullptr;
};
