// F11 in a real window on a virtual X server, which runs no window manager: the window itself
// must cover the screen and the frame follow it, the fight's bars at the top included, and F11
// again brings the window back. Skipped where no virtual X server can be started.
#include <gtest/gtest.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "RunGame.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

// Share of the pixels in the top tenth of the picture that are not black.
double LitShareOfTheTop(SDL_Surface* image) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return 0;
    int lit = 0, all = 0;
    for (int y = 0; y < rgba->h / 10; ++y)
        for (int x = 0; x < rgba->w; x += 4) {
            const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
            lit += p[0] + p[1] + p[2] > 30;
            ++all;
        }
    SDL_FreeSurface(rgba);
    return all ? static_cast<double>(lit) / all : 0;
}

TEST(FullscreenRunTest, WithoutAWindowManagerF11CoversTheScreenAndTheFrameFollows) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const fs::path dir = fs::temp_directory_path() / ("vexfold-fullscreen-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path full = dir / "full.png", back = dir / "back.png";
    std::ofstream(dir / "f11.json") << R"({"events": [
        {"t": 1.0, "key": "f11"},
        {"t": 2.5, "screenshot": ")" + full.string() + R"("},
        {"t": 3.0, "key": "f11"},
        {"t": 4.5, "screenshot": ")" + back.string() + R"("},
        {"t": 4.6, "quit": true}
    ]})";
    std::string out, errors;
    const std::string args =
        "--mode single --script " + (dir / "f11.json").string() + " --data-dir " + (dir / "data").string();
    // Under a virtual X server the desktop's libraries (D-Bus, the GL driver) leave a few
    // allocations of their own at exit, which a leak-checking build would report as the game's.
    int status = vf::e2e::RunGame(
        args, &out, &errors, "",
        "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout 60 xvfb-run -a -s '-screen 0 1920x1080x24'");
    ASSERT_EQ(status, 0) << errors;

    const struct {
        const char* why;
        fs::path shot;
        int width, height;
    } cases[] = {{"fullscreen: the screen's size", full, 1920, 1080}, {"back in the window", back, 1280, 720}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SDL_Surface* image = IMG_Load(c.shot.string().c_str());
        ASSERT_NE(image, nullptr) << errors;
        EXPECT_EQ(image->w, c.width);
        EXPECT_EQ(image->h, c.height);
        // A frame drawn for a bigger window than there is leaves the top of the picture black.
        EXPECT_GT(LitShareOfTheTop(image), 0.95);
        SDL_FreeSurface(image);
    }
    fs::remove_all(dir);
}

} // namespace
} // namespace vf
