// vexfold-pictures: renders the game's arenas, arena thumbnails, weapons, skills and props to PNG files,
// with no window, for looking at the art. `vexfold-pictures --help` lists the options.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tools/pictures/ArenaPictures.h"
#include "tools/pictures/PictureOptions.h"
#include "tools/pictures/PictureTaker.h"
#include "tools/pictures/PropPictures.h"
#include "tools/pictures/SkillPictures.h"
#include "tools/pictures/WeaponPictures.h"

namespace {

// Passes the chosen set to its renderer, which fills error when it returns false. The switch has
// no default, so compilers that warn about unhandled enumerators can point at a new set without a
// case.
bool Render(const vf::PictureOptions& options, vf::PictureTaker& taker, std::string& error) {
    switch (options.set) {
    case vf::PictureSet::Arenas: return vf::ArenaPictures::SaveArenas(options, taker, error);
    case vf::PictureSet::Thumbnails: return vf::ArenaPictures::SaveThumbnails(taker, error);
    case vf::PictureSet::Weapons: return vf::WeaponPictures::Save(options, taker, error);
    case vf::PictureSet::Skills: return vf::SkillPictures::Save(taker, error);
    case vf::PictureSet::Props: return vf::PropPictures::Save(options, taker, error);
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    // Starts at argv + 1 to leave out the program's own name.
    auto options = vf::PictureOptions::Parse({argv + 1, argv + argc}, error);
    if (!options) {
        std::fprintf(stderr, "vexfold-pictures: %s\nvexfold-pictures --help lists the options.\n", error.c_str());
        // Exit code 2 means bad arguments; 1 is kept for failures once the work has begun.
        return 2;
    }
    if (options->help) {
        std::printf("%s", vf::PictureOptions::Usage().c_str());
        return 0;
    }
    // One line per saved picture would drown the summary.
    vf::Log::SetConsoleLevel(vf::LogLevel::Warning);
    // Comes after the help check, so asking for help never creates a taker.
    auto taker = vf::PictureTaker::Create(options->out);
    if (!taker.Ok()) {
        std::fprintf(stderr, "vexfold-pictures: %s\n", taker.Error().c_str());
        return 1;
    }
    bool rendered = Render(*options, **taker, error);
    // A failed render does not end the program here: pictures saved before the failure still
    // belong in the summary below.
    if (!rendered) std::fprintf(stderr, "vexfold-pictures: %s\n", error.c_str());
    int saved = (*taker)->saved();
    std::printf("%d picture%s saved in %s", saved, saved == 1 ? "" : "s", options->out.c_str());
    if ((*taker)->failed() > 0) std::printf(", %d could not be written (see the log above)", (*taker)->failed());
    std::printf("\n");
    // Success needs both a completed render and no failed write. With 20 pictures saved and 1
    // failed, the exit code is 1 even though Render returned true.
    return rendered && (*taker)->failed() == 0 ? 0 : 1;
}
