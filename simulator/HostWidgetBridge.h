#pragma once

#include "process/TKroViewFactory.h"

class HostWidgetBinding;

// Hands the components' channel bindings to the host's controls: while it
// exists it is registered with the device's view factories, and every
// binding or release of a component reaches the host with the channel's type
// and number and the component's display and short names. A host keeps it
// until the device is released, since components release their channels
// when they are deleted.
class HostWidgetBridge : public TKroViewFactory {
public:
    explicit HostWidgetBridge(HostWidgetBinding& host);
    ~HostWidgetBridge() override;

    void BindHostWidget(TKroElement* component, int bound) override;

private:
    HostWidgetBinding& Host;
};
