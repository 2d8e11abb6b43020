#include "platform/app/Application.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <thread>

#include "platform/app/EventPump.h"
#include "platform/app/ScriptPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/store/DataPaths.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"

namespace vf {
namespace {

using Clock = std::chrono::steady_clock;

uint64_t ClockSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

void DescribeBody(GameObject* go, nlohmann::ordered_json& out) {
    if (auto* rb = go->GetComponent<Rigidbody2D>()) {
        Vector2 v = rb->velocity();
        out["vel"] = {v.x, v.y};
        out["angvel"] = rb->angularVelocity();
    }
}

} // namespace

int Application::Run(const std::vector<std::string>& args, const GameDefinition& game) {
    std::string error;
    auto parsed = CommandLine::Parse(args, game.options, error);
    if (!parsed) {
        std::fprintf(stderr, "vexfold: %s\nTry 'vexfold --help'.\n", error.c_str());
        return 2;
    }
    const AppOptions& options = *parsed;
    if (options.help) {
        std::fputs(CommandLine::Usage("vexfold", game.options).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("vexfold %s\n", VEXFOLD_VERSION);
        return 0;
    }

    DataPaths paths = DataPaths::Create(options.dataDir);
    if (paths.Ready()) Log::OpenFile(paths.LogFile());
    PlayerPrefs::Install(paths.Ready() ? SettingsStore::Open(paths.SettingsDatabase()) : SettingsStore::OpenInMemory());

    uint64_t seed = options.seed ? *options.seed : ClockSeed();
    Log::Info("Vexfold " + std::string(VEXFOLD_VERSION) + ", seed " + std::to_string(seed) + ", data in " +
              paths.Directory());

    std::vector<ScriptEvent> script;
    if (!options.script.empty()) {
        auto loaded = ScriptPlayer::Load(options.script);
        if (!loaded.Ok()) {
            std::fprintf(stderr, "vexfold: %s\n", loaded.Error().c_str());
            return 2;
        }
        script = std::move(loaded.Value());
    }

    int status = 0;
    // The window outlives the runtime: subsystems still reach it while the runtime shuts down.
    std::unique_ptr<GraphicsDevice> device;
    if (!options.headless) {
        device = GraphicsDevice::CreateWindowed(game.title, options.windowWidth, options.windowHeight);
        if (!device) {
            std::fprintf(stderr, "vexfold: no window could be opened (try --headless)\n");
            return 1;
        }
        if (options.fullscreen) device->SetFullscreen(true);
    }
    {
        Runtime rt(seed);
        InputFeed::Reset();

        // Headless runs have no device at all: an offscreen one is only made when a screenshot asks
        // for one, so plain headless runs never touch a display.
        auto ensureDevice = [&]() -> GraphicsDevice* {
            if (!device) device = GraphicsDevice::CreateOffscreen();
            return device.get();
        };

        bool quit = false;
        auto& pump = rt.Add(std::make_unique<EventPump>(device.get()));
        ScriptPlayer* player = nullptr;
        if (!script.empty() || !options.script.empty()) {
            ScriptPlayer::Hooks hooks;
            hooks.tap = [](GameObject* go) { return EventSystem::Of(Runtime::Current()).SimulateTap(go); };
            hooks.screenshot = [&](const std::string& path) {
                RenderSystem& render = RenderSystem::Of(Runtime::Current());
                render.SetDevice(ensureDevice());
                render.RequestScreenshot(path);
            };
            hooks.quit = [&] { quit = true; };
            hooks.describe = DescribeBody;
            player = &rt.Add(std::make_unique<ScriptPlayer>(std::move(script), hooks));
        }
        EventSystem::Of(rt);
        RenderSystem& render = RenderSystem::Of(rt);
        render.SetDevice(device.get());
        bool screenshotFailed = false;
        render.screenshotTaken.Subscribe([&](const std::string&, bool ok) {
            if (!ok) screenshotFailed = true;
        });

        if (game.setup && !game.setup(rt, options, paths)) return 1;
        rt.scenes().LoadScene(game.firstScene ? game.firstScene(options) : 0);

        const double headlessDelta = 1.0 / options.headlessFps;
        auto last = Clock::now();
        auto realtimeStart = Clock::now();
        bool finalShotRequested = false;
        while (!quit && !pump.quitRequested()) {
            double dt;
            if (options.headless) {
                dt = headlessDelta;
            } else {
                auto now = Clock::now();
                dt = std::chrono::duration<double>(now - last).count();
                last = now;
                if (Input::focusLost()) {
                    // Paused while the window is in the background: keep reading events only.
                    std::this_thread::sleep_for(std::chrono::milliseconds(30));
                    InputFeed::BeginFrame();
                    pump.FrameBegin();
                    last = Clock::now();
                    continue;
                }
            }

            bool lastFrame = (options.frames && rt.frameCount() + 1 >= *options.frames) ||
                             (options.seconds && rt.unscaledTime() + dt >= *options.seconds - 1e-9);
            if (lastFrame && !options.screenshot.empty() && !finalShotRequested) {
                render.SetDevice(ensureDevice());
                render.RequestScreenshot(options.screenshot);
                finalShotRequested = true;
            }
            // Headless frames draw only when a picture was asked for.
            if (options.headless) render.SetDevice(render.screenshotPending() ? ensureDevice() : nullptr);

            rt.Tick(dt);

            if (options.headless && options.realtime) {
                auto due = realtimeStart + std::chrono::duration_cast<Clock::duration>(
                                               std::chrono::duration<double>(rt.unscaledTime()));
                std::this_thread::sleep_until(due);
            }
            if (lastFrame) break;
            if (player && options.headless && player->Finished() && !options.frames && !options.seconds) break;
        }
        if (screenshotFailed) status = 1;
        render.SetDevice(nullptr);
        PlayerPrefs::Save();
    }
    PlayerPrefs::Uninstall();
    Log::Info("Vexfold stopped");
    Log::CloseFile();
    return status;
}

} // namespace vf
