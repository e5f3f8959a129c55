/*
 * Answers each create call with a new plain view of the requested bounds and appends the arguments
 * to the list for that call, so a test can run code that needs a factory and then compare what it
 * asked for. BindHostWidget makes nothing and only notes the pair. Entries stay in call order
 * within a list, but the order between lists is not kept. The factory holds no pointer to the
 * views it returns.
 */
#pragma once

#include "gui/TKroView.h"
#include "process/TKroViewFactory.h"

#include <string>
#include <vector>

// A view factory that makes plain views and keeps what it was asked for;
// registered for its lifetime.
class RecordingViewFactory : public TKroViewFactory {
public:
    struct CheckBox {
        std::string Label;
        // The caller's own word, kept as an address and neither read nor written here.
        uint32_t* Word;
        uint32_t Mask;
        TKroRect Rect;
    };
    struct RelationDialog {
        TKroRelatedObjectList* List;
        std::string Title;
        uint32_t WindowNumber;
        uint32_t Mask;
        TKroRect Rect;
    };

    RecordingViewFactory() { RegisterViewFactory(this); }
    ~RecordingViewFactory() override { RemoveViewFactory(this); }

    TKroView* CreateCheckBox(const char* label, uint32_t* word, uint32_t mask, TKroRect rect) override
    {
        CheckBoxes.push_back({ label, word, mask, rect });
        return new TKroView(rect);
    }
    TKroView* CreateValueField(const TKroValueFieldRequest& request) override
    {
        ValueFields.push_back(request);
        return new TKroView(request.Bounds);
    }
    TKroView* CreateRelationDialog(TKroRelatedObjectList* list, const char* title, uint32_t windowNumber,
        uint32_t mask, TKroRect rect) override
    {
        RelationDialogs.push_back({ list, title, windowNumber, mask, rect });
        return new TKroView(rect);
    }
    void BindHostWidget(TKroElement* component, int bound) override { Bindings.emplace_back(component, bound); }

    std::vector<CheckBox> CheckBoxes;
    std::vector<TKroValueFieldRequest> ValueFields;
    std::vector<RelationDialog> RelationDialogs;
    std::vector<std::pair<TKroElement*, int>> Bindings;
};
