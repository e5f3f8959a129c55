/*
 * Builds a private folder tree for one test, points the device at it and removes it at the end.
 * The constructor prepares the tree from the seed, replaces the default settings with an
 * installation without elements, and only then sets the device's root. File helpers take paths
 * relative to that root.
 */
#include "TestDataRoot.h"

#include "hardware/DeviceFile.h"
#include "simulator/DataRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const char* const DefaultSettingsFile = "FlashDrive/c_qtx7x2x.dft";

// The default settings file of model 7800 without elements.
const char* const EmptyInstallation = R"(<?xml version="1.0" encoding="UTF-8"?>
<data>
<lan>
<value>0</value>
<text>English</text>
<file>c_english.lan</file>
</lan>
<sec_codes>
<codx>8</codx>
<menu>0</menu>
<proc>0</proc>
<pw>?</pw>
</sec_codes>
<servicenr>
<sn>?</sn>
</servicenr>
<clock>
<time>1</time>
<date>0</date>
</clock>
<alias>
<cmp>?</cmp>
</alias>
<element_list>
</element_list>
</data>
)";

} // namespace

TestDataRoot::TestDataRoot()
{
    std::string pattern = (fs::temp_directory_path() / "ro-test-XXXXXX").string();
    // mkdtemp replaces the six X in place, so pattern then holds the unique path.
    if (!mkdtemp(pattern.data()))
        ADD_FAILURE() << "cannot create a temporary data root";
    Root = pattern;
    // Only the unique name is wanted: PrepareDataRoot is given a path that does not exist yet.
    fs::remove(Root);
    std::string message;
    if (!PrepareDataRoot(Root, RO_FLASHDRIVE_SEED, false, message))
        ADD_FAILURE() << message;
    WriteFile(DefaultSettingsFile, EmptyInstallation);
    SetDeviceDataRoot(Root);
}

void TestDataRoot::UseDefaultInstallation() const
{
    // The constructor already wrote this file, so without overwrite_existing the copy would throw.
    fs::copy_file(std::string(RO_FLASHDRIVE_SEED) + "/c_qtx7x2x.dft", HostPath(DefaultSettingsFile),
        fs::copy_options::overwrite_existing);
}

TestDataRoot::~TestDataRoot()
{
    // With an error code remove_all reports a failure instead of throwing out of the destructor.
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
    // A missing file reads as an empty string; Exists tells the two apart.
    std::ifstream file(HostPath(relative), std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

bool TestDataRoot::Exists(const std::string& relative) const { return fs::exists(HostPath(relative)); }
