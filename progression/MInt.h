// A saved 32-bit integer.
#pragma once

#include "progression/MSaver.h"

namespace vf {

// Connects MSaver to the store's integer entries; Value() calls GetSaveValue once the key is known
// to exist.
class MInt final : public MSaver<int> {
public:
    using MSaver<int>::MSaver;

protected:
    int GetSaveValue() override { return PlayerPrefs::GetInt(_playerPrefKey); }
    void SetSaveValue(int value) override { PlayerPrefs::SetInt(_playerPrefKey, value); }
};

} // namespace vf
