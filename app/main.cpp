// The vexfold program: the game on the runtime's application shell, or the headless match
// simulator (`vexfold sim ...`).
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "app/Simulator.h"
#include "app/VexfoldGame.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "sim") return vf::Simulator::Run({args.begin() + 1, args.end()});
    return vf::Application::Run(args, vf::VexfoldGame::Definition());
}
