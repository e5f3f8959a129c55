/*
 * Filters the device's binding reports before they reach the host: elements that are not
 * components, and components without a bound channel, go no further.
 */
#include "HostWidgetBridge.h"

#include "HostWidgetBinding.h"
#include "hardware/HKroHardware.h"
#include "process/TKroComponent.h"

HostWidgetBridge::HostWidgetBridge(HostWidgetBinding& host)
    : Host(host)
{
    RegisterViewFactory(this);
}

HostWidgetBridge::~HostWidgetBridge() { RemoveViewFactory(this); }

void HostWidgetBridge::BindHostWidget(TKroElement* element, int bound)
{
    auto* component = dynamic_cast<TKroComponent*>(element);
    if (!component)
        return;
    // A release must be reported while the component still holds its channel, or it ends here.
    HKroHardware* channel = component->GetBoundChannel();
    if (!channel)
        return;
    Host.BindHostWidget(channel->GetType(), channel->GetNumber(), bound != 0, component->GetText(),
        component->GetShortText());
}
