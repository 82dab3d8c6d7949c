/*
 * Follows a start from the command line to a running game and its end. The smaller tests call one
 * part directly and look for the fault in the text that `complaint` returns. The larger ones go
 * through `run`, which starts the whole program, captures its error output in `printed` and notes
 * what the application was given and told. Settings in the environment are made before the code
 * that reads them, and the two tests that need a fresh process run the program as a death test.
 */
#include <array>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <set>

#include <gmock/gmock.h>
#include <sys/mount.h>

#include "DesktopTest.h"
#include "desktop/DesktopDevice.h"
#include "desktop/Directories.h"
#include "desktop/Options.h"
#include "desktop/Program.h"
#include "desktop/Settings.h"

/// Keeps libraries loaded. Closing the window would unload the GL driver, and what its globals hold would then look
/// like leaks.
extern "C" int dlclose(void*) noexcept {
    // Zero is success, so callers carry on as if the library were gone. A definition in the
    // program itself is found before the C library's.
    return 0;
}

namespace {

namespace fs = std::filesystem;
using desktop::Directories;
using desktop::Options;
using desktop::Settings;
using testing::AllOf;
using testing::HasSubstr;
using Arguments = std::vector<const char*>;
using Type = engine::SystemEvent::Type;

class StartUp : public support::DesktopTest {
protected:
    // No window or sound device is needed, so the tests also run on a machine without either.
    StartUp() {
        setVariable("SDL_VIDEODRIVER", "offscreen");
        setVariable("ALSOFT_DRIVERS", "null");
    }

    // `Options::parse` expects the program's name first, as in `argv`.
    static Options parse(Arguments arguments) {
        arguments.insert(arguments.begin(), "bunwick");
        return Options::parse(arguments);
    }

    /// Runs the whole program around an application that is sent SIGTERM in its third step.
    int run(Arguments arguments) {
        arguments.insert(arguments.begin(), "bunwick");
        testing::internal::CaptureStderr();
        const int status = desktop::run(arguments, {}, [this](engine::Runtime& game, const engine::Json& settings) {
            // Runs only once the start has succeeded, so `given` stays null when the game was
            // never booted.
            given = settings;
            posedAs = game.device().info();
            // The listeners are tied to this object. The program gets it as the application and so
            // decides how long they live.
            auto application = std::make_shared<engine::Trackable>();
            game.events().on(engine::kSystem, *application,
                             [this](const engine::SystemEvent& event) { events.emplace_back(event.type, event.url); });
            game.events().on(engine::kEnterFrame, *application, [](const engine::FrameEvent& event) {
                // The signal is what ends the run. It is raised from inside a step, when the main
                // loop is surely running.
                if (event.frame == 3) std::raise(SIGTERM);
            });
            return application;
        });
        printed = testing::internal::GetCapturedStderr();
        return status;
    }

    engine::Json given;
    // The device as the game sees it, with what the settings file overrides.
    engine::DeviceInfo posedAs;
    // In order of arrival, each with its address, which is empty for all but an opened link.
    std::vector<std::pair<Type, std::string>> events;
    std::string printed;
};

TEST_F(StartUp, OptionsAreReadAndBadOnesNamed) {
    const Options options = parse({"--window", "800x600", "--fullscreen"});
    EXPECT_EQ(options.window, (engine::Size{800, 600}));
    EXPECT_TRUE(options.fullscreen);
    // `reply` holds the text that answers such an option.
    EXPECT_THAT(parse({"--help"}).reply.value(), HasSubstr("--config FILE"));
    EXPECT_THAT(parse({"--version"}).reply.value(), testing::MatchesRegex("Bunwick [0-9.]+\n"));

    // A misspelt option, one without its value, and sizes that lack a part, are zero, have a part
    // too many or do not fit an integer. The last is a bare file name, which is not taken for a
    // link. Each complaint has to name the first argument of its case.
    const Arguments bad[] = {{"--wndow"},
                             {"--config"},
                             {"--window", "800"},
                             {"--window", "0x0"},
                             {"--window", "x600"},
                             {"--window", "800x600x2"},
                             {"--window", "99999999999x600"},
                             {"settings.json"}};
    for (const Arguments& arguments : bad) EXPECT_THAT(complaint([&] { parse(arguments); }), HasSubstr(arguments[0]));
}

TEST_F(StartUp, ABadSettingsFileIsNamedWithItsFault) {
    // A depth of 1 gives `{"a": 0}`. The text is valid JSON at every depth, so depth is the only
    // fault to find, and at 100,000 levels a parser that recursed without a limit would run out of
    // stack.
    const auto nested = [](std::size_t depth) {
        std::string text;
        for (std::size_t level = 0; level < depth; ++level) text += R"({"a": )";
        return text + "0" + std::string(depth, '}');
    };
    // Each case pairs a file's content with words that the complaint must hold beside the path:
    // the line of a syntax error, the dotted name of a wrong key, or the accepted spelling of a
    // value.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not JSON"},
        {"{\n\"debug\": tru}", "line 2"},
        {"[]", "JSON object"},
        {R"({"device": "phone"})", "must be an object"},
        {R"({"device": {"modle": "x"}})", "device.modle"},
        {R"({"device": {"platformVersion": 5}})", "device.platformVersion"},
        {R"({"device": {"platformName": "android"}})", "\"Android\""},
        {R"({"device": {"inches": [4, 0]}})", "device.inches"},
        {"{\"a\": " + std::string(100, '[') + std::string(100, ']') + "}", "nested too deeply"},
        {nested(100'000), "nested too deeply"},
    };
    for (const auto& [content, fault] : cases) {
        const std::string path = write("settings.json", content);
        EXPECT_THAT(complaint([&] { Settings::load(path, {}); }), AllOf(HasSubstr(path), HasSubstr(fault)));
    }
    EXPECT_THAT(complaint([&] { Settings::load(scratch / "absent", {}); }), HasSubstr("No such file"));
    // Linux lets a folder be opened for reading and fails only at the read, so this fault shows
    // later than that of an absent file.
    EXPECT_THAT(complaint([&] { Settings::load(scratch, {}); }), HasSubstr("Is a directory"));
}

// Only a value that starts with `file:` and goes on with a relative path is changed. An absolute
// path and a plain string stay as they are.
TEST_F(StartUp, ASettingsFileNamesOtherFilesFromItsOwnFolder) {
    const std::string path = write("settings.json", R"({"ads": {"a": "file:ads.json", "b": "file:/x", "c": "ads"}})");
    EXPECT_EQ(Settings::load(path, {}).game["ads"],
              (engine::Json{{"a", "file:" + (scratch / "ads.json").string()}, {"b", "file:/x"}, {"c", "ads"}}));
}

// `here.png` is empty and still passes: what counts is that the file exists.
TEST_F(StartUp, AMissingResourceIsNamed) {
    write("manifest.txt", "here.png\ngone.png\n");
    write("here.png", "");
    EXPECT_THAT(complaint([&] { desktop::checkResources(scratch); }), HasSubstr("gone.png"));
}

TEST_F(StartUp, TheMachineIsDescribedInItsLanguageWithAnIdThatStays) {
    // These three take precedence over `LANG`, so a value from the tester's own session would hide
    // the cases below.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) setVariable(variable, std::nullopt);
    // The value of `LANG`, then the language and the locale expected. The encoding after the dot
    // is dropped, a language without a country stands alone, and the two neutral locales count as
    // American English.
    const std::array<const char*, 3> cases[] = {
        {"fr_CA.UTF-8", "fr", "fr_CA"}, {"de", "de", "de"}, {"C.UTF-8", "en", "en_US"}, {"POSIX", "en", "en_US"}};
    for (const auto& [lang, language, locale] : cases) {
        setVariable("LANG", lang);
        const engine::DeviceInfo info = desktop::describeMachine();
        EXPECT_EQ(info.language, language) << lang;
        EXPECT_EQ(info.locale, locale) << lang;
    }
    const engine::DeviceInfo info = desktop::describeMachine();
    EXPECT_EQ(info.platformName, "Linux");
    EXPECT_NE(info.platformVersion, "");
    EXPECT_NE(info.model, "");
    EXPECT_THAT(info.deviceId, testing::MatchesRegex("[0-9a-f]{40}"));
    // A second call has to find the same id and not draw a new one.
    EXPECT_EQ(desktop::describeMachine().deviceId, info.deviceId);
}

TEST_F(StartUp, DirectoriesArePrivateAndOnlyTheTemporaryOneGoes) {
    // A relative path does not count here, so the saves go to `.local/share` under `HOME`.
    setVariable("XDG_DATA_HOME", "relative, and so ignored");
    setVariable("HOME", scratch);
    engine::DirectoryPaths paths;
    {
        const Directories directories("");
        paths = directories.paths();
        EXPECT_EQ(paths.documents, scratch / ".local/share/bunwick");
        for (const auto& path : {paths.documents, paths.temporary, paths.caches}) {
            EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all) << path;
        }
        // With a file inside, the temporary folder can only be removed together with its contents.
        engine::Files(paths).write("page", engine::Directory::kTemporary, "");
    }
    EXPECT_FALSE(fs::exists(paths.temporary));
    // The documents folder is found again at the same place by the next run.
    EXPECT_EQ(Directories("").paths().documents, paths.documents);
}

// A folder is removed when its name is `bunwick-` and six letters or digits, as in
// `bunwick-Ended1`. The others differ in one respect each: a longer ending, only five characters,
// a dot among the six, another prefix.
TEST_F(StartUp, AStartRemovesTheTemporaryFoldersOfEndedRunsOnly) {
    const fs::path temporary = scratch / "tmp";
    const fs::path elsewhere = scratch / "elsewhere";
    fs::create_directories(temporary / "bunwick-Ended1/page");
    fs::create_directories(elsewhere / "kept");
    for (const char* name : {"bunwick-kills-Ab12Cd", "bunwick-short", "bunwick-Ab.12C", "other-Ab12Cd"}) {
        fs::create_directory(temporary / name);
    }
    // The names of this file and of the link below fit the pattern, but neither is a folder, so
    // both stay.
    std::ofstream(temporary / "bunwick-AFile1") << "a file of that name";
    fs::create_directory_symlink(elsewhere, temporary / "bunwick-ALink1");
    // Clearing the ended run must delete this link without following it, or `kept` would go too.
    fs::create_directory_symlink(elsewhere, temporary / "bunwick-Ended1/link");
    setVariable("TMPDIR", temporary);

    // A live run elsewhere keeps its own, which the next start leaves alone.
    setVariable("XDG_DATA_HOME", scratch / "first");
    const Directories live("");
    // A data folder of its own, since a second run on the same one would be refused as already
    // running.
    setVariable("XDG_DATA_HOME", scratch / "second");
    const Directories next("");

    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(temporary)) left.insert(entry.path().filename());
    EXPECT_EQ(left,
              (std::set<std::string>{"bunwick-kills-Ab12Cd", "bunwick-short", "bunwick-Ab.12C", "other-Ab12Cd",
                                     "bunwick-AFile1", "bunwick-ALink1", fs::path(live.paths().temporary).filename(),
                                     fs::path(next.paths().temporary).filename()}));
    EXPECT_TRUE(fs::exists(elsewhere / "kept"));
}

// A folder that exists already is used as it is, here once without write permission and once open
// to others behind a link. Only folders that the program makes itself become private.
TEST_F(StartUp, FoldersThatThePlayerMadeKeepTheirMode) {
    const fs::path readOnly = scratch / "read-only";
    const fs::path outside = scratch / "outside";
    fs::create_directories(readOnly / "bunwick");
    fs::create_directories(outside);
    fs::permissions(readOnly / "bunwick", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(outside, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    fs::create_directories(scratch / "linked");
    fs::create_directory_symlink(outside, scratch / "linked/bunwick");
    for (const fs::path& saves : {readOnly, scratch / "linked"}) {
        setVariable("XDG_DATA_HOME", saves);
        setVariable("XDG_CACHE_HOME", saves);
        // `fs::status` follows the link, so for `linked` this is the mode of `outside`.
        const fs::perms before = fs::status(saves / "bunwick").permissions();
        const Directories directories("");
        EXPECT_EQ(fs::status(saves / "bunwick").permissions(), before) << saves;
    }
    // Gives back the write permission, so that the scratch directory can be cleared whatever this
    // folder holds.
    fs::permissions(readOnly / "bunwick", fs::perms::owner_all);
}

TEST_F(StartUp, ARunStartsOpensItsLinkAndExitsOnASignal) {
    // The `device` part is for the program itself: the game is given only `debug`, and meets the
    // platform name in its device info.
    const std::string settings = write("settings.json", R"({"debug": true, "device": {"platformName": "Android"}})");
    ASSERT_EQ(run({"--config", settings.c_str(), "--window", "400x800", "shop://data?a=1"}), 0) << printed;
    // The link arrives after the start, as an event of its own, and the signal leads to an
    // ordinary exit with status 0.
    EXPECT_EQ(events, (decltype(events){{Type::kApplicationStart, ""},
                                        {Type::kApplicationOpen, "shop://data?a=1"},
                                        {Type::kApplicationExit, ""}}));
    EXPECT_EQ(given, (engine::Json{{"debug", true}}));
    EXPECT_EQ(posedAs.platformName, "Android");
    EXPECT_EQ(posedAs.pixels, (engine::Size{400, 300}));
}

TEST_F(StartUp, WithoutASoundDeviceTheGameWarnsOnceAndPlays) {
    // The sound library picks its drivers once in a process, so this game starts in a fresh one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setVariable("ALSOFT_DRIVERS", "none-such");
    // In this style the test program is started again and runs this test up to here, so the
    // variable above is set in the new process before the sound library loads. The child prints
    // what `run` captured, because the pattern is matched against its error output. Anchored at
    // both ends, the pattern allows one line and no more.
    EXPECT_EXIT(
        {
            const int status = run({});
            std::cerr << printed;
            std::exit(events.back().first == Type::kApplicationExit ? status : EXIT_FAILURE);
        },
        testing::ExitedWithCode(0), "^bunwick: warning: no audio device[^\n]*\n$");
}

TEST_F(StartUp, OnAFullDiskTheShaderCacheIsOffAndTheGamePlays) {
    const fs::path full = scratch / "full";
    fs::create_directory(full);
    // Mounting takes privileges that a test run often lacks.
    if (mount("tmpfs", full.c_str(), "tmpfs", 0, "size=1m") != 0) GTEST_SKIP() << "cannot mount a small disk here";
    std::ofstream filler(full / "filler", std::ios::binary);
    // Blocks are written until one fails. The flush after each makes a full disk show at once,
    // where buffered data would seem to have been written.
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size()) && filler.flush()) continue;
    setVariable("XDG_CACHE_HOME", full);
    // Either variable would take the shader cache away from the full disk or turn it off
    // beforehand, and there would be nothing to warn about.
    setVariable("MESA_SHADER_CACHE_DIR", std::nullopt);
    setVariable("MESA_SHADER_CACHE_DISABLE", std::nullopt);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const int status = run({});
            std::cerr << printed;
            std::exit(events.back().first == Type::kApplicationExit ? status : EXIT_FAILURE);
        },
        testing::ExitedWithCode(0), "^bunwick: warning: [^\n]*shader cache[^\n]*\n$");
    // `filler` is still open, so an ordinary unmount would find the disk busy. `MNT_DETACH` takes
    // it out of the tree now and frees it once the file closes.
    umount2(full.c_str(), MNT_DETACH);
}

TEST_F(StartUp, AStartThatFailsIsOneLineAndNeverBootsTheGame) {
    const auto expectRefusal = [&](const char* cause) {
        EXPECT_NE(run({}), 0);
        EXPECT_THAT(printed, AllOf(HasSubstr(cause), testing::MatchesRegex("bunwick: [^\n]*\n")));
        EXPECT_TRUE(given.is_null());
    };
    {
        // Holds the data folder as a running game would. The block ends before the next case, or
        // that one would be refused for the same reason.
        const Directories firstGame("");
        expectRefusal("already running");
    }
    // A plain file stands where the data folder should be, so no folder can be made inside it.
    setVariable("XDG_DATA_HOME", write("a file", ""));
    expectRefusal("cannot save in");
    // `XDG_DATA_HOME` still names that file, so this complaint also shows that the display is
    // tried before the save folder.
    setVariable("SDL_VIDEODRIVER", "x11");
    setVariable("DISPLAY", std::nullopt);
    expectRefusal("no display");
}

}  // namespace
