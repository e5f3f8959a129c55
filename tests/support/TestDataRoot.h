#pragma once

#include <string>

// A fresh data root in a temporary folder, seeded from the repository's device
// files and made the device's root for the test's lifetime. Its default
// settings file holds no element, so that a test runs only the elements it
// writes; UseDefaultInstallation puts the repository's installation back.
class TestDataRoot {
public:
    TestDataRoot();
    ~TestDataRoot();
    TestDataRoot(const TestDataRoot&) = delete;
    TestDataRoot& operator=(const TestDataRoot&) = delete;

    const std::string& Path() const { return Root; }
    // Host path of a file below the root ("Simulator/SimDrives/RAMDrive/x").
    std::string HostPath(const std::string& relative) const { return Root + "/" + relative; }
    void WriteFile(const std::string& relative, const std::string& content) const;
    std::string ReadFile(const std::string& relative) const;
    bool Exists(const std::string& relative) const;
    // The repository's default settings file of model 7800 (its installation).
    void UseDefaultInstallation() const;

private:
    std::string Root;
};
