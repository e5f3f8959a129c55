#pragma once

class TKroXML_Group;

// The element list's part of the settings file's start-up, called in this
// order after every registered record has loaded (which for the element list
// creates the elements).
class TKroElementStages {
public:
    // Every element builds its related-object list from the complete list.
    virtual void RelateElements() = 0;
    // Every element takes the settings of its own "element" group.
    virtual void LoadElementSettings(TKroXML_Group* root) = 0;
    // The numbers in use are marked, then every element finds its links.
    virtual void LinkElements() = 0;
    virtual void InitialiseElements() = 0;
    virtual void ApplyElementSettings() = 0;

protected:
    ~TKroElementStages() = default;
};
