/*
 * Walks the board list once and stacks one centred name label per board, 40 pixels apart, so the
 * third board starts at y 80; a missing list leaves the page empty.
 */
#include "TKroInfoCircuitBoards.h"

#include "gui/Colours.h"
#include "gui/TKroStaticText.h"
#include "hardware/HKroCircuitBoard.h"

TKroInfoCircuitBoards::TKroInfoCircuitBoards(const char* title, TKroRect bounds, HKroCircuitBoardList* boards)
    : TKroScrollerText(title, bounds, ColGrey)
{
    if (!boards)
        return;
    int32_t y = 0;
    for (TKroObject* object = boards->First; object; object = object->Link, y += 40) {
        auto* board = static_cast<HKroCircuitBoard*>(object);
        Insert(new TKroStaticTextCentreY(board->GetName(), TKroRect { 5, y, 124, y + 40 }, ColDarkBlue));
    }
}
