/*
 * Hands the bounds to TKroGroup and adds no behaviour itself.
 */
#include "TKroApplication.h"

TKroApplication::TKroApplication(TKroRect bounds)
    : TKroGroup(bounds)
{
}
