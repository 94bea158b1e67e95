#pragma once

#include <gtest/gtest.h>

#include "engine/io/SettingsStore.h"

namespace Brisk::test {

/// Every key test starts from an empty store.
class KeyStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Store().DeleteAll(); }
    void TearDown() override { Store().DeleteAll(); }
    static engine::SettingsStore& Store() { return engine::SettingsStore::Instance(); }
};

}  // namespace Brisk::test
