/*
 * Builds the tree of hardware groups and boards at start-up and takes it down again, with every
 * pointer kept in the shared Registry. The group of groups and the board list have to exist first,
 * because CollectChannelGroups and CreateCircuitBoards dereference them. The channel groups in
 * turn must be created before they are collected.
 */
#include "HardwareTree.h"

#include "HKroBoards.h"
#include "HKroGroup.h"
#include "core/ObjectRegistry.h"

#include <initializer_list>

void CreateGroupOfGroupsAndBoardList()
{
    Registry.RegHwGroups = new HKroGroup(HwGroupAll);
    Registry.RegBoardList = new HKroCircuitBoardList;
}

void CreateChannelGroups()
{
    Registry.RegHwGroup4 = new HKroGroup(4);
    Registry.RegHwGroup1 = new HKroGroup(HwGroupDigitalIn);
    Registry.RegHwGroup2 = new HKroGroup(HwGroupRelays);
    Registry.RegHwGroup3 = new HKroGroup(3);
    Registry.RegHwGroup5 = new HKroGroup(HwGroupConductivity);
    Registry.RegHwGroup6 = new HKroGroup(HwGroupTemperature);
    Registry.RegHwGroup10 = new HKroGroup(HwGroupBattery);
    Registry.RegHwGroup9 = new HKroGroup(HwGroupCurrentIn);
    Registry.RegHwGroup8 = new HKroGroup(HwGroupCurrentOut);
    Registry.RegHwGroup7 = new HKroGroup(7);
    Registry.RegHwGroup11 = new HKroGroup(HwGroupBacklight);
}

void CollectChannelGroups()
{
    // The list copies the pointers as they stand now, so a group created after this call would not
    // be added.
    for (HKroGroup* group : { Registry.RegHwGroup4, Registry.RegHwGroup1, Registry.RegHwGroup2,
             Registry.RegHwGroup3, Registry.RegHwGroup5, Registry.RegHwGroup6, Registry.RegHwGroup9,
             Registry.RegHwGroup8, Registry.RegHwGroup7, Registry.RegHwGroup11, Registry.RegHwGroup10 })
        Registry.RegHwGroups->Add(group);
}

void CreateCircuitBoards(int32_t model) { CreateBoardsOfModel(*Registry.RegBoardList, model); }

void ReleaseHardwareTree()
{
    delete Registry.RegBoardList;
    delete Registry.RegHwGroups;
    Registry.RegBoardList = nullptr;
    Registry.RegHwGroups = nullptr;
    // The channel groups went with the group of groups that holds them, so their entries are only
    // emptied; deleting them here would free them twice.
    for (HKroGroup** entry : { &Registry.RegHwGroup1, &Registry.RegHwGroup2, &Registry.RegHwGroup3,
             &Registry.RegHwGroup4, &Registry.RegHwGroup5, &Registry.RegHwGroup6, &Registry.RegHwGroup7,
             &Registry.RegHwGroup8, &Registry.RegHwGroup9, &Registry.RegHwGroup10, &Registry.RegHwGroup11 })
        *entry = nullptr;
}
