// The vexfold program: the game on the runtime's application shell, or one of its other run modes
// chosen by the first argument (`vexfold sim ...`, the headless match simulator; `vexfold notify`,
// which the desktop's timers run to show a planned reminder).
#include <string>
#include <vector>

#include "app/NotifyCommand.h"
#include "app/Simulator.h"
#include "app/VexfoldGame.h"
#include "platform/app/Application.h"

int main(int argc, char** argv) {
    vf::GameDefinition game = vf::VexfoldGame::Definition();
    game.commands = {
        {"sim", "play whole matches with no window and no sound and print their results", vf::Simulator::Run},
        {"notify", "show a planned reminder now (the desktop's timers run this)", vf::NotifyCommand::Run},
    };
    return vf::Application::Run({argv + 1, argv + argc}, game);
}
