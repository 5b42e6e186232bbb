#pragma once

// Fixtures of screen tests that run, a whole suite at a time, under the application style sheet (so they see
// the colours, fonts and sizes the user sees) and with every service at a closed port (so what the screens
// load on their own fails at once and quietly, whatever runs on this machine).

#include "support/offline_services.h"

#include <gtest/gtest.h>

#include <optional>

// Puts the application style sheet on the running application, as the application does when it starts.
void useAppStyleSheet();
// Takes it off again.
void dropAppStyleSheet();

// `Fixture`, with its suite under the application style sheet.
template <class Fixture>
class StyledTest : public Fixture {
protected:
    static void SetUpTestSuite() {
        Fixture::SetUpTestSuite();
        useAppStyleSheet();
    }
    static void TearDownTestSuite() {
        dropAppStyleSheet();
        Fixture::TearDownTestSuite();
    }
};

// A suite with every service at the closed port; the settings it found come back after it.
class OfflineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_offline.emplace(); }
    static void TearDownTestSuite() { s_offline.reset(); }

private:
    static inline std::optional<OfflineServices> s_offline;
};

using StyledOfflineTest = StyledTest<OfflineTest>;
