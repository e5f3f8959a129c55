#pragma once

#include <cstdint>

// The start-up's three hardware steps and their release. Everything goes
// into the object registry: the group of groups and the board list, the
// eleven channel groups, then the boards of the model with their channels.

void CreateGroupOfGroupsAndBoardList();
// Creates groups 4, 1, 2, 3, 5, 6, 10, 9, 8, 7, 11 into their entries.
void CreateChannelGroups();
// Adds them to the group of groups in the order 4, 1, 2, 3, 5, 6, 9, 8, 7, 11, 10.
void CollectChannelGroups();
void CreateCircuitBoards(int32_t model);
// Deletes the board list and the group of groups (with every group and
// channel) and empties their entries.
void ReleaseHardwareTree();
