#pragma once

#include "TKroBitMap.h"

// The images built into the device, made before it starts; their ids are
// fixed.
extern TKroBitMap ImgCrossOnGrey; // 1: red cross on grey (confirm boxes)
extern TKroBitMap ImgTickOnGrey; // 2: dark green tick on grey (confirm boxes)
extern TKroBitMap ImgTickOnWhite; // 3: tick on white (related-object tabs)
extern TKroBitMap ImgTickOnYellow; // 4: tick on yellow (related-object tabs)
extern TKroBitMap ImgContactOpen; // 5: open contact (digital inputs)
extern TKroBitMap ImgContactClosed; // 6: closed contact (digital inputs)
extern TKroBitMap ImgBoxUnchecked; // 7: check box, unchecked
extern TKroBitMap ImgBoxUncheckedDisabled; // 8: check box, unchecked and disabled
extern TKroBitMap ImgBoxChecked; // 9: check box, checked
extern TKroBitMap ImgBoxCheckedDisabled; // 10: check box, checked and disabled
extern TKroBitMap ImgArrowDown; // 14: scroll bar, page down
extern TKroBitMap ImgArrowUp; // 15: scroll bar, page up
extern TKroBitMap ImgDefault; // 16: stands in for every image of a missing image file
