// A saved boolean, stored as the integer 1 (true) or 0 (false); any other stored integer reads
// as false.
#pragma once

#include "progression/MSaver.h"

namespace vf {

class MBool final : public MSaver<bool> {
public:
    using MSaver<bool>::MSaver;

protected:
    bool GetSaveValue() override { return PlayerPrefs::GetInt(_playerPrefKey) == 1; }
    void SetSaveValue(bool value) override { PlayerPrefs::SetInt(_playerPrefKey, value ? 1 : 0); }
};

} // namespace vf
