// A saved 32-bit float.
#pragma once

#include "progression/MSaver.h"

namespace vf {

// Inherits key, default and change event from MSaver and supplies just the float read and write.
class MFloat final : public MSaver<float> {
public:
    using MSaver<float>::MSaver;

protected:
    float GetSaveValue() override { return PlayerPrefs::GetFloat(_playerPrefKey); }
    void SetSaveValue(float value) override { PlayerPrefs::SetFloat(_playerPrefKey, value); }
};

} // namespace vf
