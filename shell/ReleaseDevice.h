#pragma once

// Deletes the main objects the start-up created and empties the registry, so
// that a host can start the device again in the same process (tests) or end
// without leaving memory behind. The device itself never calls it.
void ReleaseDevice();
