#pragma once

#include <string>

// A fresh data root in a temporary folder, seeded from the repository's device
// files and made the device's root for the test's lifetime.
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

private:
    std::string Root;
};
