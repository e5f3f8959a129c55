#pragma once

// Test seam of the device-file layer: a counter of the steps that change
// files (an open for writing, each write, a close of a written file, a
// rename, a remove). Armed with a cut step k, the layer behaves as if the
// power failed at step k: that step is done at most halfway (an open for
// writing truncates and fails, a write keeps half of its bytes, a rename or
// remove does not happen) and every later step fails. Not armed, the layer
// writes straight through and nothing is counted.

// Starts counting from 0; cutStep 0 counts without cutting.
void ArmDeviceWriteCut(long cutStep);
void DisarmDeviceWriteCut();
// Steps counted since arming.
long DeviceWriteSteps();
// True once the armed cut has happened.
bool DeviceWriteCutHappened();
