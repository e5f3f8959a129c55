#pragma once

#include "TKroObject.h"

// An object that owns an intrusive, singly linked list of children. The link
// word lives in each child, so the list costs nothing beyond two pointers.
class TKroOGroup : public TKroObject {
public:
    TKroOGroup() = default;
    ~TKroOGroup() override;

    void HandleEvent(TKroEvent& event) override;
    void LoadTexts() override;
    void Clear() override;
    void Reset() override;

    virtual void Append(TKroObject* object);
    virtual int Remove(TKroObject* object);
    virtual void Unlink(TKroObject* child, TKroObject* predecessor);

    TKroObject* First = nullptr;
    TKroObject* Last = nullptr;

private:
    void DeleteChildren();
};
