#pragma once

#include "HKroCircuitBoard.h"

// Board kinds of the presence table (IsBoardPresent (kind, position)).
enum : int {
    BoardKindRelay = 0,           // relay boards 1-4
    BoardKindMeasure = 1,         // measurement boards 1-2
    BoardKindMeasureAddOn = 2,    // conductivity/temperature add-on on main board n
    BoardKindCurrentInAddOn = 3,  // 0-20 mA input add-ons 1-4, two per main board
    BoardKindCurrentOutAddOn = 4, // 0-20 mA output add-on on main board n
    BoardKindInterface = 5,       // position 1: interface add-on 2 instead of 1
    BoardKindInputs = 6,          // input board, position 2
};

// Base of the small models' main boards: inputs 1-4, power relays 1-3,
// conductivity 1 and temperature 1.
class HKroCB_7200 : public HKroCircuitBoard {
public:
    HKroCB_7200(uint8_t number, const char* name);
};

class HKroCB_7200_1 : public HKroCB_7200 {
public:
    HKroCB_7200_1();
};

class HKroCB_7200_2 : public HKroCB_7200 {
public:
    HKroCB_7200_2();
};

class HKroCB_7200_3 : public HKroCB_7200 {
public:
    HKroCB_7200_3();
};

class HKroCA_ETH_MMC : public HKroCircuitBoard {
public:
    HKroCA_ETH_MMC();
};

class HKroCA_IF1 : public HKroCircuitBoard {
public:
    HKroCA_IF1();
};

class HKroCA_IF2 : public HKroCircuitBoard {
public:
    HKroCA_IF2();
};

class HKroCB_CPU_Y : public HKroCircuitBoard {
public:
    HKroCB_CPU_Y();
};

class HKroCB_POWER : public HKroCircuitBoard {
public:
    HKroCB_POWER();
};

class HKroCB_FRONT : public HKroCircuitBoard {
public:
    HKroCB_FRONT();
};

class HKroCB_TFT_7 : public HKroCircuitBoard {
public:
    HKroCB_TFT_7();
};

class HKroCB_4RELP_3RELF : public HKroCircuitBoard {
public:
    explicit HKroCB_4RELP_3RELF(uint8_t n);
};

// Main boards with add-on positions build their add-ons into the list.
class HKroCB_1CM_1TM : public HKroCircuitBoard {
public:
    HKroCB_1CM_1TM(uint8_t n, HKroCircuitBoardList& list);
};

class HKroCB_8IN : public HKroCircuitBoard {
public:
    HKroCB_8IN(uint8_t n, HKroCircuitBoardList& list);
};

class HKroCA_1CM_1TM : public HKroCircuitBoard {
public:
    explicit HKroCA_1CM_1TM(uint8_t n);
};

class HKroCA_FL_PR_3AN : public HKroCircuitBoard {
public:
    explicit HKroCA_FL_PR_3AN(uint8_t m);
};

class HKroCA_4REC : public HKroCircuitBoard {
public:
    explicit HKroCA_4REC(uint8_t n);
};

// Builds the boards of a model code into the list, each appended after its
// constructor has run; other model codes get no boards.
void CreateBoardsOfModel(HKroCircuitBoardList& list, int32_t model);
