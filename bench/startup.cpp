// Start-up benchmark: the player's whole job, timed for the editor and for the floor program,
// alternating in one run on an Xvfb display of its own.
//   1. start the program in a fresh copy of a game folder,
//   2. wait until its window is mapped,
//   3. click at 528,160 in the window ("Save and Close") every 10 ms until the process ends.
// Prints each program's median time from start to exit and its peak RSS, and the two ratios;
// also the CPU time the process used, which load on the machine disturbs less.
//
//   veltram-bench-startup --game DIR --settings REL --editor EXE --floor EXE [--rounds N]
//                         [--form EXE] [--baseline EXE] [--only editor|floor]
// --form adds a program that gets the settings file as the floor does; --baseline adds another
// build of the editor, started as the editor is, to compare two versions in one run.
//
//   veltram-bench-startup --question HOME --editor EXE [--rounds N]
// times instead the question over the clients found: the editor starts in an empty folder with
// HOME as its home, whose Wine prefixes the launchers' records are in; each run ends when the
// question's window is mapped.
// DIR is copied afresh for each run; REL is the settings file below it, which the floor gets
// as its argument and which each run must rewrite.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int ClickX = 528;
constexpr int ClickY = 160;
constexpr auto ClickEvery = std::chrono::milliseconds(10);
constexpr auto RunTimeout = std::chrono::seconds(60);

struct Program {
    std::string name;
    std::string exe;
    bool passSettings = false;
    std::vector<double> millis;
    std::vector<double> mapMillis;
    std::vector<double> rssMiB;
    std::vector<double> cpuMillis;
};

struct Options {
    fs::path game;
    std::string settings;
    std::string editor;
    std::string floor;
    // The main window's form alone, when given: a third program between the two.
    std::string form;
    // Another build of the editor, when given.
    std::string baseline;
    int rounds = 11;
    std::string only;
    // The home whose launchers' records the question lists; empty for the start-up runs.
    fs::path questionHome;
};

[[noreturn]] void die(const std::string& message) {
    std::fprintf(stderr, "veltram-bench-startup: %s\n", message.c_str());
    std::exit(1);
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            die("missing value after " + arg);
        const std::string value = argv[++i];
        if (arg == "--game")
            o.game = value;
        else if (arg == "--settings")
            o.settings = value;
        else if (arg == "--editor")
            o.editor = value;
        else if (arg == "--floor")
            o.floor = value;
        else if (arg == "--form")
            o.form = value;
        else if (arg == "--baseline")
            o.baseline = value;
        else if (arg == "--rounds")
            o.rounds = std::max(1, std::atoi(value.c_str()));
        else if (arg == "--only")
            o.only = value;
        else if (arg == "--question")
            o.questionHome = value;
        else
            die("unknown option " + arg);
    }
    if (!o.questionHome.empty() && !o.editor.empty()) {
        o.editor = fs::absolute(o.editor).string();
        return o;
    }
    if (o.game.empty() || o.settings.empty() || o.editor.empty() || o.floor.empty())
        die("usage: --game DIR --settings REL --editor EXE --floor EXE [--rounds N] "
            "[--form EXE] [--baseline EXE] [--only editor|floor]");
    // The programs start in another folder.
    o.editor = fs::absolute(o.editor).string();
    o.floor = fs::absolute(o.floor).string();
    if (!o.form.empty())
        o.form = fs::absolute(o.form).string();
    if (!o.baseline.empty())
        o.baseline = fs::absolute(o.baseline).string();
    return o;
}

// Starts Xvfb on a free display; returns its pid and the display's name.
std::pair<pid_t, std::string> startXvfb() {
    int fds[2];
    if (pipe(fds) != 0)
        die("pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty())
        die("Xvfb did not start");
    return {pid, ":" + number};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string loadAverage() {
    std::string text;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        char buffer[128] = {};
        if (std::fgets(buffer, sizeof buffer, f))
            text = buffer;
        std::fclose(f);
    }
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

class Bench {
public:
    Bench(Display* display, fs::path scratch, const Options& options)
        : display_(display), root_(DefaultRootWindow(display)), scratch_(std::move(scratch)),
          options_(options) {
        XSelectInput(display_, root_, SubstructureNotifyMask);
        XSync(display_, False);
    }

    // One run; false when the program did not do the job.
    bool run(Program& program) {
        const fs::path game = scratch_ / "game";
        fs::remove_all(game);
        fs::copy(options_.game, game, fs::copy_options::recursive);
        const fs::path settings = game / options_.settings;
        // An old time stamp shows whether the run rewrote the file.
        const fs::file_time_type old = fs::file_time_type::clock::now() - std::chrono::hours(24);
        fs::last_write_time(settings, old);
        const std::string log = (scratch_ / "program.log").string();

        while (XPending(display_)) {
            XEvent ignored;
            XNextEvent(display_, &ignored);
        }
        const std::string settingsArg = settings.string();
        const Clock::time_point start = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(game.c_str()) != 0)
                _exit(126);
            if (FILE* f = std::freopen(log.c_str(), "w", stderr); !f)
                _exit(126);
            if (program.passSettings)
                execl(program.exe.c_str(), program.exe.c_str(), settingsArg.c_str(),
                      static_cast<char*>(nullptr));
            else
                execl(program.exe.c_str(), program.exe.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }

        Window window = 0;
        Clock::time_point mapped;
        Clock::time_point nextClick = start;
        int status = 0;
        rusage usage{};
        pollfd pfd{ConnectionNumber(display_), POLLIN, 0};
        for (;;) {
            const pid_t ended = wait4(pid, &status, WNOHANG, &usage);
            if (ended == pid)
                break;
            const Clock::time_point now = Clock::now();
            if (now - start > RunTimeout) {
                kill(pid, SIGKILL);
                wait4(pid, &status, 0, &usage);
                std::fprintf(stderr, "%s: no exit after %lld s\n", program.name.c_str(),
                             static_cast<long long>(RunTimeout.count()));
                return false;
            }
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == MapNotify && !window && !event.xmap.override_redirect) {
                    window = event.xmap.window;
                    mapped = Clock::now();
                    nextClick = mapped;
                }
            }
            if (window && Clock::now() >= nextClick) {
                int x = 0;
                int y = 0;
                Window child;
                XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child);
                XTestFakeMotionEvent(display_, -1, x + ClickX, y + ClickY, CurrentTime);
                XTestFakeButtonEvent(display_, 1, True, CurrentTime);
                XTestFakeButtonEvent(display_, 1, False, CurrentTime);
                XFlush(display_);
                nextClick += ClickEvery;
            }
            // Short waits: the process's end is seen by polling, at most 1 ms late.
            poll(&pfd, 1, 1);
        }
        const Clock::time_point end = Clock::now();
        // The window is gone; its error events, if any, are not ours.
        XSync(display_, True);

        const bool exitedWell = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        const bool rewritten = fs::last_write_time(settings) != old;
        if (!exitedWell || !rewritten || !window) {
            std::fprintf(stderr, "%s: %s (exit status %d, signal %d)\n", program.name.c_str(),
                         !window       ? "no window was mapped"
                         : !exitedWell ? "did not exit with 0"
                                       : "did not rewrite the settings file",
                         WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                         WIFSIGNALED(status) ? WTERMSIG(status) : 0);
            std::string command = "cat " + log + " >&2";
            [[maybe_unused]] int ignored = std::system(command.c_str());
            return false;
        }
        using Ms = std::chrono::duration<double, std::milli>;
        program.millis.push_back(Ms(end - start).count());
        program.mapMillis.push_back(Ms(mapped - start).count());
        program.rssMiB.push_back(static_cast<double>(usage.ru_maxrss) / 1024.0);
        const auto cpu = [](const timeval& t) {
            return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
        };
        program.cpuMillis.push_back(cpu(usage.ru_utime) + cpu(usage.ru_stime));
        return true;
    }

    // One start of the editor in an empty folder until the question's window is mapped; its
    // time from the start, or nothing when it never came.
    std::optional<double> question(const std::string& exe, const fs::path& home) {
        const fs::path empty = scratch_ / "empty";
        fs::create_directories(empty);
        const std::string log = (scratch_ / "program.log").string();
        while (XPending(display_)) {
            XEvent ignored;
            XNextEvent(display_, &ignored);
        }
        const Clock::time_point start = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(empty.c_str()) != 0 || setenv("HOME", home.c_str(), 1) != 0)
                _exit(126);
            if (FILE* f = std::freopen(log.c_str(), "w", stderr); !f)
                _exit(126);
            execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        std::optional<double> shown;
        pollfd pfd{ConnectionNumber(display_), POLLIN, 0};
        while (!shown && Clock::now() - start < RunTimeout) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type != MapNotify || event.xmap.override_redirect)
                    continue;
                char* name = nullptr;
                if (XFetchName(display_, event.xmap.window, &name) && name) {
                    if (std::strcmp(name, "Select your World of Tanks directory!") == 0)
                        shown =
                            std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                    XFree(name);
                }
            }
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                break;
            poll(&pfd, 1, 1);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        XSync(display_, True);
        if (!shown) {
            std::fprintf(stderr, "no question was shown\n");
            std::string command = "cat " + log + " >&2";
            [[maybe_unused]] int ignored = std::system(command.c_str());
        }
        return shown;
    }

private:
    Display* display_;
    Window root_;
    fs::path scratch_;
    const Options& options_;
};

// Ignores the X errors of windows that vanish between an event and our request.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    if (options.questionHome.empty() && !fs::is_regular_file(options.game / options.settings))
        die("no settings file " + (options.game / options.settings).string());

    char scratchName[] = "/tmp/veltram-bench-startup.XXXXXX";
    if (!mkdtemp(scratchName))
        die("mkdtemp");
    const fs::path scratch = scratchName;
    const fs::path runtime = scratch / "runtime";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);

    const auto [xvfb, displayName] = startXvfb();
    setenv("DISPLAY", displayName.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");
    Display* display = nullptr;
    for (int i = 0; i < 100 && !display; ++i) {
        display = XOpenDisplay(displayName.c_str());
        if (!display)
            usleep(50000);
    }
    if (!display)
        die("cannot open display " + displayName);
    int eventBase, errorBase, major, minor;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor))
        die("the X server has no XTEST extension");
    XSetErrorHandler(ignoreErrors);

    std::vector<Program> programs{{"veltram-settings", options.editor, false, {}, {}, {}, {}},
                                  {"floor", options.floor, true, {}, {}, {}, {}}};
    if (options.only == "editor")
        programs.pop_back();
    else if (options.only == "floor")
        programs.erase(programs.begin());
    if (options.only.empty() && !options.form.empty())
        programs.push_back({"form alone", options.form, true, {}, {}, {}, {}});
    if (options.only.empty() && !options.baseline.empty())
        programs.push_back({"baseline editor", options.baseline, false, {}, {}, {}, {}});

    std::printf("display %s, %d rounds, load before: %s\n", displayName.c_str(), options.rounds,
                loadAverage().c_str());
    Bench bench(display, scratch, options);
    bool ok = true;
    std::vector<double> questionMillis;
    if (!options.questionHome.empty()) {
        // A warm-up run, not counted: the first start reads the libraries from disk.
        ok = bench.question(options.editor, options.questionHome).has_value();
        for (int round = 0; ok && round < options.rounds; ++round) {
            const std::optional<double> shown =
                bench.question(options.editor, options.questionHome);
            ok = shown.has_value();
            if (ok)
                questionMillis.push_back(*shown);
        }
    } else {
        // A warm-up run of each, not counted: the first start reads the libraries from disk.
        for (Program& p : programs) {
            ok = bench.run(p) && ok;
            p.millis.clear();
            p.mapMillis.clear();
            p.rssMiB.clear();
            p.cpuMillis.clear();
        }
        for (int round = 0; ok && round < options.rounds; ++round) {
            // Alternating, and in turn first, so that neither always runs after the other.
            for (size_t i = 0; ok && i < programs.size(); ++i) {
                Program& p = programs[(i + static_cast<size_t>(round)) % programs.size()];
                ok = bench.run(p);
            }
        }
    }
    std::printf("load after: %s\n", loadAverage().c_str());

    XCloseDisplay(display);
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    fs::remove_all(scratch);
    if (!ok)
        return 1;

    if (!questionMillis.empty()) {
        std::printf("question shown after: median %.1f ms, min %.1f ms, max %.1f ms\n",
                    median(questionMillis),
                    *std::min_element(questionMillis.begin(), questionMillis.end()),
                    *std::max_element(questionMillis.begin(), questionMillis.end()));
        return 0;
    }
    std::printf("%-18s %10s %10s %10s %10s %10s %12s\n", "", "median ms", "min ms", "max ms",
                "mapped ms", "CPU ms", "peak RSS MiB");
    for (const Program& p : programs)
        std::printf("%-18s %10.1f %10.1f %10.1f %10.1f %10.1f %12.1f\n", p.name.c_str(),
                    median(p.millis), *std::min_element(p.millis.begin(), p.millis.end()),
                    *std::max_element(p.millis.begin(), p.millis.end()), median(p.mapMillis),
                    median(p.cpuMillis), median(p.rssMiB));
    const auto ratio = [](const char* label, const Program& a, const Program& b) {
        std::printf("ratio (%s): time %.2f, peak RSS %.2f (CPU time %.2f)\n", label,
                    median(a.millis) / median(b.millis), median(a.rssMiB) / median(b.rssMiB),
                    median(a.cpuMillis) / median(b.cpuMillis));
    };
    if (programs.size() >= 2)
        ratio("editor / floor", programs[0], programs[1]);
    for (std::size_t i = 2; i < programs.size(); ++i) {
        const std::string label = programs[i].name + " / floor";
        ratio(label.c_str(), programs[i], programs[1]);
    }
    if (!options.baseline.empty() && options.only.empty())
        ratio("editor / baseline editor", programs[0], programs.back());
    return 0;
}
