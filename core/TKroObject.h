#pragma once

#include <cstdint>

class TKroEvent;

// Root of every device class. The thirteen virtual operations let any owner
// pass events, text reloads and resets to its children without knowing them.
class TKroObject {
public:
    TKroObject() = default;
    TKroObject(const TKroObject&) = delete;
    TKroObject& operator=(const TKroObject&) = delete;
    virtual ~TKroObject() = default;

    virtual void HandleEvent(TKroEvent& event);
    virtual void LoadTexts();
    virtual void Clear();
    virtual void Reset();
    virtual const char* Name();
    virtual void SetName(const char* text);
    virtual int IsEnabled();
    virtual uint32_t KindBits();
    virtual int IsChanged();
    virtual uint32_t Number();
    virtual int IsActive();
    virtual TKroObject* Target();

    // Next sibling in the owning list that holds this object.
    TKroObject* Link = nullptr;
};
