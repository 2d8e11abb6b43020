#include "platform/app/Application.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/app/DesktopLinks.h"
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

// The data directory with the log file and the settings store in it, open while this lives: however
// the run ends, the store is saved and dropped and the log gets its closing line.
class DataSession {
public:
    explicit DataSession(const std::string& dataDir) : paths_(DataPaths::Create(dataDir)) {
        if (paths_.Ready()) Log::OpenFile(paths_.LogFile());
        PlayerPrefs::Install(paths_.Ready() ? SettingsStore::Open(paths_.SettingsDatabase())
                                            : SettingsStore::OpenInMemory());
    }
    ~DataSession() {
        PlayerPrefs::Save();
        PlayerPrefs::Uninstall();
        Log::Info("Vexfold stopped");
        Log::CloseFile();
    }
    DataSession(const DataSession&) = delete;
    DataSession& operator=(const DataSession&) = delete;

    const DataPaths& paths() const { return paths_; }

private:
    DataPaths paths_;
};

// One run of the game from the window to the last frame.
class GameRun {
public:
    GameRun(const GameDefinition& game, const AppOptions& options) : game_(game), options_(options) {}
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;
    ~GameRun() {
        if (quitSubscription_) Application::QuitRequested().Unsubscribe(quitSubscription_);
        if (render_) render_->SetDevice(nullptr);
        if (!options_.headless) OsLinks::Install(nullptr);
    }

    // Opens the window unless the run is headless; false (printed) when none can be opened.
    bool OpenWindow();
    // The runtime, its subsystems, the script player, the game's content and its first scene.
    // Returns 0, or the exit status to end with (the reason is printed).
    int SetUp(uint64_t seed, std::vector<ScriptEvent> script, const DataPaths& paths, const Command& command);
    // Runs frames until the window closes or the run is over; returns the exit status.
    int Loop();

private:
    void AddScriptPlayer(std::vector<ScriptEvent> script);
    // The frame's time step; nothing while the window is in the background (the game is paused).
    std::optional<double> NextDelta();
    bool IsLastFrame(double dt) const;
    // Headless runs have no device at all: an offscreen one is only made when a screenshot asks for
    // one, so plain headless runs never touch a display.
    GraphicsDevice* EnsureDevice();

    const GameDefinition& game_;
    const AppOptions& options_;
    // Declared before the runtime, so the window outlives it: subsystems still reach it while the
    // runtime shuts down.
    std::unique_ptr<GraphicsDevice> device_;
    std::unique_ptr<Runtime> runtime_;
    EventPump* pump_ = nullptr;
    ScriptPlayer* player_ = nullptr;
    RenderSystem* render_ = nullptr;
    // The script's quit or the game's.
    bool quit_ = false;
    int quitSubscription_ = 0;
    bool screenshotFailed_ = false;
    bool finalShotRequested_ = false;
    Clock::time_point last_;
};

bool GameRun::OpenWindow() {
    if (options_.headless) return true;
#if defined(__GLIBC__)
    // A window's text textures and the GL driver's copies of them come and go in buffers of a
    // megabyte or more. glibc raises its threshold for mapping such buffers on their own each time
    // one is freed; past it they come from the heap, whose freed space stays resident. A fixed
    // threshold gives them back to the system when freed (about 20 MB less at 1920x1080).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    device_ = GraphicsDevice::CreateWindowed(game_.title, options_.windowWidth, options_.windowHeight);
    if (!device_) {
        std::fprintf(stderr, "vexfold: no window could be opened (try --headless)\n");
        return false;
    }
    if (options_.fullscreen) device_->SetFullscreen(true);
    OsLinks::Install(std::make_unique<DesktopLinks>());
    return true;
}

int GameRun::SetUp(uint64_t seed, std::vector<ScriptEvent> script, const DataPaths& paths, const Command& command) {
    runtime_ = std::make_unique<Runtime>(seed);
    InputFeed::Reset();
    quitSubscription_ = Application::QuitRequested().Subscribe([this] { quit_ = true; });
    pump_ = &runtime_->Add(std::make_unique<EventPump>(device_.get()));
    if (!options_.script.empty()) AddScriptPlayer(std::move(script));
    EventSystem::Of(*runtime_);
    render_ = &RenderSystem::Of(*runtime_);
    render_->SetDevice(device_.get());
    render_->screenshotTaken.Subscribe([this](const std::string&, bool ok) {
        if (!ok) screenshotFailed_ = true;
    });

    if (game_.setup && !game_.setup(*runtime_, options_, paths)) return 1;
    if (game_.applyOptions) {
        if (std::string error = game_.applyOptions(options_); !error.empty()) return CommandLine::Refuse(command, error);
    }
    runtime_->scenes().LoadScene(game_.firstScene ? game_.firstScene(options_) : 0);
    return 0;
}

void GameRun::AddScriptPlayer(std::vector<ScriptEvent> script) {
    ScriptPlayer::Hooks hooks;
    hooks.tap = [](GameObject* go) { return EventSystem::Of(Runtime::Current()).SimulateTap(go); };
    hooks.screenshot = [this](const std::string& path) {
        render_->SetDevice(EnsureDevice());
        render_->RequestScreenshot(path);
    };
    hooks.quit = [this] { quit_ = true; };
    hooks.describe = DescribeBody;
    hooks.key = [this](const std::string& key, bool down) { pump_->ScriptKey(key, down); };
    hooks.pad = [this](int pad, const std::string& button, bool down) { pump_->ScriptPadButton(pad, button, down); };
    player_ = &runtime_->Add(std::make_unique<ScriptPlayer>(std::move(script), hooks));
}

std::optional<double> GameRun::NextDelta() {
    if (options_.headless) return 1.0 / options_.headlessFps;
    auto now = Clock::now();
    double dt = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    if (!Input::focusLost()) return dt;
    // Paused while the window is in the background: keep reading events only.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    InputFeed::BeginFrame();
    pump_->FrameBegin();
    last_ = Clock::now();
    return std::nullopt;
}

bool GameRun::IsLastFrame(double dt) const {
    return (options_.frames && runtime_->frameCount() + 1 >= *options_.frames) ||
           (options_.seconds && runtime_->unscaledTime() + dt >= *options_.seconds - 1e-9);
}

GraphicsDevice* GameRun::EnsureDevice() {
    if (!device_) device_ = GraphicsDevice::CreateOffscreen(options_.windowWidth, options_.windowHeight);
    return device_.get();
}

int GameRun::Loop() {
    // A headless run with a script and no run time of its own ends when the script is done.
    const bool endsWithScript = player_ && options_.headless && !options_.frames && !options_.seconds;
    const auto realtimeStart = Clock::now();
    last_ = realtimeStart;
    while (!pump_->quitRequested()) {
        std::optional<double> dt = NextDelta();
        if (!dt) continue;
        const bool lastFrame = IsLastFrame(*dt);
        if (lastFrame && !options_.screenshot.empty() && !finalShotRequested_) {
            render_->SetDevice(EnsureDevice());
            render_->RequestScreenshot(options_.screenshot);
            finalShotRequested_ = true;
        }
        // Headless frames draw only when a picture was asked for.
        if (options_.headless) render_->SetDevice(render_->screenshotPending() ? EnsureDevice() : nullptr);

        runtime_->Tick(*dt);

        if (options_.headless && options_.realtime) {
            std::this_thread::sleep_until(realtimeStart + std::chrono::duration_cast<Clock::duration>(
                                                              std::chrono::duration<double>(runtime_->unscaledTime())));
        }
        // A screenshot asked for at the end of a frame is drawn by the next one: the run takes
        // that frame more rather than end without the picture.
        if (render_->screenshotPending()) continue;
        if (lastFrame || quit_ || (endsWithScript && player_->Finished())) break;
    }
    return screenshotFailed_ ? 1 : 0;
}

// The script named by --script, or none; nothing (with the error printed) when it is broken.
std::optional<std::vector<ScriptEvent>> LoadScript(const std::string& path) {
    if (path.empty()) return std::vector<ScriptEvent>{};
    auto loaded = ScriptPlayer::Load(path);
    if (!loaded.Ok()) {
        std::fprintf(stderr, "vexfold: %s\n", loaded.Error().c_str());
        Log::Error(loaded.Error());
        return std::nullopt;
    }
    return std::move(loaded.Value());
}

} // namespace

AppOptions AppOptions::From(const ParsedOptions& given) {
    AppOptions o;
    o.headless = given.Has("headless");
    o.realtime = given.Has("realtime");
    if (given.Has("seed")) o.seed = given.Whole("seed", 0);
    if (given.Has("seconds")) o.seconds = given.Real("seconds", 0);
    if (given.Has("frames")) o.frames = static_cast<int64_t>(given.Whole("frames", 0));
    o.screenshot = given.Text("screenshot");
    o.script = given.Text("script");
    o.dataDir = given.Text("data-dir");
    o.headlessFps = given.Real("fps", o.headlessFps);
    o.windowWidth = given.Int("width", o.windowWidth);
    o.windowHeight = given.Int("height", o.windowHeight);
    o.fullscreen = given.Has("fullscreen");
    o.given = given;
    return o;
}

Command Application::CommandFor(const GameDefinition& game) {
    Command command;
    command.program = "vexfold";
    command.summary = "Plays " + game.title + " in a window, or with no window and no sound (--headless).";
    command.options = {
        Option::Flag("headless", "no window and no audio device; frames run as fast as possible"),
        Option::Flag("realtime", "pace frames to the wall clock").Needs("headless"),
        Option::Real("fps", "N", 1, 1000, "frame rate, 1 to 1000 (default 50: one physics step a frame)")
            .Needs("headless"),
        Option::Whole("seed", "N", 0, std::numeric_limits<uint64_t>::max(),
                      "seed of the game's random source (a run with a seed repeats exactly)"),
        Option::Positive("seconds", "T", "stop after T seconds of run time"),
        Option::Whole("frames", "N", 1, std::numeric_limits<int64_t>::max(), "stop after N frames"),
        Option::Text("screenshot", "FILE", "write what is on screen as PNG when the run ends (also headless)"),
        Option::Text("script", "FILE", "play timed input from FILE and print requested snapshots (see README)"),
        Option::Text("data-dir", "DIR", "keep settings and the log in DIR (default: XDG data home/vexfold)"),
        Option::Whole("width", "W", 160, 16384, "window (or headless screenshot) width in pixels (default 1280)"),
        Option::Whole("height", "H", 160, 16384, "window (or headless screenshot) height in pixels (default 720)"),
        Option::Flag("fullscreen", "start in fullscreen (F11 toggles)"),
    };
    command.options.insert(command.options.end(), game.options.begin(), game.options.end());
    // A headless run has no window to make fullscreen; its width and height size the screenshot.
    command.exclusive = {{"seconds", "frames"}, {"headless", "fullscreen"}};
    command.subcommands = game.commands;
    return command;
}

void Application::Quit() {
    Log::Info("Application: quit asked for");
    QuitRequested().Raise();
}

Event<>& Application::QuitRequested() {
    thread_local Event<> event;
    return event;
}

int Application::Run(const std::vector<std::string>& args, const GameDefinition& game) {
    const Command command = CommandFor(game);
    if (std::optional<int> status = CommandLine::RunSubcommand(command, args)) return *status;
    int status = 0;
    std::optional<ParsedOptions> given = CommandLine::Read(command, args, status);
    if (!given) return status;
    const AppOptions options = AppOptions::From(*given);

    DataSession data(options.dataDir);
    const uint64_t seed = options.seed ? *options.seed : ClockSeed();
    Log::Info("Vexfold " + std::string(VEXFOLD_VERSION) + ", seed " + std::to_string(seed) + ", data in " +
              data.paths().Directory());
    std::optional<std::vector<ScriptEvent>> script = LoadScript(options.script);
    if (!script) return 2;

    GameRun run(game, options);
    if (!run.OpenWindow()) return 1;
    if (int failed = run.SetUp(seed, std::move(*script), data.paths(), command)) return failed;
    return run.Loop();
}

} // namespace vf
