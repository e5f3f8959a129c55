/*
 * Replaces the registry's language file with one loaded from the test's text; the earlier one is
 * deleted, not put back, so the registry holds null afterwards.
 */
#include "TestLanguage.h"

#include "core/DefaultLanguageTable.h"
#include "core/ObjectRegistry.h"
#include "core/TKroFileLanguage.h"

#include <gtest/gtest.h>

TestLanguage::TestLanguage(const TestDataRoot& root, const std::string& text)
{
    root.WriteFile("FlashDrive/c_test.lan", text);
    delete Registry.RegLanguageFile;
    Registry.RegLanguageFile = new TKroFileLanguage("c_test.lan", "QTX", "1000", DefaultLanguageTable);
    EXPECT_EQ(Registry.RegLanguageFile->Load(), 0u);
}

TestLanguage::~TestLanguage()
{
    delete Registry.RegLanguageFile;
    Registry.RegLanguageFile = nullptr;
}
