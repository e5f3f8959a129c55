// The XML reader over a device file, read through the host file layer.

#include "FuzzDataRoot.h"
#include "XmlWalk.h"
#include "core/TKroXMLData.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WriteRootFile("Simulator/SimDrives/RAMDrive/fuzz.xml", data, size);
    TKroXML_File source("SimDrives\\RAMDrive\\fuzz.xml");
    source.Load();
    WalkXml(source.Root());
    return 0;
}
