#include "TestDataRoot.h"

#include "hardware/DeviceFile.h"
#include "simulator/DataRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

TestDataRoot::TestDataRoot()
{
    std::string pattern = (fs::temp_directory_path() / "ro-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        ADD_FAILURE() << "cannot create a temporary data root";
    Root = pattern;
    fs::remove(Root);
    std::string message;
    if (!PrepareDataRoot(Root, RO_FLASHDRIVE_SEED, false, message))
        ADD_FAILURE() << message;
    SetDeviceDataRoot(Root);
}

TestDataRoot::~TestDataRoot()
{
    std::error_code error;
    fs::remove_all(Root, error);
}

void TestDataRoot::WriteFile(const std::string& relative, const std::string& content) const
{
    fs::path path = HostPath(relative);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string TestDataRoot::ReadFile(const std::string& relative) const
{
    std::ifstream file(HostPath(relative), std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

bool TestDataRoot::Exists(const std::string& relative) const { return fs::exists(HostPath(relative)); }
