// The vexfold program: the game on the runtime's application shell.
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "services/VexfoldGame.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return vf::Application::Run(args, vf::VexfoldGame::Definition());
}
