/*
 * Takes presence and writability from the card itself and searches it for a software folder named
 * after the registered target.
 */
#include "HKroStreamMMC.h"

#include "HardwareAccess.h"
#include "core/ObjectRegistry.h"
#include "core/TKroTarget.h"

#include <cstdio>

int HKroStreamMMC::IsPresent() { return IsCardPresent(); }
int HKroStreamMMC::IsWritable() { return IsCardWritable(); }
int HKroStreamMMC::KeepsFiles() { return 1; }

uint32_t HKroStreamMMC::MediaStatus()
{
    // The folder path starts with the target's name, so without a target nothing can be searched.
    if (!Registry.RegTarget)
        return StreamOk;
    char folder[PathSize];
    // ORIGINAL is tried first, so a card that holds both folders reports StreamOriginalSoftware.
    std::snprintf(folder, sizeof folder, "\\%s\\SOFTWARE\\ORIGINAL\\", Registry.RegTarget->Name());
    if (CheckFolderExists(BaseFolder, folder))
        return StreamOriginalSoftware;
    std::snprintf(folder, sizeof folder, "\\%s\\SOFTWARE\\OEM\\", Registry.RegTarget->Name());
    if (CheckFolderExists(BaseFolder, folder))
        return StreamOemSoftware;
    return StreamOk;
}
