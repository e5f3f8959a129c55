#pragma once

#include "HKroStreamDisk.h"

// The memory card: a disk stream that is present and writable only as the
// card says, keeps dated log files, and reports a software folder of the
// device's model on the card (8 original, 16 OEM) as its status.
class HKroStreamMMC : public HKroStreamDisk {
public:
    using HKroStreamDisk::HKroStreamDisk;

    int IsPresent() override;
    int IsWritable() override;
    int KeepsFiles() override;
    uint32_t MediaStatus() override;
};
