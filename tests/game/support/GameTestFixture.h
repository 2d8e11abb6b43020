// A fresh game world for one test: its own runtime and an empty in-memory settings store, so no
// test sees another's saved values.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/store/PlayerPrefs.h"

namespace vf {

class GameTest : public ::testing::Test {
protected:
    GameTest() { PlayerPrefs::Install(SettingsStore::OpenInMemory()); }
    ~GameTest() override { PlayerPrefs::Uninstall(); }

    Runtime rt{1};
};

} // namespace vf
