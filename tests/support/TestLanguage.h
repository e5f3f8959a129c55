#pragma once

#include "TestDataRoot.h"

#include <string>

// Writes a language file of the given text into the flash drive of a test
// data root and makes it the device's language file for the test's lifetime.
class TestLanguage {
public:
    TestLanguage(const TestDataRoot& root, const std::string& text);
    ~TestLanguage();
    TestLanguage(const TestLanguage&) = delete;
    TestLanguage& operator=(const TestLanguage&) = delete;
};
