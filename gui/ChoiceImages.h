#pragma once

#include "TKroBitMap.h"

// The built-in images of menus and combo boxes; their ids are fixed.
extern TKroBitMap ImgComboArrow; // 11: combo box arrow, black on grey
extern TKroBitMap ImgComboArrowDisabled; // 12: combo box arrow of a disabled box, dark grey on grey
extern TKroBitMap ImgMenuKey; // 13: key of a locked menu entry, red on dark grey
