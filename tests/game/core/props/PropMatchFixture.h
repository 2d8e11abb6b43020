// The prop tests' stand-in for a match: a match controller that never starts (so STOP is the
// test's to set) with a health bar per fighter, and the sound manager playing on a silent
// recording device, so the props' sounds are counted by name and volume.
#pragma once

#include <string>

#include "core/match/GameBegin.h"
#include "core/match/barre.h"
#include "game/arenas/props/PropTestFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "services/SoundManager.h"

namespace vf::test {

class PropMatchTest : public PropTest {
protected:
    void SetUp() override {
        device = new NullAudioDevice();
        rt.Add(std::make_unique<AudioSystem>(std::unique_ptr<AudioDevice>(device), std::make_unique<SoundBank>()));
        GameObject* services = GameObject::Create("Services");
        services->AddComponent<AudioSource>()->playOnAwake = false;
        services->AddComponent<SoundManager>();
        // Kept inactive: the controller and the bars are only read and written, never run.
        GameObject* controller = GameObject::Create("GameBegin");
        controller->SetActive(false);
        match = controller->AddComponent<GameBegin>();
        GameBegin::Instance = match;
        for (int side : {0, 1}) {
            GameObject* holder = GameObject::Create(side ? "RightHealthBar" : "LeftHealthBar");
            holder->SetActive(false);
            health[side] = GameObject::Create("bar", holder->transform())->AddComponent<barre>();
            (side ? match->RightHealthBar : match->LeftHealthBar) = holder;
        }
        Step(); // the sound manager takes its source
    }
    void TearDown() override { GameBegin::Instance = nullptr; }

    static AudioClip Clip(const std::string& name) {
        AudioClip clip;
        clip.name = name;
        clip.samples.assign(441, 1000);
        return clip;
    }
    int Sounds(const std::string& name) const {
        int n = 0;
        for (const auto& p : device->Played()) n += p.name == name;
        return n;
    }
    // A fighter's part: fighter 1's on layer 8, fighter 2's on 11.
    GameObject* Part(Vector2 p, int side, const std::string& tag = "membre", float radius = 0.3f) {
        return Ball(p, side ? 11 : 8, tag, radius);
    }

    NullAudioDevice* device = nullptr;
    GameBegin* match = nullptr;
    barre* health[2] = {nullptr, nullptr};
};

} // namespace vf::test
