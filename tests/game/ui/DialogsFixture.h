// The game's four scenes as stand-ins, each with the persistent services (and so the dialog manager
// with every dialog the game has), on scene 0; taps go through the normal touch routing and links
// to the recording opener.
#pragma once

#include <string>

#include "app/ServicesPrefab.h"
#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/services/OsLinks.h"
#include "platform/ui/EventSystem.h"
#include "services/GameSceneManager.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogManager.h"

namespace vf {

class DialogsTest : public GameTest {
protected:
    void SetUp() override {
        InputFeed::Reset();
        OsLinks::Install(nullptr);
        for (int i = 0; i < 4; ++i)
            rt.scenes().RegisterScene(i, "scene" + std::to_string(i), [] { ServicesPrefab::Build(); });
        rt.scenes().LoadScene(GameSceneManager::HOME_SCENE);
        rt.Tick(0.02);
    }
    void TearDown() override {
        InputFeed::Reset();
        OsLinks::Install(nullptr);
    }

    static DialogManager& Manager() { return *DialogManager::Instance(); }
    static bool Shown(const Dialog* dialog) { return dialog->gameObject()->activeSelf(); }

    // Opens the dialog through the manager and lets its opening finish.
    void Open(Dialog* dialog) {
        Manager().OpenDialog(dialog);
        rt.RunFor(0.4, 0.02);
    }
    // Taps the dialog's control at that path (below the dialog's object) and lets the press, the
    // release and any closing run.
    void Tap(const Dialog* dialog, const std::string& path) {
        Transform* control = dialog->transform()->Find(path);
        ASSERT_NE(control, nullptr) << path;
        ASSERT_TRUE(EventSystem::Of(rt).SimulateTap(control->gameObject()));
        rt.RunFor(0.4, 0.02);
    }
    void PressBack() {
        InputFeed::SetKey(Key::Back, true);
        rt.Tick(0.02);
        InputFeed::BeginFrame();
        InputFeed::SetKey(Key::Back, false);
        rt.Tick(0.02);
    }
};

} // namespace vf
