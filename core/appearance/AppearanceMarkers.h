// Marker components of the fighter hierarchy: they carry a few numbers for the tools that author
// skins and weapons, and have no behaviour.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class SkinBleu final : public Component {
public:
    int num = 0;
    int UnlockNum = 0;
    bool Accessible = true;
};

class SkinRouge final : public Component {
public:
    int num = 0;
    int UnlockNum = 0;
    bool Accessible = true;
};

class ArmeBleu final : public Component {
public:
    int num = 0;
};

class ArmeRouge final : public Component {
public:
    int num = 0;
};

class skin final : public Component {};
class skinPres final : public Component {};
class Effacable final : public Component {};
class CharacterHierarchyEditorHelper final : public Component {};

} // namespace vf
