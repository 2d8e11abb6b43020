// A saved string.
#pragma once

#include <string>

#include "progression/MSaver.h"

namespace vf {

// Plugs the store's text entries into MSaver, whose Value() falls back to the default without
// calling GetSaveValue.
class MString final : public MSaver<std::string> {
public:
    using MSaver<std::string>::MSaver;

protected:
    std::string GetSaveValue() override { return PlayerPrefs::GetString(_playerPrefKey); }
    void SetSaveValue(std::string value) override { PlayerPrefs::SetString(_playerPrefKey, value); }
};

} // namespace vf
